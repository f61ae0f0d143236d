/*
 * Declares the theme screen, which keeps a list for each kind beside one shared set of preview
 * pictures. Events from rows and tabs enter through the handlers, which update the current kind,
 * the current row and the ids last previewed. The layer holds the handles of the large preview
 * assets and replaces them when a preview changes.
 */
#pragma once

#include <array>
#include <optional>

#include "engine/assets/asset_handle.h"
#include "frame/layers/vh_layer.h"
#include "home/themes/theme_config.h"

class Atlas;
class ClipPlayer;
class HomeBtnItem;
class ScrollView;
class Template;
class Text;
class ThemeItemBase;
class Toggle;
class TweenAnimation;
struct Clip;

// Browses, previews, applies and sells theme items. After ThemeLayerManager::SetPreviewBG it shows only that
// background.
class ThemeLayer : public VHLayer {
 public:
  static constexpr char kBottomShow[] = "ThemeLayer_BottomShow";
  // Sizes the two arrays below, which are indexed by EThemeType, so it must grow with a new kind.
  static constexpr int kKinds = 5;

  Ref<Button> m_pBottomBgBtn;
  Ref<TweenAnimation> m_pBottomShowHideAnim;
  Ref<Button> m_pCloseBtn;
  Ref<ScrollView> m_pThemeScrollRect;
  std::array<Ref<Node>, kKinds> m_pScrollContents;  // by EThemeType
  std::array<Ref<Toggle>, kKinds> m_pToggleBtns;
  Ref<Image> m_pPreviewGameBg;
  Ref<Node> m_pPreviewBgExtraRoot;
  Ref<Image> m_pCardFg;
  Ref<Image> m_pCardBg;
  Ref<ClipPlayer> m_pGameBgEffectSpine;
  Ref<ClipPlayer> m_pCardClickEffectSpine;
  Ref<Button> m_pBuyBtn;
  Ref<Text> m_pBtnPriceTex;
  Ref<Text> m_pActivityTip;
  Ref<HomeBtnItem> m_pGoldBtn;
  Ref<Node> m_pGameBgRedDot;

 private:
  void OnInit() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;
  void PlayShowAnimation() override;
  void OnShow() override;
  void PlayHideAnimation() override;
  void OnHideLayer() override;

  void OnThemeTypeChanged(EThemeType kind);
  void OnThemeItemSelected(ThemeItemBase& item);
  void RefreshAllScrollView(EThemeType kind);
  void ScrollTo(const Node& row);
  void RefreshThemeBtnState();
  void OnShoppingBuySuccess();
  void OnClickGoldBtn();
  void OnClickBuyBtn();
  void OnClickBottomBgBtn();
  void OnClickCloseBtn() { LayerDismiss(); }

  void OnGameBGPreview(EThemeGameBG id, bool owned);
  void ShowFishMap(const ThemeGameBgConfig& config);
  void OnCardFGPreview(EThemeCardFG id, bool owned);
  void OnCardBGPreview(EThemeCardBG id, bool owned);
  void OnGameBGEffectPreview(EThemeGameBgEffect id, bool owned);
  void OnCardClickEffPreview(EThemeCardClickEffect id, bool owned);
  // An owned item gets neither buy button nor tip, whatever its obtain type.
  void RefreshUnlockState(bool owned, const ThemeConfigDataBase& config);

  bool bBottomListShowed = true;
  // The preview mode relies on this default: buying there pairs this kind with the id of a
  // background.
  EThemeType eCurSelectedThemeType = EThemeType::GameBG;
  // Empty until a row is selected; the buy button then falls back to the previewed background.
  Ref<ThemeItemBase> pCurSelectedItem;
  // Without a value until the first preview, so that the first id, even 0, counts as a change and
  // is loaded.
  std::optional<EThemeGameBG> m_nCurPreviewGameBg;
  std::optional<EThemeGameBgEffect> m_nCurPreviewGameBgEffect;
  std::optional<EThemeCardClickEffect> m_nCurPreviewCardClickEffect;
  // A member because the load callback reads its result from here.
  AssetHandle<Atlas> pPreViewGameBgHandleNew;
  AssetHandle<Template> pPreviewGameBgExtraHandle;
  AssetHandle<Clip> pPreviewGameBgEffHandle;
};

// The screen, its list entries, and the effect of a tap on a card.
void RegisterThemeTemplates();
