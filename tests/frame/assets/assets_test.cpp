/*
 * Checks the reference-counted store of assets through the owners that load from it, and the pool
 * that keeps returned nodes for reuse. The fixture registers the template "Item", so loads of that
 * path succeed, while tests that ask for a path without an asset first call AllowMissingAssets.
 * Asynchronous answers and the effects of destroying a node are checked after a Step(), because
 * they are not expected to show within the call itself.
 */
#include "engine/assets/atlas.h"
#include "engine/assets/template.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "frame/assets/asset_behaviour.h"
#include "frame/assets/ui_object_pool.h"
#include "support/app_fixture.h"

namespace {

class FrameAssets : public AppTest {
 protected:
  static constexpr ELayerName kLayer = ELayerName::HomeLayer;

  FrameAssets() {
    RegisterTemplate("Item", [](Node&) {});
  }

  AssetBehaviour& NewOwner() { return Canvas().AddChild("Owner").Add<AssetBehaviour>(); }
  Ref<Node> Take(ELayerName layer = kLayer) { return pool.GetObjectItemFormPool(layer, "Item", Canvas()); }

  ResourceManager& resources = ResourceManager::Inst();
  UIObjectPool& pool = UIObjectPool::Inst();
};

TEST_F(FrameAssets, AnAssetStaysUntilItsLastOwnerLetsGo) {
  AssetBehaviour &first = NewOwner(), &second = NewOwner();
  for (int i = 0; i < 3; ++i) first.Load<Template>("Item");
  const std::weak_ptr<const Template> asset = second.Load<Template>("Item");
  // The store counts loads, not owners: three by first and one by second make 4. UnLoad gives back
  // one of them, leaving 3, and UnLoadAll gives back first's other two, leaving second's 1.
  first.UnLoad("Item");
  EXPECT_EQ(resources.Find("Item")->ReferenceCount, 3);
  first.UnLoadAll();
  EXPECT_EQ(resources.Find("Item")->ReferenceCount, 1);
  // second never unloads by hand, so destroying its node has to release what it holds. The weak
  // pointer shows that the template itself is freed too, not just its entry in the store.
  second.GetNode().Destroy();
  Step();
  EXPECT_FALSE(resources.Find("Item"));
  EXPECT_TRUE(asset.expired());
}

TEST_F(FrameAssets, BuiltInResourcesComeSecondAndFailuresAreNotCached) {
  AllowMissingAssets();
  EXPECT_FALSE(resources.Load<Template>("Spare"));
  // Registering under the prefix "Resources/" makes the bare path loadable, as a second place to
  // look. Had the failed load above been remembered, the next one would still fail.
  RegisterTemplate("Resources/Spare", [](Node&) {});
  EXPECT_TRUE(resources.Load<Template>("Spare"));
  EXPECT_EQ(resources.Find("Spare")->Type(), AssetDataEnum::Resource);
}

TEST_F(FrameAssets, AnAsynchronousLoadSucceedsFailsOrIsCancelled) {
  AllowMissingAssets();
  AssetBehaviour& owner = NewOwner();
  std::string heard;
  const auto load = [&](const char* path) {
    return owner.LoadAnsyc<Template>(
        path, [&](const Template&) { heard += "yes "; }, [&] { heard += "no "; });
  };
  const auto good = load("Item"), bad = load("Nothing"), cancelled = load("Item");
  EXPECT_TRUE(good->IsLoading());
  // The cancelled request shares its path with the good one, so this must silence one request and
  // not the whole path. One "yes" is therefore heard, not two.
  owner.UnLoadHandle(cancelled);
  Step();
  EXPECT_EQ(heard, "yes no ");
  EXPECT_TRUE(good->Result());
  EXPECT_FALSE(bad->IsValid());
}

TEST_F(FrameAssets, ImagesWaitHiddenForTheirAtlasAndLaterOnesDoNot) {
  // The baseline for the leak check at the end: once the owner is gone, the atlas loaded for its
  // images must be gone as well.
  const int assets_before = LiveAssetCount();
  AssetBehaviour& owner = NewOwner();
  const auto show = [&](const char* sprite) -> Image& {
    auto& image = owner.GetNode().AddChild(sprite).Add<Image>();
    owner.SetSpriteFromAtlasAnsyc("SpriteAtlas/Kit", sprite, image, nullptr, /*setNative=*/true);
    return image;
  };
  const Image &coin = show("coin"), &star = show("star");
  EXPECT_FALSE(coin.IsLive());
  Step();
  EXPECT_TRUE(coin.IsLive());
  EXPECT_EQ(coin.GetSprite().Name(), "coin");
  EXPECT_EQ(star.GetNode().Size(), star.GetSprite().Size());
  // No Step() comes before this check: the atlas is already loaded, so a later image gets its
  // sprite within the call.
  EXPECT_EQ(show("cup").GetSprite().Name(), "cup");

  owner.GetNode().Destroy();
  Step();
  EXPECT_EQ(LiveAssetCount(), assets_before);
}

TEST_F(FrameAssets, ThePoolHandsOutTheOldestIdleItemOnce) {
  const Ref<Node> first = Take(), second = Take();
  // second goes back before first, which makes it the older idle item. The scale of 3 shows that
  // the pool restores a node's scale by the time it is handed out again.
  pool.ReturnItemToPool(second->SetScale(3));
  pool.ReturnItemToPool(*first);
  // Returned twice on purpose. A duplicate entry would hand the same node to two users, which the
  // last check of this test would catch.
  pool.ReturnItemToPool(*first);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(Take(), second);
  EXPECT_TRUE(second->IsActiveInScene());
  EXPECT_EQ(second->Scale(), Vec2(1, 1));
  EXPECT_EQ(Take(), first);
  EXPECT_NE(Take(), first);
}

TEST_F(FrameAssets, CleaningThePoolSparesItemsInUseAndOtherScreens) {
  const Ref<Node> idle = Take(), used = Take(), other = Take(ELayerName::GameLayer),
                  stray = Take(ELayerName::None);
  for (const Ref<Node>& item : {idle, other, stray}) pool.ReturnItemToPool(*item);
  // Cleaning one layer also destroys idle items filed under None, whereas the item in use can
  // still be returned and taken again afterwards.
  pool.CleanPoolByLayerName(kLayer);
  Step();
  EXPECT_FALSE(idle || stray);
  ASSERT_TRUE(used && other);
  pool.ReturnItemToPool(*used);
  EXPECT_EQ(Take(), used);
}

TEST_F(FrameAssets, AMissingPoolTemplateIsLogged) {
  AllowMissingAssets();
  const LogCapture log;
  EXPECT_FALSE(pool.GetObjectItemFormPool(kLayer, "Nothing", Canvas()));
  EXPECT_TRUE(log.Contains("path = Nothing"));
}

}  // namespace
