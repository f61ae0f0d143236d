/*
 * Runs the theme screen: fills the list of the open tab, follows the selected row and sells its
 * item. OnShow draws the current choices, then either fills a list or, in the preview mode, shows
 * a single background without one. Switching a row on comes back as ThemeItemSelected, which sets
 * pCurSelectedItem, the row that buying, scrolling and FinishUnlock work on. Closing completes a
 * pending unlock and leaves the preview mode, then lets go of the atlases.
 */
#include "home/themes/theme_layer.h"

#include <algorithm>

#include "engine/motion/tween_animation.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "frame/assets/ui_object_pool.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/root/logo_layer.h"
#include "home/counters/home_btn_item.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_items.h"
#include "home/themes/theme_layer_manager.h"

namespace {

ThemeLayerManager& Themes() { return ThemeLayerManager::Inst(); }

std::vector<int> ListedIds(EThemeType kind) {
  if (kind != EThemeType::GameBG) return ThemeCfg::IdsOf(kind);
  std::vector<int> ids;
  for (const auto& config : ThemeCfg::GetAllThemeGameBgConfigListBySort()) {
    ids.push_back(static_cast<int>(config.eType));
  }
  return ids;
}

}  // namespace

void ThemeLayer::OnInit() { CoverTallCanvas(m_pPreviewGameBg->GetNode()); }

void ThemeLayer::RegisterEvents() {
  OnClick(m_pBottomBgBtn, &ThemeLayer::OnClickBottomBgBtn);
  OnClick(m_pCloseBtn, &ThemeLayer::OnClickCloseBtn);
  OnClick(m_pBuyBtn, &ThemeLayer::OnClickBuyBtn);
  OnClick(m_pGoldBtn->GetNode().GetInParents<Button>(), &ThemeLayer::OnClickGoldBtn);
  EventManager::Register(VHEventType::ThemeTypeChanged, *this, &ThemeLayer::OnThemeTypeChanged);
  EventManager::Register(VHEventType::ThemeItemSelected, *this, &ThemeLayer::OnThemeItemSelected);
  EventManager::Register(VHEventType::ThemeGameBgPreview, *this, &ThemeLayer::OnGameBGPreview);
  EventManager::Register(VHEventType::ThemeCardFgPreview, *this, &ThemeLayer::OnCardFGPreview);
  EventManager::Register(VHEventType::ThemeCardBgPreview, *this, &ThemeLayer::OnCardBGPreview);
  EventManager::Register(VHEventType::ThemeGameBgEffPreview, *this, &ThemeLayer::OnGameBGEffectPreview);
  EventManager::Register(VHEventType::ThemeCardClickEffPreview, *this, &ThemeLayer::OnCardClickEffPreview);
  EventManager::Register(VHEventType::ShoppingBuySuccess, *this, &ThemeLayer::OnShoppingBuySuccess);
  EventManager::Register(VHEventType::ThemeGameBgRedRefresh, *this, &ThemeLayer::RefreshThemeBtnState);
}

void ThemeLayer::UnRegisterEvents() { EventManager::UnRegisterAll(*this); }

void ThemeLayer::PlayShowAnimation() {
  VHLayer::PlayShowAnimation();
  m_pBottomShowHideAnim->Play(kBottomShow);
}

void ThemeLayer::OnShow() {
  const ThemeLayerManager& themes = Themes();
  m_pGoldBtn->Init(DataConstant::kHomeBtnItemType_Gold);
  // Each preview call also rewrites the offer, so the background comes last: in the preview mode,
  // its false for owned is what can leave a price or tip on display.
  OnCardFGPreview(themes.GetThemeCardFg(), true);
  OnCardBGPreview(themes.GetThemeCardBg(), true);
  OnGameBGEffectPreview(themes.GetThemeGameBgEff(), true);
  OnCardClickEffPreview(themes.GetThemeCardClickEff(), true);
  if (themes.IsPreviewState()) {
    OnGameBGPreview(themes.GetPreviewGameBG(), false);
    m_pBottomShowHideAnim->Rewind(kBottomShow);
    m_pBottomShowHideAnim->SetActive(false);
  } else {
    OnGameBGPreview(themes.GetThemeGameBg(), true);
    m_pToggleBtns[static_cast<int>(eCurSelectedThemeType)]->SetOn(true);
    // OnThemeTypeChanged ignores an event for the kind that is already current, so the list has to
    // be filled here.
    RefreshAllScrollView(eCurSelectedThemeType);
  }
  RefreshThemeBtnState();
}

// Every way out comes by here, the back key too.
void ThemeLayer::PlayHideAnimation() {
  VHLayer::PlayHideAnimation();
  // A purchase whose padlock is still opening is applied now, before the screen goes.
  if (pCurSelectedItem) pCurSelectedItem->FinishUnlock();
  if (bBottomListShowed) OnClickBottomBgBtn();
  Themes().ClosePreview();
  m_pPreviewBgExtraRoot->SetActive(false);
}

