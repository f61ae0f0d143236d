/*
 * Gives save tests direct access to the stored files and to hands that carry undo steps. PutJson
 * enciphers text with the store's key and passes it to PutFile, so a test can plant contents where
 * the store will look for them, and FileOf reads the raw bytes back, with "" for a missing file.
 * KeepNewHand deals level 1, follows hints and gives the hand to the player, whose next save
 * includes it.
 */
#pragma once

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "frame/player/player_fixture.h"
#include "frame/save/encryption_tool.h"
#include "frame/save/vh_save_data.h"
#include "game/deals/deal_tables.h"
#include "game/rules/game_data.h"

class SaveTest : public PlayerTest {
 protected:
  static VHSaveData& Store() { return VHSaveData::Inst(); }
  static std::string FileOf(VHSaveDataType type) {
    return files::Read(VHSaveData::PathOf(type)).value_or("");
  }
  static void PutFile(VHSaveDataType type, std::string_view contents) {
    ASSERT_TRUE(files::Write(VHSaveData::PathOf(type), contents));
  }
  static void PutJson(VHSaveDataType type, std::string_view json) {
    PutFile(type, EncryptionTool::EncryptString(json, Store().key));
  }

  // Follows the hints.
  static void Play(GameData& hand, int moves) {
    for (; moves > 0 && hand.CheckHintCard(); --moves) {
      CardData* card = hand.m_pHintList.empty() ? nullptr : hand.m_pHintList.front().get();
      const bool moved = hand.CheckHintCardIsThis(card) && hand.MoveCardData(card);
      // Tried in turn: the hinted card, the top card of the stock, then a redeal.
      if (!moved && !hand.CheckMoveDeckCard(hand.Top(piles::kStock))) hand.Redeal();
      for (int index = 1; index <= kCardsInDeck; ++index) hand.FindCard(index)->EndFlight();
      hand.ClearAllHintsData();
      hand.AddMoveNum();
    }
  }
  static void UndoAll(GameData& hand) {
    for (; !hand.IsEmptyRegertCardStack(); hand.RemoveRegertLastCardStack()) {
      hand.TakeBack(*hand.GetLastRegertCardStack());
    }
  }
  static GameData& KeepNewHand(int moves) {
    const auto hand = std::make_shared<GameData>();
    hand->InitData(/*isChallenge=*/false, /*is3CardPattern=*/false);
    hand->Deal(Draw1Cfg::GetLevelCfgOfId(1));
    Play(*hand, moves);
    Player().SetGaData(hand);
    // The local pointer ends here, so the reference relies on the player holding the hand.
    return *hand;
  }

  LogCapture log;
};
