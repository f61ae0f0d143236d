/*
 * Drives the shared widgets as a player would, through pointer input and passing time. Press and
 * Release each run a step, so their effect can be checked right afterwards. Animations are sampled
 * at chosen moments, so a change to their timing has to be matched by the waits here.
 */
#include "engine/audio/audio.h"
#include "engine/scene/input.h"
#include "frame/kit/kit.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "frame/widgets/drag_element.h"
#include "frame/widgets/fps.h"
#include "frame/widgets/popup_styles.h"
#include "frame/widgets/text_effects.h"
#include "support/app_fixture.h"

namespace {

class FrameWidgets : public AppTest {
 protected:
  void Press(Vec2 at = {}) {
    Input::Inst().Press(at);
    Step();
  }
  void Release(Vec2 at = {}) {
    Input::Inst().Release(at);
    Step();
  }

  kit::Panel panel{Canvas().AddChild("Panel").Sized(600, 600)};
};

TEST_F(FrameWidgets, OnlyAUsableButtonGivesWayAndClicks) {
  AudioManager::Instance().init();
  Button& button = panel.Button("Go", "Go", kit::kGreen, {});
  for (const bool usable : {false, true}) {
    button.SetInteractable(usable);
    EXPECT_EQ(button.GetNode().Get<Image>()->IsGreyed(), !usable);
    Press();
    // A usable button shrinks while pressed; one that is switched off keeps its size.
    EXPECT_FLOAT_EQ(button.GetNode().Scale().x, usable ? 0.92f : 1);
    Release();
    EXPECT_EQ(button.GetNode().Scale().x, 1);
    // The click sound serves as proof of the click: none in the first round, one in all after the
    // second.
    EXPECT_EQ(Audio::Inst().Played().size(), usable ? 1u : 0u);
  }
  Press();
  // Switched off while held down. The release must still restore the size, or the button would
  // stay shrunk.
  button.SetInteractable(false);
  Release();
  EXPECT_EQ(button.GetNode().Scale().x, 1);
}

TEST_F(FrameWidgets, ASwitchShowsThePictureOfItsState) {
  const Node& node = panel.Switch("Switch", {}).GetNode();
  // The switch starts off, so the first click turns it on and the second off again.
  for (const bool on : {true, false}) {
    Press();
    Release();
    EXPECT_EQ(node.Find("On")->IsActive(), on);
    EXPECT_EQ(node.Find("Off")->IsActive(), !on);
  }
}

TEST_F(FrameWidgets, DraggingAnItemScrollsItsListWithoutAClick) {
  Node& content = panel.List("List", kit::Fill()).Content();
  Button& item = kit::Panel(content).TapArea("Item", {0, 0, 500, 2000});
  item.GetNode().Add<DragElement>();
  // The press both starts and ends on the item, so only the drag in between can keep it from
  // counting as a click.
  item.on_click.Add(item, [] { ADD_FAILURE() << "clicked"; });
  Step();
  Press();
  for (const int y : {50, 200}) {
    Input::Inst().Move({0, y});
    Step();
  }
  Release({0, 200});
  EXPECT_GT(content.AnchoredPosition().y, 100);
  // The item has to take hits again once the drag is over, or it could not be pressed any more.
  EXPECT_TRUE(item.GetNode().IsHitTestable());
}

TEST_F(FrameWidgets, APopupOvershootsSettlesAndFadesOutAsItShrinks) {
  auto& style = panel->Add<ScaledPopupStyle>();
  // One node serves as both the part that scales and the part that fades, so both can be read from
  // the panel.
  style.m_pObjiect = style.m_LayerCanvasGroup = panel;
  style.Show();
  EXPECT_EQ(panel->Scale().x, 0);
  Wait(0.2);
  // Sampled near the peak of the overshoot; 0.45 seconds after Show the scale must be exactly 1.
  EXPECT_NEAR(panel->Scale().x, 1.1, 0.01);
  Wait(0.25);
  EXPECT_EQ(panel->Scale().x, 1);
  style.Hide();
  Wait(0.15);
  // Fading starts late: nothing at 0.15 seconds, and fully gone at 0.35 with the scale at 0.65.
  EXPECT_EQ(panel->Opacity(), 1);
  Wait(0.2);
  EXPECT_EQ(panel->Opacity(), 0);
  EXPECT_FLOAT_EQ(panel->Scale().x, 0.65f);
}

TEST_F(FrameWidgets, AGainLandsOnTheIconAndItsEffectEndsASecondLater) {
  Node& badge = panel.Group("Badge", {80, 120})->Hidden();
  Node& effect = panel.Burst("Effect").GetNode();
  bool landed = false;
  kit::PlayGain(panel.GetNode(), badge, effect, [&] { landed = true; });
  // The flight ends between 0.75 and 0.85 seconds. Until then the badge shows and the effect
  // waits; on landing they change places and the callback runs.
  Wait(0.75);
  EXPECT_TRUE(badge.IsActive() && !landed && !effect.IsActive());
  Wait(0.1);
  EXPECT_TRUE(!badge.IsActive() && landed && effect.IsActive());
  EXPECT_NEAR(badge.LocalPosition().Length(), 0, 0.01);
  Wait(1);
  EXPECT_FALSE(effect.IsActive());
}

TEST_F(FrameWidgets, ACountdownShowsAtOnceAndOutlivesItsLabelSafely) {
  Text& label = panel.Countdown("Time", {});
  int ticks = 0;
  // Runs on the canvas, which outlives the label, so the countdown itself has to notice that its
  // label is gone. It ticks at once and then each second: 3 ticks after 2.1 seconds, and no more
  // after the panel is destroyed.
  kit::RunCountdown(Canvas(), label, [&] { return std::to_string(++ticks); });
  Wait(2.1);
  EXPECT_EQ(label.GetText(), "3");
  panel->Destroy();
  Wait(2);
  EXPECT_EQ(ticks, 3);
}

TEST_F(FrameWidgets, JapaneseTextIsRaisedOnlyOnce) {
  UserData::Inst().SetVHCountryNum(DataConstant::kVHCountryNum_Ja);
  auto& text = panel->At(0, 10).Add<TextEx>("", TextStyle{.size = 40});
  text.SetText("250");
  text.SetText("Level");
  // Raised from 10 to 12 by the first text; the second must not add another 2.
  EXPECT_FLOAT_EQ(panel->LocalPosition().y, 12);
}

TEST_F(FrameWidgets, TheDefaultGradientRunsFromWhiteToOpaqueMidGrey) {
  const Text& text = panel->Add<Text>("Hi", TextStyle{.color = kWhite.WithAlpha(0.5f)});
  panel->Add<TextGradient>().ModifyMesh();
  EXPECT_EQ(text.Style().color, kWhite);
  EXPECT_EQ(text.Style().gradient_bottom, Color::Hex(0x7f7f7f));
}

TEST_F(FrameWidgets, TheFrameRateIsMeasuredOnlyAfterMoreThanTheInterval) {
  auto& fps = panel->Add<FPS>();
  fps.m_pFPS = panel.Label("Rate", {});
  // CountFrame takes the time since the start, not the length of a frame. The 30th call comes at
  // 0.5 seconds, which is not yet past the interval; the next makes 31 frames in 0.52 seconds, or
  // 59.62 a second.
  for (int frame = 1; frame <= 30; ++frame) fps.CountFrame(frame / 60.0);
  EXPECT_EQ(fps.m_pFPS->GetText(), "");
  fps.CountFrame(0.52);
  EXPECT_EQ(fps.m_pFPS->GetText(), "59.62");
}

}  // namespace
