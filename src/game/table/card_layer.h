#pragma once

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "game/rules/card_data.h"

class Button;
class CardSprite;
class GameData;
class Template;
struct RegretCardData;
struct RegretStackData;

// The table: the 52 sprites of a hand, where each belongs and which covers which. Positions are world units.
class CardLayer : public Component {
 public:
  static constexpr int kSlots = 7;
  static constexpr int kRows = 24;  // of the longest pile, the stock
  static constexpr char kCardAnimationId[] = "CardAnimation";

  // card_layer.cpp

  // Deals a new hand, whose piles are still empty, or lays a kept one out as it was left.
  void Init(std::shared_ptr<GameData> pGameData, bool isNewGame);
  void RemoveAllCard();
  void MeUpdate();

  CardSprite* GetCardSprite(int cardIndex) const;
  CardSprite* GetCardSprite(const CardData* card) const;
  bool CheckCardQuick() const;  // auto-collect has a card under way
  bool IsAtRest() const;
  // Puts a card that does not move by itself on its place, along with the card that it lies on.
  void CheckCardFollowMove(CardSprite& sprite) const;
  void FlyDrawnCards() const;

  // card_layer_places.cpp

  static bool IsSamePlace(Vec2 a, Vec2 b);
  Vec2 GetStackPosOfIndex(PileId pile) const;
  Vec2 GetLastCardPosOfStackIndex(PileId pile) const;         // where the pile's next card will lie
  Vec2 GetCardPosOfCardData(const CardData& card) const;      // once all is at rest
  Vec2 GetLastCardPosOfCardData(const CardData& card) const;  // on the card below, wherever that is now
  Vec2 GetDisTargetPosOfIndex(const CardData& card) const;    // in the waste's fan
  Vec2 GetRestingPos(const CardData& card) const;
  bool IsInPlace(const CardSprite& sprite) const;
  // The test of a drop; it makes the pile under the card the card's target.
  bool CheckCanMoveThisLine(const CardSprite& sprite) const;

  // card_layer_undo.cpp

  void RegertMoveCardToOtherStack(const RegretStackData& step);
  void UsePropMagicStick(const RegretCardData& move);

  // celebration_animation.cpp. Both give the seconds that they take.

  float ShowCelebrationAnimation();
  float HiddeAllCard();

  Ref<Node> slots;                                 // holds the piles' places and frames
  std::array<Ref<Node>, kSlots> m_pPosSuitStack;   // the top row, left to right
  std::array<Ref<Node>, kSlots> m_pPosTableStack;  // the first card of each column
  Ref<Node> m_eSuitDemarcationPos;                 // above it a drop is meant for a foundation
  std::array<Ref<Node>, 4> m_pSuitStack;           // the foundations' frames
  std::array<Ref<Node>, 3> m_pDiscard;             // the waste's top card, the second, all others
  Ref<Button> m_pBtn_DeckStack;
  Ref<Node> m_pCardDealPos;
  Ref<Node> m_pPos;  // the centre of the celebration

  // The cards' parents, which settle the drawing order. A group has a child for each row.
  Ref<Node> m_pCardSpriteNode;  // resting in a column or on a foundation
  Ref<Node> m_pDeckNode;        // group: the stock
  Ref<Node> m_pDisNode;         // group: the waste
  Ref<Node> m_pSiblingNode;     // group: in the air

  float m_fCardSizeWidth = 0.52f;  // how far to either side of a pile a drop may land
  float m_fCardSizeHeight = 1.56f;
  float m_fFaceCardY = 0;    // how much of a face-up card shows in a column
  float m_fFaceBgCardY = 0;  // and of a face-down one

 private:
  // card_layer.cpp
  void OnEnable() override;
  void OnDisable() override;
  CardSprite& AddCardSprite(CardData& card);
  void RecoverOldCardLayer();
  void AddCardSpriteToArray();
  void HideBuriedCards() const;
  void BringForward(Node& group) const;  // the stock or the waste, over the other
  void SetCardSiblingDelegate(CardSprite& sprite, bool isMove) const;
  void CheckNextCardsShake(const CardData& card) const;
  void CheckAllCardMove(int cardIndex) { m_pAllMovingCardIndexList.insert(cardIndex); }
  void RemoveCardMoveIndex(int cardIndex) { m_pAllMovingCardIndexList.erase(cardIndex); }
  void DeckStackItem();
  void DeckStackItemAction();

  // card_layer_places.cpp
  void ChcktLeftHanded() const;
  const CardSprite* CarrierOf(const CardData& card) const;
  float StepAfter(const CardData& card) const { return card.m_bIsShowFace ? m_fFaceCardY : m_fFaceBgCardY; }

  // card_layer_deal.cpp
  void ShowAllCardDealAction();
  void ShowACardDealAction(CardData& card, float start);
  void EndStockCardDeal(CardSprite& sprite);
  static void ShowHowToPlayOnce();

  // card_layer_undo.cpp
  void ShowCardUsePropMagicAction(CardSprite& sprite, bool isBefore, PileId source) const;

  std::shared_ptr<GameData> m_pGameData;
  std::array<Ref<CardSprite>, kCardsInDeck + 1> m_pAllCardSprite;  // by card index
  std::vector<CardSprite*> m_pArray;                               // in the order of this frame's steps
  std::set<int> m_pAllMovingCardIndexList;
  int m_nCardDealCardIndex = 0;  // the next column whose top card the deal turns up
  AssetHandle<Template> pCelebrationAnimationHandle;
};
