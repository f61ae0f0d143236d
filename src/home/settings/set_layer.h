/*
 * Declares the settings layer as a set of public references, filled by BuildSetLayer, and private
 * handlers that work on them. The references must be set before OnInit, which uses them untested.
 * Touches come in through BackActionDelegate, which sends each kind to one of the row actions.
 */
#pragma once

#include <array>

#include "frame/data_constant.h"
#include "frame/layers/vh_layer.h"

class ScrollView;
class SetItem;
class Text;

// The settings: a list of switches and actions, the version, and a signed-in player's account.
class SetLayer : public VHLayer {
 public:
  void BackActionDelegate(DataConstant::SetLayerItem kind);
  // Ends the firm hold on the list that OnInit begins.
  void OnShowAnimationComplete();

  Ref<SetItem> m_pSaveDataItem, m_pSoundItem, m_pEffectItem, m_p3CardItem, m_pLeftItem,
      m_pQuickCollectionItem, m_pAutoHintItem, m_pIQItem, m_pLanguageItem, m_pHowToPlaytem, m_pPrivacyItem,
      m_pTtermsItem, m_pSupportItem, m_pQuitGameItem, m_pRestoreBuyItem, m_pPrivacySettingsItem;
  Ref<Button> m_pClose, m_pCopyBtn, m_pDeleteAccountBtn;
  Ref<Text> m_pTitle, m_pVer, pText_Language, m_pUIDText;
  // m_pUIDItem holds the whole account block, so one SetActive shows or hides it.
  Ref<Node> m_pRestoreLoading, m_pUIDItem;
  Ref<ScrollView> m_pScrollRect;

 private:
  void OnInit() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;

  std::array<Ref<SetItem>, 16> Rows() const;  // by kind, from 1
  void LanguageChange();
  void OnLoginSuccess();
  void OnClickCopyBtn();
  void OnClickDeleteAccountBtn();
  static void OnConfirmDeleteCall();

  // The rows' actions, by kind.
  void OnClickSaveDataItemAction();
  void SoundItemAction();
  void EffectItemAction();
  void CardItemAction();
  void LeftItemAction();
  void AutoCollectionItemAction();
  void AutoHintItemAction();
  void IQItemAction();
  void LanguageItemAction();
  void HowToPlayItemAction();
  void PrivacyItemAction();
  void TtermsItemAction();
  void SupportItemAction();
  void QuitGameItemAction();
  void RestoreItemAction();
  void OnClickPrivacyOptionsBtn();

  void RestoreAction();
  void SendEmail();
  // Takes the text by value, so the delayed callback can keep it.
  void OpenLater(std::string url);
  void OpenLink(const std::string& url);  // says so in a tip when nothing opens it
};