void ThemeLayer::OnHideLayer() {
  Themes().ReleaseAllThemeRes();
  // InitGameSpriteAtlas fills the handle of the backs and LeaveGame releases it, so a valid one
  // means that a hand still needs the faces. Without a hand, faces loaded by a choice on this
  // screen can go.
  const bool in_a_hand = Themes().m_pCardSuitBgHandle.IsValid();
  if (!in_a_hand) Themes().m_pCardSuitFgHandle.Release();
}

void ThemeLayer::OnThemeTypeChanged(EThemeType kind) {
  if (kind == eCurSelectedThemeType) return;
  // Comes before the refill, which deactivates the rows of the old tab.
  if (pCurSelectedItem) pCurSelectedItem->FinishUnlock();
  eCurSelectedThemeType = kind;
  RefreshAllScrollView(kind);
}

void ThemeLayer::OnThemeItemSelected(ThemeItemBase& item) { pCurSelectedItem = item; }

void ThemeLayer::RefreshAllScrollView(EThemeType kind) {
  Node& content = *m_pScrollContents[static_cast<int>(kind)];
  for (const Ref<Node>& each : m_pScrollContents) each->SetActive(each == &content);
  m_pThemeScrollRect->SetContent(content);

  int index = 0;
  for (const int id : ListedIds(kind)) {
    // Rows are reused by position, and one is fetched when they run out: with 10 children and 12
    // ids, two are added. Child(index) relies on the pool placing a new row last.
    if (index == content.ChildCount()) {
      UIObjectPool::Inst().GetObjectItemFormPool(m_eLayerName, ThemeItemBase::TemplateOf(kind), content);
    }
    ThemeItemBase& row = *content.Child(index++).Get<ThemeItemBase>();
    row.m_pItemToggle->SetGroup(content.Get<ToggleGroup>());
    // The data goes in first, because switching the toggle on runs OnSelected, which needs the
    // row's id and config.
    row.SetItemData(id);
    if (id == Themes().GetSelected(kind)) row.m_pItemToggle->SetOn(true);
  }
  if (pCurSelectedItem) ScrollTo(pCurSelectedItem->GetNode());
}

void ThemeLayer::ScrollTo(const Node& row) {
  Node& content = m_pThemeScrollRect->Content();
  // The size and position read below depend on an up-to-date layout.
  content.Get<RowLayout>()->Arrange();
  const float window = m_pThemeScrollRect->GetNode().Size().x;
  const float travel = std::max(content.Size().x - window, 1.0f);
  m_pThemeScrollRect->StopMovement();
  // Centres the row as far as the ends allow. With content 2000 wide, a window of 1000 and a row
  // at 1200, (1200 - 500) / 1000 gives 0.7; a row at 300 gives -0.2, clamped to 0. The minimum
  // travel of 1 prevents a division by zero or a negative when the content fits the window.
  m_pThemeScrollRect->SetNormalizedPosition(
      std::clamp((row.LocalPosition().x - window / 2) / travel, 0.f, 1.f));
}

void ThemeLayer::RefreshThemeBtnState() { m_pGameBgRedDot->SetActive(Themes().GetGameBgBtnCanShowRedAll()); }

void ThemeLayer::OnShoppingBuySuccess() { m_pGoldBtn->Init(DataConstant::kHomeBtnItemType_Gold); }

void ThemeLayer::OnClickGoldBtn() { LayerManagement::Instance().ShowLayer(ELayerName::ShoppingLayer); }

void ThemeLayer::OnClickBuyBtn() {
  // The preview mode has no list, and sells the background that it shows.
  const int id = pCurSelectedItem ? pCurSelectedItem->nId : static_cast<int>(Themes().GetPreviewGameBG());
  // An item already paid for is not charged again. A purchase that fails leads to the shop
  // instead.
  const bool paid_before = Themes().CheckThemeItemIsUnlockedByTypeAndId(eCurSelectedThemeType, id);
  if (!paid_before && !Themes().BuyThemeItemByTypeAndId(eCurSelectedThemeType, id)) return OnClickGoldBtn();
  if (pCurSelectedItem) {
    pCurSelectedItem->Unlock();
  } else {
    // There is no row to announce the change here. The purchase has already selected the
    // background, so GetThemeGameBg returns the one just bought.
    EventManager::Dispatch(VHEventType::ThemeGameBgChanged, Themes().GetThemeGameBg());
  }
  m_pBuyBtn->SetActive(false);
  m_pGoldBtn->RefreshUi();
}

void ThemeLayer::OnClickBottomBgBtn() {
  // OnShow deactivates the bar in the preview mode, and the flag must not flip for a bar that
  // cannot move.
  if (!m_pBottomShowHideAnim->IsLive()) return;
  bBottomListShowed = !bBottomListShowed;
  if (bBottomListShowed) {
    m_pBottomShowHideAnim->Play(kBottomShow);
  } else {
    m_pBottomShowHideAnim->PlayBackwards(kBottomShow);
  }
}
