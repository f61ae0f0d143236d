/*
 * Writes a home button's label from its kind and shows its progress. Init stores the kind and sets
 * the label through LanguageChange, which also runs on each language event while the component is
 * enabled.
 */
#include "home/counters/btn_help.h"

#include "engine/scene/node.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/text/game_text.h"
#include "frame/text/text_key.h"

namespace {

// By kind. Only the first has a text so far.
constexpr int kLabelKeys[] = {txt::kPlay, 255, 256, 257};

}  // namespace

void BtnHelp::OnEnable() {
  EventManager::Register(VHEventType::LanguageChanged, *this, &BtnHelp::LanguageChange);
}

void BtnHelp::OnDisable() { EventManager::UnRegisterAll(*this); }

void BtnHelp::Init(EHomeBtnType kind) {
  m_nBtnType = kind;
  LanguageChange();
}

void BtnHelp::LanguageChange() {
  if (!m_pDes) return;
  // The kind is the index, so kLabelKeys must keep the order of EHomeBtnType: Decor is 2 and takes
  // 256.
  m_pDes->SetText(GameText::Get(kLabelKeys[static_cast<int>(m_nBtnType)]));
  if (m_nBtnType == EHomeBtnType::Help && m_pImage_new) m_pImage_new->SetActive(true);
}

void BtnHelp::SetProGress(int current, int total) {
  // Also keeps the division below from a zero total; 3 of 4 gives "3/4" and 0.75.
  if (total <= 0) return;
  if (m_pNum) m_pNum->SetText(std::to_string(current) + "/" + std::to_string(total));
  SetProGressValue(static_cast<float>(current) / total);
}

void BtnHelp::SetProGressValue(float fraction) {
  if (m_pHelpProgress) m_pHelpProgress->SetValue(fraction);
}
