#include "frame/layers/layer_management.h"

#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "frame/events/event_manager.h"
#include "frame/layers/scene_roots.h"
#include "frame/layers/vh_layer.h"
#include "frame/player/user_data.h"
#include "support/app_fixture.h"

namespace {

using enum ELayerName;
using testing::ElementsAre;
using testing::IsEmpty;
using Story = std::vector<std::string>;

// Appends the name of each hook to a list it does not own, so that list must outlive every screen
// made from the template.
class TellingLayer : public VHLayer {
 public:
  explicit TellingLayer(Story& story) : story_(story) {}

 private:
  void OnInit() override { story_.push_back("init"); }
  void RegisterEvents() override { story_.push_back("register"); }
  void PlayShowAnimation() override { story_.push_back("animate"); }
  void OnShow() override { story_.push_back("show"); }
  void UnRegisterEvents() override { story_.push_back("unregister"); }
  void OnHideLayer() override { story_.push_back("hide"); }

  Story& story_;
};

// Outlives the App, whose layers still tell of their end.
struct Stories {
  Story hooks;
  Story events;
};

// Stories must stay the first base: bases are destroyed in reverse order, so the lists are still
// there while the App takes down its screens.
class Layers : public Stories, public AppTest {
 protected:
  Layers() {
    for (ELayerName name : {HomeLayer, SetLayer, ShoppingLayer, CommonRewardLayer}) {
      RegisterTemplate(TemplatePathOf(name), [this](Node& root) {
        root.Add<TellingLayer>(hooks).m_pTopAdapterTrans = {root.AddChild("Top").At(0, 600)};
      });
    }
    EventManager::Register(VHEventType::OnOpenFullWindowLayer, stack, [this] { events.push_back("cover"); });
    EventManager::Register(VHEventType::OnHideFullWindowLayer, stack,
                           [this] { events.push_back("uncover"); });
    EventManager::Register(VHEventType::LayerDismiss, stack,
                           [this](ELayerName name) { events.emplace_back(NameOf(name)); });
  }

  // Returns a null Ref if the request is refused. The default wait is long enough for the lock of
  // a new screen to end: it is still locked after 0.4 seconds and free after 0.5.
  Ref<VHLayer> Open(ELayerName name, double then_wait = 0.5) {
    Ref<VHLayer> opened;
    stack.ShowLayer(name, stack, [&](VHLayer* layer) { opened = layer; });
    Step();
    Wait(then_wait);
    return opened;
  }
  // Asks, and tells what the answer was once it comes.
  void Ask(ELayerName name, const Object& owner = LayerManagement::Instance()) {
    // A null layer is how a refusal is told, so one callback serves both outcomes.
    stack.ShowLayer(name, owner, [this, name](const VHLayer* layer) {
      answers.push_back(std::string(NameOf(name)) + (layer ? "" : " refused"));
    });
  }

  Story answers;
  static bool Shows(const Ref<VHLayer>& layer) { return layer->GetNode().IsVisible(); }

