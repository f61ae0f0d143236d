// The buttons of both bars, and the popups that they open.

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "game/rules/game_data.h"
#include "game/screens/game_layer.h"
#include "game/table/card_layer.h"

namespace {

// Binds the buttons of both bars to their handlers and decides when each handler may act. Handlers
// ask IsBusy first, and those on the bottom bar ask TakesBarInput, which also wants the bar shown.
// Popups opened through ShowPausingLayer stop the hand's clock, and LayerDismissDelegate lets it
// run again once the game screen is the only layer left. The bottom bar's state is
// m_bIShowBottomLayer together with the slide in bottomSeq.
constexpr int kWinsWithHelpButton = 3;
constexpr float kSlideSeconds = 0.5f;

// Counts the cards on each foundation, so that a finished table is not mistaken for a dead end
// when no hint is found.
bool IsAllCollected(const GameData& hand) {
  return std::ranges::all_of(piles::kFoundations,
                             [&](PileId pile) { return hand.GetStackCardNum(pile) == kCardsInSuit; });
}

}  // namespace

void GameLayer::InitBtn() {
  OnClick(m_pMenu, &GameLayer::MenuItemAcotin);
  OnClick(m_pSeting, &GameLayer::SetItemAcotin);
  OnClick(m_pTheme, &GameLayer::ThemetemAcotin);
  OnClick(m_pHint, &GameLayer::OnClickHintItem);
  OnClick(m_pUndo, &GameLayer::UndoItemAcotin);
  OnClick(m_pAutoWin, &GameLayer::AutoWinItemAcotin);
  OnClick(m_pBtn_MagicStick, &GameLayer::MagicUndoItemAcotin);
  OnClick(m_pBtn_BottomLayer, &GameLayer::UpdateBottomLayer);
  OnClick(m_pBtn_Help, &GameLayer::ShowHowToPlayLayer);
  // The limit is inclusive: with 0 to 3 wins the button shows, from the fourth win on it does not.
  m_pBtn_Help->SetActive(UserData::Instance().GetAllWinNum() <= kWinsWithHelpButton);
}

void GameLayer::MenuItemAcotin() {
  if (!TakesBarInput()) return;
  m_pGameData->m_dHintIntervalTime = 0;
  ShowMenuItemLayer();
}

// Leaving a won hand through the menu would forfeit its reward.
void GameLayer::ShowMenuItemLayer() {
  // The back key comes straight here without the bar's check, so the menu also opens while the bar
  // is hidden.
  if (!IsOver()) ShowPausingLayer(ELayerName::MenuItemLayer);
}

void GameLayer::SetItemAcotin() {
  // The settings button sits on the top bar, so it is not tied to the bottom bar being shown.
  if (IsBusy()) return;
  m_pGameData->m_dHintIntervalTime = 0;
  ShowPausingLayer(ELayerName::SetLayer);
}

void GameLayer::ThemetemAcotin() {
  if (IsBusy()) return;
  m_pGameData->m_dHintIntervalTime = 0;
  LayerManagement::Instance().ShowLayer(ELayerName::ThemeLayer);
}

void GameLayer::UndoItemAcotin() {
  GameData& hand = *m_pGameData;
  const RegretStackData* step = hand.GetLastRegertCardStack();
  if (!TakesBarInput() || !step || step->IsEmpty()) return;
  AudioManager::Instance().PlaySound(sound::kCardOpen);
  m_pCardLayer->RegertMoveCardToOtherStack(*step);
  hand.ClearAllHintsData();
  HintNodeClear();
  hand.m_dHintIntervalTime = 0;
  hand.AddMoveNum();
  // The step belongs to the hand's own record and is read by the card layer above, so it is
  // removed last. Removing it first would leave the move working from a record that is gone.
  hand.RemoveRegertLastCardStack();
}

void GameLayer::AutoWinItemAcotin() {
  if (IsBusy() || !m_pGameData->CheckTabelAllCardFace()) return;
  if (m_bIShowBottomLayer) SlideBottomLayer(false);
  // From here on UpdateBottomLayer refuses, so a tap on the table cannot bring the bar back during
  // the finish.
  m_pGameData->m_bAutoWin = true;
  m_pGameData->checkAutoWin();
  m_pAutoWin->SetActive(false);
}

void GameLayer::GameLayerAutoWinDelegate() {
  // With quick collection off, the finish waits for a press of the button. Either way it passes
  // the same checks.
  if (UserData::Instance().GetQuickCollection()) AutoWinItemAcotin();
}

void GameLayer::UpdateBottomLayer() {
  // A tap during a slide is ignored, so the bar reaches its place before it can be turned round.
  if (!bottomSeq.IsActive() && !m_pGameData->m_bAutoWin && !IsOver()) SlideBottomLayer(!m_bIShowBottomLayer);
}

void GameLayer::SlideBottomLayer(bool show) {
  // Set at the start of the slide and not at its end, so the buttons of a bar that is fading out
  // stop acting at once.
  m_bIShowBottomLayer = show;
  // A hidden bar was deactivated by its last slide and has to be active again to be seen coming
  // in.
  m_pBottomLayer->SetActive(true);
  const Vec2 place = (show ? m_pBottomLayerPos1 : m_pBottomLayerPos2)->LocalPosition();
  // The win and the automatic finish can ask for a slide while another runs. The old one would
  // pull the bar to the other place and set its active state by the old value of show.
  bottomSeq.Kill();
  bottomSeq = Sequence(*this)
                  .Append(MoveTo(m_pBottomLayer, place, kSlideSeconds))
                  .Join(FadeTo(m_pBottomLayer, show ? 1 : 0, kSlideSeconds))
                  .Then([this, show] { m_pBottomLayer->SetActive(show); });
}

// The clock stops only once the popup is there, as a request may be refused.
void GameLayer::ShowPausingLayer(ELayerName name) {
  LayerManagement::Instance().ShowLayer(name, *this, [this](const VHLayer* popup) {
    if (popup) m_pGameData->m_bPauseTime = true;
  });
}

// However they are asked for, the rules count as seen once they have come up.
void GameLayer::ShowHowToPlayLayer() { UserData::Instance().OwedRules().Show(*this); }

void GameLayer::ShowNoMovesLayer() { ShowPausingLayer(ELayerName::NoMovesLayer); }

void GameLayer::GameLayerCheckNoNovesDelegate() {
  GameData& hand = *m_pGameData;
  // A count above 1 means that a popup already lies over the game screen.
  if (LayerManagement::Instance().GetLayerCount() > 1 || IsOver() || IsAllCollected(hand)) return;
  if (hand.CheckHintCard()) return;
  hand.m_dHintIntervalTime = 0;
  // The first dead end that the table finds after the magic stick is not worth another offer of it; a press
  // of a button always is.
  if (!std::exchange(m_pGameData->m_bUseMagicStick, false)) ShowNoMovesLayer();
}

void GameLayer::LayerDismissDelegate(ELayerName) {
  // Closing the upper of two popups takes the count from 3 to 2, and the clock stays stopped.
  if (LayerManagement::Instance().GetLayerCount() == 1) m_pGameData->m_bPauseTime = false;
}

void GameLayer::DissmisOtherLayer() const {
  if (LayerManagement::Instance().GetLayerCount() <= 1) return;
  for (const Node* screen : Scene::Inst().FindWithTag(kLayerTag)) {
    if (screen != &GetNode()) screen->Get<VHLayer>()->LayerDismiss();
  }
}
