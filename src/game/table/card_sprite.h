#pragma once

#include <optional>

#include "engine/motion/tween.h"
#include "engine/scene/pointer.h"
#include "game/rules/card_data.h"
#include "game/table/card_picture.h"

class CardLayer;
class GameData;

// One card of the table. A move is made in the hand first and whole; the sprite then flies to wherever its
// card belongs, and asks anew each frame. So no haste can leave a sprite and its card in different places.
class CardSprite : public CardPicture, public PressHandler, public DragHandler {
 public:
  static constexpr char kTemplate[] = "Prefabs/CardSprite";

  enum class Flight {
    kNone,
    // These three make no move.
    kDeckMove,  // along the waste's fan, or into the stock
    kMoveBack,  // after a refused drop
    kHeld,      // a tween of the magic stick has the card
    // These are moves, and score.
    kMove,
    kUndo,
    kMagic,
    kCollect,
    kAutoFinish,
  };

  // card_sprite.cpp

  void Init(CardData& pCardData, GameData& pGameData, CardLayer& table);
  void MeUpdate();
  // Keeps to the resting place, on a card that may itself be moving.
  void FollowLastCardMove(Vec2 position, bool isMove, float moveEulerAngles);
  void ShowCardShake();
  // Leaves the card to this timeline, which ends by starting or ending a flight.
  void Hold(const Tween& timeline);
  // Ends whatever the card was doing, and shows the side that lies up.
  void Stop();
  void SetLifted(bool lifted);

  Vec2 Position() const;
  bool IsLifted() const { return lifted_; }
  bool IsBusy() const;
  // The cards on it go where it goes.
  bool CarriesCards() const;

  // card_sprite_flight.cpp

  void StartFlight(Flight flight);
  void CheckDiscardCardPos() { StartFlight(Flight::kDeckMove); }
  void CardMoveEnd();
  // Makes the move that the rules choose for this card, if there is one, and starts its flight.
  bool CommitMove();

  // With the pair (a, b), a flight covers 1 / (a - b * frame) of what is left of its way each frame.
  float m_fParamete1 = 150, m_fParamete2 = 100;  // an ordinary flight, and a flight back
  float m_fParamete3 = 150, m_fParamete4 = 100;  // to the stock
  float m_fParamete5 = 150, m_fParamete6 = 100;  // to the waste
  float m_fParamete7 = 150, m_fParamete8 = 100;  // the automatic finish
  float m_fMaxMovePer = 0;                       // the smallest step of a flight, as a share of its length
  float m_fUpdateEulerAngles = 2.6f;             // turn a frame
  float m_fUpdateEulerAngles_Dec = 5.2f;         // the same in the stock and the waste
  float m_fMoveEulerAngles = 0.4737f;            // degrees of tilt a frame
  float m_fMoveMaxEulerAngles = 4.5f;
  int m_nMoveStartEulerAngles = 5;  // the first frame that tilts
  float m_fIntervalTime = 0.13f;    // between two taps that count

  bool m_bIsCardDealEnd = false;               // until then it takes no input and is not stepped
  bool m_bUsePropMagicStick_showFace = false;  // may turn while held

 private:
  // card_sprite.cpp
  void OnEnable() override;
  void OnDisable() override;
  void Rest();
  void UpdateCardEulerAngles();
  void CheckCardChangeEnd();              // reports when the card sets off, and when it has come to rest
  bool CheckNeedCardTargetAngle() const;  // it has yet to turn

  // card_sprite_flight.cpp
  void StartFlaggedFlight();
  void CardMove();
  void RunFrameTriggers();
  void Tilt();
  void CheckScoreChange();
  void PlayCollectEffects();
  void OfferAutoFinish() const;
  void CheckNoMoves() const;
  float FlightSpeed() const;
  bool IsMoveFlight() const { return flight_ >= Flight::kMove; }

  // card_sprite_input.cpp
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool IsPlayable() const;
  bool AcceptTap();
  void RefuseTap();

  GameData* m_pGameData = nullptr;  // the card layer keeps it alive
  Ref<CardLayer> table_;

  Flight flight_ = Flight::kNone;
  int m_nFps = 0;  // frames into the flight
  float m_fMinMoveLength = 0;
  std::optional<CardData> unscored_;  // the card as its last move left it, until that move has scored

  bool bIsDragging = false;
  Vec2 m_eIntervalPos;               // from the card to the finger
  std::optional<double> m_fCurTime;  // of the last tap that counted
  bool m_bIsFollowLastCardMove = false;

  // What the card layer was last told.
  bool bIsCardMoving = false;
  bool lifted_ = false;
  PileId ordered_pile_ = piles::kNone;
  int ordered_row_ = 0;

  Tween pSeq;  // the shake
  Tween hold_;
};
