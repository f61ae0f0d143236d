/*
 * Keeps a sprite for each card of the hand and makes the table follow the piles in GameData, which
 * alone decide where a card belongs. Init has to come first, because it hands over the hand that
 * the rest reads unchecked. After that MeUpdate drives each frame: it lists the sprites pile by
 * pile, steps them, hides the deeply covered ones and then asks whether the game is over. Sprites
 * report their moves through events, and these also fill and empty the set that IsAtRest looks at.
 */
#include "game/table/card_layer.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/assets/ui_object_pool.h"
#include "frame/events/event_manager.h"
#include "frame/sound/audio_manager.h"
#include "game/deals/level_cfg_helper.h"
#include "game/rules/game_data.h"
#include "game/rules/scoring.h"
#include "game/table/card_sprite.h"

void CardLayer::OnEnable() {
  using namespace VHEventType;
  EventManager::Register(GameCheckNextCardsShake, *this, &CardLayer::CheckNextCardsShake);
  EventManager::Register(GameSetCardSibling, *this, &CardLayer::SetCardSiblingDelegate);
  EventManager::Register(GameCheckAllCardMove, *this, &CardLayer::CheckAllCardMove);
  EventManager::Register(GameStopCardMove, *this, &CardLayer::RemoveCardMoveIndex);
  EventManager::Register(OnLeftHandModeChange, *this, &CardLayer::ChcktLeftHanded);
  m_pBtn_DeckStack->on_click.Add(*this, [this] { DeckStackItem(); });
}

void CardLayer::OnDisable() {
  EventManager::UnRegisterAll(*this);
  if (m_pBtn_DeckStack) m_pBtn_DeckStack->on_click.Remove(*this);
}

void CardLayer::Init(std::shared_ptr<GameData> pGameData, bool isNewGame) {
  // Before the new hand comes in, since AddCardSprite overwrites a slot without giving the sprite
  // in it back to the pool.
  RemoveAllCard();
  m_pGameData = std::move(pGameData);
  // Both ways of laying out cards below read the places that this sets, the waste's fan among
  // them.
  ChcktLeftHanded();
  if (!isNewGame) {
    RecoverOldCardLayer();
    return ShowHowToPlayOnce();  // a first hand left during its deal has not shown them yet
  }
  const std::string_view deal = LevelCfgHelper::Instance().GetLevelCfgOfId(m_pGameData->m_nLevelId);
  if (m_pGameData->Deal(deal)) ShowAllCardDealAction();
}

void CardLayer::RemoveAllCard() {
  // Otherwise the rule page that a deal schedules for its end could still open over the next hand.
  KillTweens(kCardAnimationId);
  // The array is emptied before the first node goes back, so a lookup made meanwhile finds null
  // and no returned sprite.
  for (const Ref<CardSprite>& sprite : std::exchange(m_pAllCardSprite, {})) {
    if (sprite) UIObjectPool::Inst().ReturnItemToPool(sprite->GetNode());
  }
  m_pAllMovingCardIndexList.clear();
}

CardSprite& CardLayer::AddCardSprite(CardData& card) {
  Node* node = UIObjectPool::Inst().GetObjectItemFormPool(ELayerName::GameLayer, CardSprite::kTemplate,
                                                          *m_pCardSpriteNode);
  auto& sprite = *node->Get<CardSprite>();
  m_pAllCardSprite[card.getCardIndex()] = sprite;
  sprite.Init(card, *m_pGameData, *this);
  sprite.SetLifted(false);
  return sprite;
}

void CardLayer::RecoverOldCardLayer() {
  // A hand left during its deal was kept locked, and no stock card will land here to unlock it.
  m_pGameData->m_bIsLock = false;
  for (const PileId pile : piles::kAll) {
    for (const auto& card : m_pGameData->Pile(pile).m_pCardsArray) {
      // The hand was left before this card's flight had scored.
      if (card->m_bCardMoving && card->m_eCardTargetStackIndex == pile) {
        // Has to come before CardMoveEnd, which ends the flight that the test above looks for.
        m_pGameData->ScoreMove(*card, card->m_bRegret);
      }
      CardSprite& sprite = AddCardSprite(*card);
      sprite.CardMoveEnd();
      // No deal runs for a kept hand, so nothing else would set this.
      sprite.m_bIsCardDealEnd = true;
      sprite.GetNode().SetWorldPosition(GetRestingPos(*card));
    }
  }
}

// From the bottom of each pile up, so that a card never lags behind the one that carries it.
void CardLayer::AddCardSpriteToArray() {
  m_pArray.clear();
  for (const PileId pile : piles::kAll) {
    for (const auto& card : m_pGameData->Pile(pile).m_pCardsArray) {
      m_pArray.push_back(GetCardSprite(card.get()));
    }
  }
}

void CardLayer::MeUpdate() {
  AddCardSpriteToArray();
  for (CardSprite* sprite : m_pArray) sprite->MeUpdate();
  // After the steps, so that a card which has just landed or taken off is judged by its state in
  // this frame.
  HideBuriedCards();
  if (m_pGameData->CheckGameOver()) EventManager::Dispatch(VHEventType::GameOver);
}

