/*
 * Common ground for the tests that play at the table: tap targets, switches for the player's
 * settings, and the way from the home screen to a table at rest. The rules keep the hand in
 * GameData while the screen shows it in card sprites, and ExpectTableShowsHand compares the two.
 * It must be called once the table has settled, since a moving or lifted card fails it.
 */
#pragma once

#include <gmock/gmock.h>

#include "drive/table.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/node.h"
#include "frame/player/user_data.h"
#include "game/rules/game_data.h"
#include "game/table/card_layer.h"
#include "game/table/card_sprite.h"
#include "support/journey.h"

class TableJourney : public Journey {
 protected:
  static constexpr char kUndo[] = "GameLayer/m_pUndo";
  static constexpr char kHint[] = "GameLayer/m_pHint";
  static constexpr char kWand[] = "GameLayer/m_pBtn_MagicStick";
  static constexpr char kStock[] = "pile:11";

  static UserData& Player() { return UserData::Instance(); }
  static void WithoutAutoCollect() { Player().SetQuickCollection(false); }
  static void InDrawThree() {
    Player().Set3CardPattern(true);
    Player().ResetDrawType();
  }
  static std::vector<std::string> Pile(int pile) { return PilesOf(CurrentHand())[pile]; }

  void TapAndSettle(std::string_view target) {
    Tap(target);
    WaitAtTable();
  }

  // Serves for a new hand and for a saved one after a restart, as both are reached by the same
  // button.
  void StartFromHome() {
    WaitAtHome();
    TapAndSettle("HomeLayer/m_pStartBtn");
  }

  // Every sprite lies where the hand says, the right side up, and over the card below it.
  static void ExpectTableShowsHand() {
    const GameData& hand = CurrentHand();
    // An ASSERT leaves only this function; a caller that must stop as well has to check for the
    // failure itself.
    ASSERT_TRUE(hand.IsLawful());
    // Card indexes begin at 1.
    for (int index = 1; index <= kCardsInDeck; ++index) {
      SCOPED_TRACE(CardTarget(index));
      const CardData& card = *hand.FindCard(index);
      const CardSprite& sprite = *CurrentTable().GetCardSprite(index);
      ASSERT_EQ(sprite.Card(), &card);
      const Node& node = sprite.GetNode();
      ASSERT_LT(Distance(sprite.Position(), CurrentTable().GetCardPosOfCardData(card)), 0.001);
      ASSERT_EQ(sprite.ShowsFace(), card.m_bIsShowFace);
      ASSERT_TRUE(node.Opacity() == 1 && node.Scale() == Vec2(1, 1) && node.Rotation() == 0);
      ASSERT_FALSE(card.m_bCardMoving || sprite.IsLifted());
      // A card with others on it may be covered at its middle, so only the last of a pile has to
      // be the one hit there.
      if (!hand.CheckIsLastCard(&card)) continue;
      ASSERT_EQ(HitTest(node.CanvasPosition()), &node);
    }
  }
};
