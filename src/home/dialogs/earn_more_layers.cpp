/*
 * Fills in two prompts and decides what their play button does. Each Init passes its words to
 * Prepare, which also wires the buttons, and the button reaches the subclass through Play. Both
 * versions of Play set the lock before they notify others, so a second tap does nothing.
 */
#include "home/dialogs/earn_more_layers.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/text/game_text.h"

namespace {

// The table has no words for these keys.
constexpr int kStarsTitle = 258;
constexpr int kBeforeStarCount = 259;
constexpr int kAfterStarCount = 260;

}  // namespace

void EarnMoreLayer::Prepare(int title_key, const std::string& description) {
  m_pTitle->SetText(GameText::Get(title_key));
  m_pDec->SetText(description);
  OnClick(m_pClose, &VHLayer::LayerDismiss);
  OnClick(m_pPlay, [this] {
    if (!m_bLock) Play();
  });
}

void EarnMoreGoldLayer::Init(int /*num*/) { Prepare(txt::kTryOceanTheme, GameText::Get(txt::kThemeLater)); }

void EarnMoreGoldLayer::Play() {
  // With no listener the prompt stays unlocked, and the button can be tried again later.
  if (m_pPlayGameDelegate.Count() == 0) return;
  m_bLock = true;
  m_pPlayGameDelegate.Emit();
}

void EarnMoreStarsLayer::Init(int num) {
  Prepare(kStarsTitle, fmt::format("{} <color='#FFC608'>{}</color> {}", GameText::Get(kBeforeStarCount), num,
                                   GameText::Get(kAfterStarCount)));
}

void EarnMoreStarsLayer::Play() {
  m_bLock = true;
  EventManager::Dispatch(VHEventType::StartPlayGame);
}