// The shadows of a whole stack would add up to a black rim.
void CardLayer::HideBuriedCards() const {
  // Counted from the top of each pile down. In a resting stock of 24 the top three cards get
  // covers 1 to 3 and stay visible, and the other 21 are hidden. In the waste the two fanned cards
  // are not counted, so the third to fifth stay and the sixth is the first to go. A busy card is
  // not counted either, so it hides nothing beneath it.
  constexpr int kCardsDrawn = 3;
  const CardData* above = nullptr;
  int cover = 0;
  for (auto sprite = m_pArray.rbegin(); sprite != m_pArray.rend(); ++sprite) {
    const CardData* card = (*sprite)->Card();
    const PileId pile = card->m_eCardStackIndex;
    // The list holds one pile after another, so a change of pile between neighbours means the top
    // of the next pile.
    if (!above || above->m_eCardStackIndex != pile) cover = 0;
    // The top two of the waste are fanned out, and cover nothing.
    const bool is_stacked =
        !piles::IsColumn(pile) && !(*sprite)->IsBusy() && m_pGameData->ChcekIsDiscardStackAndXCard(card) <= 0;
    (*sprite)->SetBuried(is_stacked && ++cover > kCardsDrawn);
    above = card;
  }
}

CardSprite* CardLayer::GetCardSprite(int cardIndex) const {
  // Card indices start at 1; slot 0 stays empty, and any index outside the deck gives null.
  return cardIndex > 0 && cardIndex <= kCardsInDeck ? m_pAllCardSprite[cardIndex].Get() : nullptr;
}

CardSprite* CardLayer::GetCardSprite(const CardData* card) const {
  return card ? GetCardSprite(card->getCardIndex()) : nullptr;
}

bool CardLayer::CheckCardQuick() const {
  return std::ranges::any_of(m_pAllCardSprite,
                             [](const auto& each) { return each && each->Card()->m_bIsQuick; });
}

bool CardLayer::IsAtRest() const {
  return m_pAllMovingCardIndexList.empty() &&
         std::ranges::none_of(m_pAllCardSprite, [](const auto& each) { return each && each->IsBusy(); });
}

void CardLayer::CheckCardFollowMove(CardSprite& sprite) const {
  // Only a lifted carrier passes on its rotation; in all other cases the card gets its own resting
  // place and the angle 0.
  const CardSprite* carrier = CarrierOf(*sprite.Card());
  const bool is_carried = carrier && carrier->IsLifted();
  sprite.FollowLastCardMove(GetRestingPos(*sprite.Card()), is_carried,
                            is_carried ? carrier->GetNode().Rotation() : 0);
}

void CardLayer::BringForward(Node& group) const {
  // The higher of the two groups' own indices is enough: with the stock at 3 and the waste at 4,
  // the stock goes to 4. Going further up could put the group over nodes that lie above both.
  group.SetSiblingIndex(std::max(m_pDeckNode->SiblingIndex(), m_pDisNode->SiblingIndex()));
}

void CardLayer::FlyDrawnCards() const {
  BringForward(*m_pDisNode);
  // Reads the newest undo step, so the draw must have been recorded before this is called.
  for (const RegretCardData& drawn : m_pGameData->GetLastRegertCardStack()->m_pCardsArray) {
    GetCardSprite(drawn.m_nCardIndex)->CheckDiscardCardPos();
  }
}

void CardLayer::SetCardSiblingDelegate(CardSprite& sprite, bool isMove) const {
  const CardData* card = sprite.Card();
  const PileId pile = card->m_eCardStackIndex;
  Node& node = sprite.GetNode();
  if (isMove || piles::IsStockOrWaste(pile)) {
    const Node& group = isMove ? *m_pSiblingNode : pile == piles::kStock ? *m_pDeckNode : *m_pDisNode;
    return node.SetParent(group.Child(std::min(card->m_nLine, kRows - 1)), Node::Keep::LocalValues);
  }

  node.SetParent(*m_pCardSpriteNode, Node::Keep::LocalValues);
  // Last place first, to take the node out of the count. Were it at 2 with the card below at 5,
  // leaving 2 would shift that card to 4, and index 6 would be one too high.
  node.SetAsLastSibling();
  // Just above the nearest card of its pile that is not in the air.
  while ((card = m_pGameData->CardBelow(card))) {
    const CardSprite* below = GetCardSprite(card);
    if (below && m_pCardSpriteNode == below->GetNode().Parent()) {
      return node.SetSiblingIndex(below->GetNode().SiblingIndex() + 1);
    }
  }
  // No card of the pile rests below this one, so it goes under all the resting cards.
  node.SetAsFirstSibling();
}

void CardLayer::CheckNextCardsShake(const CardData& card) const {
  if (!piles::IsColumn(card.m_eCardStackIndex)) return;
  for (const auto& each : m_pGameData->Pile(card.m_eCardStackIndex).RunFrom(&card)) {
    // The given card itself is left out; only the cards lying on it are shaken here.
    if (each.get() != &card) GetCardSprite(each.get())->ShowCardShake();
  }
}

void CardLayer::DeckStackItem() {
  GameData& hand = *m_pGameData;
  if (hand.m_bAutoWin || hand.m_bIsLock || hand.m_bUsePropMagicStick || hand.Top(piles::kStock)) return;
  hand.AddSmartScore(scoring::kRedealIQ);
  AudioManager::Instance().PlaySound(sound::kCardOpen);
  DeckStackItemAction();
}

void CardLayer::DeckStackItemAction() {
  GameData& hand = *m_pGameData;
  // The cards are in the stock again once this succeeds, which is why the loop walks the stock and
  // not the waste.
  if (!hand.Redeal()) return;
  for (const auto& card : hand.Pile(piles::kStock).m_pCardsArray) {
    card->EndFlight();
    GetCardSprite(card.get())->CheckDiscardCardPos();
  }
  // A whole redeal is one move, however many cards went back.
  hand.AddMoveNum();
}
