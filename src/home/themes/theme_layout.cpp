/*
 * Builds the theme screen and the item tiles of its shelves in code, and registers the builders as
 * templates under resource paths. BuildThemeLayer adds the ThemeLayer component first; the Add
 * functions then create nodes below it and store pointers to them in the layer's fields, so the
 * layer can work with them later. AddItem does the same for a tile. Some steps read fields that
 * earlier steps have set, so their order matters.
 */
#include <algorithm>

#include "engine/assets/template.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "frame/kit/kit.h"
#include "frame/widgets/ui_btn_scale_effect.h"
#include "home/counters/home_btn_item.h"
#include "home/counters/layouts.h"
#include "home/themes/theme_items.h"
#include "home/themes/theme_layer.h"

namespace {

constexpr char kClickEffects[] = "Theme/CardClickEff";
constexpr float kDrawerHeight = 470;  // its foot stays empty for the banner
// Lowered by 352, a drawer of 470 still reaches 118 units above the bottom edge.
constexpr float kDrawerDrop = 352;    // a closed drawer still shows its handle
// The offer stands 100 units above the open drawer, at 570, and at 218 when the drawer is closed.
constexpr float kOfferY = kDrawerHeight + 100;

struct TabLook {
  const char* name;
  int caption;
  const char* icon;
};

// Indexed by the number of an EThemeType, because AddTab casts the index to the kind. The rows
// must stay in the order of that enum.
constexpr TabLook kTabs[ThemeLayer::kKinds] = {
    {"GameBgTab", txt::kBackground, "SpriteAtlas/ThemeLayer/bg_daily_1"},
    {"CardFgTab", txt::kCardFront, "SpriteAtlas/ThemeLayer/CardFace_0"},
    {"CardBgTab", txt::kCardBack, "SpriteAtlas/CardSuitBg/cardback_0"},
    {"GameBgEffectTab", txt::kAnimation, "SpriteAtlas/ThemeEffects/blossom"},
    {"CardClickEffectTab", txt::kClickEffect, "hand"},
};

// Builds what the tiles of all kinds share; the kinds differ in the item class and the place of
// the icon. Item must have the fields that are set here. The item is returned so that a builder
// can add more to it.
template <class Item>
Item& AddItem(Node& root, kit::Place icon_place) {
  auto& item = root.Sized(148, 200).Add<Item>();
  root.Add<UIBtnScaleEffect>();
  item.m_pItemToggle = root.Add<Toggle>();
  const kit::Panel cell(root);
  cell.Picture("Shadow", "rounded", {0, -3, 136, 180}).SetColor(kit::kBrown.WithAlpha(0.4f));
  cell.Picture("Tile", "SpriteAtlas/ThemeLayer/felt_tile");
  item.m_pItemIcon = cell.Picture("m_pItemIcon", "", icon_place);
  item.m_pSelectedTag =
      cell.Picture("m_pSelectedTag", "SpriteAtlas/ThemeLayer/chosen_ring").SetFill(Image::Fill::Radial);
  item.m_pSelectedTag->SetActive(false);

  const kit::Panel price = cell.Frame("m_pPriceRoot", "plate", {0, -60, 122, 44});
  item.m_pPriceRoot = price;
  item.m_pPriceText =
      price.IconLabel("m_pPriceText", "coin", {}, kit::kOutlined.Sized(24).OneLine(), {0, 1, 112, 36});
  // Both locks use this one place, so the animated padlock can take over from the still one
  // without a jump.
  const kit::Place padlock{0, 12, 64};
  item.m_pLockNormal = cell.Picture("m_pLockNormal", "lock", padlock).GetNode();
  item.m_pLockSpine = cell.Clip("m_pLockSpine", "Theme/padlock", padlock, "unlock_idle");
  return item;
}

constexpr kit::Place kWholeTile{0, 0, 132, 176};
constexpr kit::Place kCardOnTile{0, -1, 112, 164};

template <class Item>
void RegisterItem(EThemeType kind, kit::Place icon_place) {
  // The place is captured by value because the builder runs later, when the parameter is gone.
  RegisterTemplate(ThemeItemBase::TemplateOf(kind),
                   [icon_place](Node& root) { AddItem<Item>(root, icon_place); });
}

// Backgrounds need a builder of their own because their tiles carry a red dot for items not yet
// looked at.
void BuildBackgroundItem(Node& root) {
  auto& item = AddItem<ThemeGameBgItem>(root, kWholeTile);
  item.m_pRedDot = kit::Panel(root).RedDot("m_pRedDot", kit::TopRight(-16, -18)).GetNode();
}

void AddPreview(ThemeLayer& layer, kit::Panel screen) {
  layer.m_pPreviewGameBg = screen.Picture("m_pPreviewGameBg", "", {0, 0, 768, 1850}).SetPreserveAspect(false);
  layer.m_pPreviewBgExtraRoot = screen.Group("m_pPreviewBgExtraRoot");
  layer.m_pGameBgEffectSpine = screen.Group("m_pGameBgEffectSpine")->Add<ClipPlayer>();
  layer.m_pBottomBgBtn = screen.TapArea("m_pBottomBgBtn");

  // A taller canvas has room for a larger pair of cards above the offer.
  constexpr float kMostSpare = 570;
  constexpr float kMostGrowth = 0.22f;
  // The height beyond the minimum canvas, counted up to 570. With 285 to spare the cards are
  // scaled by 1.11, with 570 or more by 1.22, and at the minimum height by 1.
  const float spare = std::min(Scene::Inst().CanvasSize().y - kMinCanvasHeight, kMostSpare);
  const kit::Panel cards = screen.Group("Cards", {0, 0});
  cards->Anchored({0.5, 0.73}).SetScale(1 + kMostGrowth * spare / kMostSpare);
  layer.m_pCardBg = cards.Picture("m_pCardBg", "", {-84, 0, 185, 271});
  layer.m_pCardBg->GetNode().SetRotation(8);
  layer.m_pCardFg = cards.Picture("m_pCardFg", "", {84, 0, 185, 271});
  layer.m_pCardFg->GetNode().SetRotation(-8);
  layer.m_pCardClickEffectSpine = cards.Clip("m_pCardClickEffectSpine", kClickEffects, {130, -70, 330});
}

void AddTopBar(ThemeLayer& layer, kit::Panel bar) {
  layer.m_pTopAdapterTrans = {bar};
  layer.m_pGoldBtn = AddShopCounter(bar.TapArea("Shop", kit::Left(166, 0, 290, 84)), "m_pGoldBtn");
  layer.m_pCloseBtn = bar.IconButton("m_pCloseBtn", "close", kit::Right(-66, 0));
  // Needs the close button made just above, since it dereferences the pointer.
  layer.AnswerBackKeyWith(*layer.m_pCloseBtn);
}

// The buy button and the tip share the centre of the offer, so they overlap if both are shown at
// once.
void AddOffer(ThemeLayer& layer, kit::Panel offer) {
  layer.m_pBuyBtn = offer.Button("m_pBuyBtn", {}, {kit::kAmber, "coin"}, {0, 0, 300, 104});
  layer.m_pBtnPriceTex = kit::LabelOf(*layer.m_pBuyBtn);
  const kit::Panel tip = offer.Frame("Tip", "toast", {0, 0, 640, 104});
  tip.Picture("Lock", "lock", kit::Left(64, 2, 60));
  layer.m_pActivityTip = tip.Label("m_pActivityTip", txt::kCompleteMissionToGet, kit::kLight.Sized(30),
                                   kit::Fill({104, 12, 36, 16}));
}

Toggle& AddTab(kit::Panel drawer, int index) {
  const TabLook& look = kTabs[index];
  // Centres five tabs around the middle one: their x runs -294, -147, 0, 147, 294, and a width of
  // 144 leaves gaps of 3.
  Toggle& tab = drawer.Tab(look.name, look.caption, kit::Top((index - 2) * 147, -88, 144, 118));
  tab.GetNode().Add<ThemeTypeToggleItem>(EThemeType{index});
  // Restyles all the texts that the tab has at this point and keeps them below the icon, whose
  // lower edge is 63 units from the top.
  for (Text* caption : tab.GetNode().AllInChildren<Text>()) {
    caption->SetFontSize(20);
    caption->GetNode().Stretch({5, 60, 5, 8});
  }
  kit::Panel(tab).Picture("Icon", look.icon, kit::Top(0, -36, 54, 54));
  return tab;
}

// A shelf starts with no width and grows with its row of tiles: three tiles of 148 need 444, plus
// 12 for spacing and 20 for padding, 476 in all. Its own toggle group keeps a choice on one shelf
// from clearing the choice on another.
Node& AddShelf(ScrollView& list) {
  Node& shelf =
      list.GetNode().AddChild("Shelf").Anchored(anchor::kLeft).SetPivot(anchor::kLeft).Sized(0, 200);
  shelf.Add<RowLayout>(RowLayout::Options{.spacing = 6, .padding = {10, 0, 10, 0}, .fit = true});
  shelf.Add<ToggleGroup>();
  return shelf;
}

void AddDrawer(ThemeLayer& layer, kit::Panel screen) {
  // The offer is a sibling of the drawer, not a child, so the animation below has to move it
  // separately.
  const kit::Panel offer = screen.Group("Offer", kit::Bottom(0, kOfferY));
  AddOffer(layer, offer);
  const kit::Panel drawer = screen.Group("Drawer", kit::Bottom(0, kDrawerHeight / 2, 768, kDrawerHeight));
  const kit::Panel handle = drawer.Frame("Handle", "SpriteAtlas/ThemeLayer/handle", kit::Top(0, 12));
  Image& chevron = handle.Picture("Chevron", "chevron", {0, 0, 26});
  chevron.SetColor(kit::kBrown);
  // Negative margins let the frame reach past the sides and the foot of the drawer. It blocks
  // input so that taps on it do not reach the preview behind.
  drawer.Frame("Frame", "dialog", kit::Fill({-44, 0, -44, -90}))->SetBlocksInput();
  // Holds what fades with the drawer. The handle stays outside this group and so remains visible
  // when the drawer is closed.
  const kit::Panel contents = drawer.Group("Contents");

  const kit::Panel well = contents.Frame("Well", "well", kit::Top(0, -262, 744, 216));
  layer.m_pThemeScrollRect = well.Group("m_pThemeScrollRect", kit::Fill({4, 0, 4, 0}))
                                 ->Add<ScrollView>(ScrollView::Options{.axis = ScrollView::Axis::Horizontal});
  // Tab and shelf of a kind share one index, so switching tabs can look up the shelf by the number
  // of the tab.
  for (int kind = 0; kind < ThemeLayer::kKinds; ++kind) {
    layer.m_pToggleBtns[kind] = AddTab(contents, kind);
    layer.m_pScrollContents[kind] = AddShelf(*layer.m_pThemeScrollRect);
  }
  // The five shelves all lie in the same list, but it scrolls one at a time, at first the one for
  // backgrounds.
  layer.m_pThemeScrollRect->SetContent(*layer.m_pScrollContents[0]);
  // Has to follow the loop, which creates the tab that carries the dot.
  layer.m_pGameBgRedDot = kit::Panel(*layer.m_pToggleBtns[0]).RedDot("m_pGameBgRedDot").GetNode();

  constexpr float kSeconds = 0.3f;
  const float open_y = drawer->AnchoredPosition().y;
  // The joined tweens run together. The drawer rises from -117 to 235 and the offer from 218 to
  // 570, the same 352 units in the same time, so they move as one piece while the contents fade in
  // and the chevron makes half a turn.
  layer.m_pBottomShowHideAnim = drawer->Add<TweenAnimation>().Add(
      ThemeLayer::kBottomShow,
      Sequence(layer)
          .Append(MoveYTo(drawer.GetNode(), open_y, kSeconds, Space::Anchored).From(open_y - kDrawerDrop))
          .Join(MoveYTo(offer.GetNode(), kOfferY, kSeconds, Space::Anchored).From(kOfferY - kDrawerDrop))
          .Join(FadeTo(contents.GetNode(), 1, kSeconds).From(0))
          .Join(RotateTo(chevron, -90, kSeconds).From(90)));
}

void BuildThemeLayer(Node& root) {
  auto& layer = root.Add<ThemeLayer>();
  // No darkness, so that the preview shows the theme in its true colours.
  const kit::Overlay screen(layer, /*darkness=*/0);
  AddPreview(layer, screen);
  AddTopBar(layer, screen.Group("TopBar", kit::Top(0, -66, 768, 100)));
  AddDrawer(layer, screen);
}

}  // namespace

void RegisterThemeTemplates() {
  RegisterTemplate("Prefabs/Layer/ThemeLayer", BuildThemeLayer);
  RegisterTemplate(ThemeItemBase::TemplateOf(EThemeType::GameBG), BuildBackgroundItem);
  RegisterItem<ThemeCardFgItem>(EThemeType::CardFG, kCardOnTile);
  RegisterItem<ThemeCardBgItem>(EThemeType::CardBG, kCardOnTile);
  RegisterItem<ThemeSceneEffect>(EThemeType::GameBGEffect, kWholeTile);
  RegisterItem<ThemeCardClickEffect>(EThemeType::CardClickEffect, kWholeTile);
  // The effect by itself is a bare clip player with the same clips as the one in the preview.
  RegisterTemplate(ThemeCardClickEffConfig().GetResPath(),
                   [](Node& root) { root.Add<ClipPlayer>(kClickEffects); });
}