  LayerManagement& stack = LayerManagement::Instance();
};

TEST_F(Layers, ComesUpLockedBelowTheNotchAndGoesAfterItsHideAnimation) {
  UserData::Inst().m_nBangsHeight = 44;
  const Ref<VHLayer> layer = Open(HomeLayer, 0.4);
  EXPECT_THAT(std::exchange(hooks, {}), ElementsAre("init", "register", "animate", "show"));
  // The template puts Top at 600, and the notch of 44 moves it down to 556.
  EXPECT_EQ(layer->GetNode().Find("Top")->LocalPosition().y, 556);
  EXPECT_TRUE(layer->m_bLock);
  Wait(0.1);
  EXPECT_FALSE(layer->m_bLock);

  // Closed twice, by the stack and by the screen itself, yet "unregister" and "hide" are each
  // heard once. The count drops to 0 at once, although the screen is still animating out.
  stack.DismissLayer(HomeLayer);
  layer->LayerDismiss();
  EXPECT_EQ(stack.GetLayerCount(), 0);
  Ask(HomeLayer);
  Wait(0.2);
  EXPECT_THAT(answers, IsEmpty()) << "a namesake waits until the one before has gone";
  EXPECT_THAT(events, IsEmpty());
  // This makes 0.35 seconds since the close: the old screen has been destroyed, its dismissal has
  // been announced, and the waiting namesake has come up.
  Wait(0.15);
  EXPECT_FALSE(layer);
  EXPECT_THAT(hooks, ElementsAre("unregister", "hide", "init", "register", "animate", "show"));
  EXPECT_THAT(events, ElementsAre("HomeLayer"));
  EXPECT_THAT(answers, ElementsAre("HomeLayer"));
}

// One at a time and in order, never lost: each is answered, shown or refused.
TEST_F(Layers, BringsUpRequestsInTheOrderAskedAndRefusesWhatIsOpenOrAskedAlready) {
  AllowMissingAssets();
  const auto home = Open(HomeLayer);
  Ask(SetLayer);
  Ask(LevelConfigEditCardLayer);  // no template
  Ask(ShoppingLayer);
  Ask(SetLayer);
  Ask(HomeLayer);
  // Both refusals arrive within the call, ahead of requests made earlier that are still waiting
  // for their turn.
  EXPECT_THAT(answers, ElementsAre("SetLayer refused", "HomeLayer refused"));
  EXPECT_TRUE(stack.IsOpening() && stack.IsAsked(ShoppingLayer));
  Wait(0.5);
  EXPECT_THAT(answers, ElementsAre("SetLayer refused", "HomeLayer refused", "SetLayer",
                                   "LevelConfigEditCardLayer refused", "ShoppingLayer"));
  EXPECT_FALSE(stack.IsOpening());
  // A request that failed for want of a template does not block the name: the layer may be asked
  // for again.
  EXPECT_TRUE(stack.IsAddLayer(LevelConfigEditCardLayer));
  EXPECT_EQ(stack.GetLayerCount(), 3);
}

TEST_F(Layers, AScreenSwitchRefusesWhatHasNotComeUpAndAGoneOwnerIsNotAnswered) {
  Open(HomeLayer);
  Ask(SetLayer);
  Ask(ShoppingLayer);
  {
    const Object owner;
    // The owner dies before its request is reached, so neither a showing nor a refusal may be
    // reported for it.
    Ask(CommonRewardLayer, owner);
  }
  Step();
  EXPECT_EQ(stack.GetLayerCount(), 2) << "the shop is still on its way";
  // The dead owner's request no longer counts as asked. Otherwise this one would be refused on the
  // spot and its answer would stand before the shop's.
  Ask(CommonRewardLayer);
  stack.RemoveAllCommonLayer();
  EXPECT_THAT(answers, ElementsAre("SetLayer", "ShoppingLayer refused", "CommonRewardLayer refused"));
  Wait(1);
  EXPECT_EQ(stack.GetLayerCount(), 0);
  EXPECT_TRUE(stack.IsAddLayer(ShoppingLayer) && !stack.IsOpening());
}

TEST_F(Layers, FullWindowScreensHideWhatTheyCover) {
  const auto home = Open(HomeLayer), settings = Open(SetLayer), shop = Open(ShoppingLayer);
  const auto reward = Open(CommonRewardLayer);
  EXPECT_FALSE(Shows(home) || Shows(settings));
  EXPECT_TRUE(Shows(shop) && Shows(reward));

  // The reward is not a full-window screen, so closing it uncovers nothing: the shop still hides
  // the settings.
  reward->LayerDismissImm();
  EXPECT_FALSE(Shows(settings));
  // Only the next screen down reappears. The settings fill the window too and go on hiding home.
  shop->LayerDismissImm();
  EXPECT_TRUE(Shows(settings));
  EXPECT_FALSE(Shows(home));
  // Home shows as soon as the settings begin to close, which is why "uncover" is in the list below
  // but the dismissal of SetLayer is not yet.
  settings->LayerDismiss();
  EXPECT_TRUE(Shows(home));
  EXPECT_THAT(events, ElementsAre("cover", "cover", "CommonRewardLayer", "ShoppingLayer", "uncover"));
}

TEST_F(Layers, TwoFullWindowScreensClosingTogetherGiveTheBackgroundBack) {
  const auto settings = Open(SetLayer), shop = Open(ShoppingLayer);
  // Drops the "cover" events of the opening, so that only the closing is compared.
  events.clear();
  shop->LayerDismiss();
  settings->LayerDismiss();
  Wait(1);
  // "uncover" is sent once, when no full-window screen is left that stays open, and before either
  // of the two has finished closing.
  EXPECT_THAT(events, ElementsAre("uncover", "ShoppingLayer", "SetLayer"));
}

TEST_F(Layers, AFullWindowScreenClosedWhileItAppearsLeavesTheBackgroundShowing) {
  // Gone before its show timer ends, and still closing when it ends.
  for (const double seconds_open : {0.05, 0.3}) {
    Open(SetLayer, seconds_open)->LayerDismiss();
    Wait(1);
    // No "cover" may appear: a screen that is closed early must not announce later that it hides
    // the background, or nothing would bring it back.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("uncover", "SetLayer"));
  }
}

TEST_F(Layers, ClosingEverythingIsSilentAndLetsAClosingScreenFinish) {
  const auto home = Open(HomeLayer), reward = Open(CommonRewardLayer);
  const Ref<Node> stranger = CommonUIRoot().AddChild("Stranger");
  reward->LayerDismiss();
  // The reward is already closing and is left to finish its animation, whereas home goes within a
  // step. The stranger under the same root is no layer and stays.
  stack.RemoveAllCommonLayer();
  Step();
  EXPECT_FALSE(home);
  EXPECT_TRUE(reward);
  Wait(0.4);
  EXPECT_FALSE(reward);
  EXPECT_TRUE(stranger);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Layers, ADestroyedScreenStopsListening) {
  // Destroying the node skips the normal closing, so there is no "hide", but events must still be
  // unregistered, and the stack must be able to open the next screen.
  Open(HomeLayer)->GetNode().Destroy();
  Step();
  EXPECT_EQ(hooks.back(), "unregister");
  EXPECT_TRUE(Open(SetLayer));
}

TEST_F(Layers, TemplateVariantsFollowTheLanguage) {
  UserData::Inst().SetVHCountryNum(DataConstant::kVHCountryNum_Zht);
  EXPECT_EQ(stack.GetLanguageOfGameObject("Node"), "Node_Zht.prefab");
  EXPECT_EQ(stack.GetLanguageOfGameObject(" \t"), "");
  UserData::Inst().SetVHCountryNum(DataConstant::kVHCountryNum_Zh);
  EXPECT_EQ(stack.GetLanguageOfGameObject("Node"), "Node");
}

}  // namespace
