/*
 * Checks how assets are loaded, shared, decoded and let go. Step finishes pending loads, so the
 * tests decide when callbacks come; with the worker running they step in a loop until the handle
 * is done. The count of live assets and the list of missing ones show what the store holds and
 * what it could not find.
 */
#include "engine/assets/asset_store.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/assets/atlas.h"
#include "engine/assets/template.h"
#include "engine/platform/log.h"
#include "engine/render/picture_fixture.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace {

using testing::ElementsAre;

constexpr std::string_view kBacks = "SpriteAtlas/CardSuitBg";
constexpr std::string_view kCoin = "SpriteAtlas/Kit/coin";

class AssetStoreTest : public PictureTest {
 protected:
  static void Step() { AssetStore::Inst().Step(); }

  Object owner_;
  LogCapture log_;
};

TEST_F(AssetStoreTest, AnAssetIsSharedAndGoesWithItsLastHolder) {
  auto first = LoadAsset<Atlas>(kBacks);
  const auto copy = first;
  auto second = LoadAsset<Atlas>(kBacks);
  EXPECT_EQ(first.Result(), second.Result());
  Sprite sprite = first.Result()->GetSprite("cardback_0");
  EXPECT_EQ(sprite, LoadSprite("SpriteAtlas/CardSuitBg/cardback_0"));
  EXPECT_FALSE(sprite.GetTexture()->IsProduced());

  // copy shares its handle with first and becomes invalid with it, while second came from a load
  // of its own and keeps the atlas.
  first.Release();
  EXPECT_FALSE(copy.IsValid());
  EXPECT_TRUE(second.Succeeded());
  second = {};
  // What is left is held by the sprite alone, and its texture can still be decoded.
  EXPECT_EQ(LiveAssetCount(), 1);
  EXPECT_EQ(sprite.GetTexture()->Produce({}).width, sprite.GetTexture()->PixelSize().x);
  sprite = {};
  EXPECT_EQ(LiveAssetCount(), 0);
}

TEST_F(AssetStoreTest, WhatIsMissingFailsAndIsRecordedOnce) {
  // Only a question, so it leaves no record, unlike the loads below.
  EXPECT_FALSE(HasSprite("Asked/about"));
  EXPECT_FALSE(LoadSprite("No/sprite"));
  EXPECT_FALSE(LoadSprite("No/sprite"));
  EXPECT_FALSE(LoadAsset<Atlas>("SpriteAtlas").Succeeded());
  bool failed = false;
  // The coin exists as a sprite but not as a template, and so counts as missing too.
  LoadAssetAsync<Template>(kCoin, owner_,
                           [&](auto handle) { failed = handle.IsDone() && !handle.Succeeded(); });
  Step();
  EXPECT_TRUE(failed);
  EXPECT_THAT(MissingAssets(), ElementsAre("No/sprite", "SpriteAtlas", kCoin));
}

TEST_F(AssetStoreTest, AsynchronousLoadsFinishInOrderOnTheNextStepUnlessAbandoned) {
  std::vector<std::string> calls;
  const auto load = [&](const char* name, const Object& owner) {
    return LoadAssetAsync<Atlas>(kBacks, owner, [&calls, name](auto) { calls.emplace_back(name); });
  };
  const auto first = load("first", owner_);
  // The owner is a temporary that dies at the end of this statement, so the callback is dropped.
  load("orphan", Object());
  auto released = load("released", owner_);
  // Runs in the same step as the callback given to first. It releases a load whose turn is still
  // to come and asks for another, which has to wait for the following step.
  first.OnComplete(owner_, [&] {
    released.Release();
    load("next step", owner_);
  });
  load("unkept", owner_);
  // Wait finishes this load at once, ahead of those queued before it.
  load("waited", owner_).Wait();
  EXPECT_FALSE(first.IsDone() || first.Result());

  Step();
  EXPECT_THAT(calls, ElementsAre("waited", "first", "unkept"));
  Step();
  EXPECT_EQ(calls.back(), "next step");
  // Its callback refers to calls, which dies before the fixture does, so a load still pending at
  // the end must not call back.
  load("unfinished at the end", owner_);
}

TEST_F(AssetStoreTest, TheWorkerDecodesTheSamePicturesAhead) {
  AssetStore::Inst().UseWorker();
  const auto atlas = LoadAssetAsync<Atlas>(kBacks);
  // Yielding leaves the processor to the worker between the steps.
  for (; !atlas.IsDone(); std::this_thread::yield()) Step();
  Texture& texture = *atlas.Result()->GetSprite("cardback_1").GetTexture();
  EXPECT_TRUE(texture.IsProduced());
  // Compares the picture made ahead with one decoded afresh by the producer.
  EXPECT_TRUE(texture.Produce({}) == texture.Producer()());
  LoadAssetAsync<Atlas>("SpriteAtlas/Rating");  // shutting down in mid-decode is safe
}

struct WakingCounter : Component {
  void Awake() override { ++wakings; }
  static inline int wakings = 0;
};

// The build that finds what to decode happens aside, and wakes nothing.
TEST_F(AssetStoreTest, WithTheWorkerATemplateArrivesWithItsPicturesDecoded) {
  RegisterTemplate("Prefab/Items/Purse", [](Node& root) {
    root.Add<WakingCounter>();
    root.AddChild("Coin").Add<Image>(kCoin);
    root.AddChild("Again").Add<Image>(kCoin);
  });
  AssetStore::Inst().UseWorker();
  const auto purse = LoadAssetAsync<Template>("Prefab/Items/Purse");
  for (; !purse.IsDone(); std::this_thread::yield()) Step();
  EXPECT_TRUE(LoadSprite(kCoin).GetTexture()->IsProduced());
  EXPECT_EQ(WakingCounter::wakings, 0);
  Instantiate(purse, Canvas());
  EXPECT_EQ(WakingCounter::wakings, 1);
}

TEST_F(AssetStoreTest, ATemplateIsWholeBeforeItWakes) {
  struct Probe : Component {
    void Awake() override { children_at_awake = GetNode().ChildCount(); }
    // Stays -1 if Awake is not called; 1 shows that the title, added after the probe, was already
    // there.
    int children_at_awake = -1;
  };
  RegisterTemplate("Prefab/Items/Row", [](Node& root) {
    root.Add<Probe>();
    root.AddChild("Title");
  });
  Node* row = Instantiate("Prefab/Items/Row", Canvas());
  // The node is named after the last part of the path.
  ASSERT_EQ(row, Canvas().Find("Row"));
  EXPECT_EQ(row->Get<Probe>()->children_at_awake, 1);
  // This path is not registered, and sharing its last part with one that is does not help.
  EXPECT_EQ(Instantiate("Prefab/Row", Canvas()), nullptr);
}

}  // namespace
