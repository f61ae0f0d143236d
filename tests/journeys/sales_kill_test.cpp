// Kills the game at spread moments while it sells, doubles and pays out, and then starts it once: every sale
// is granted exactly once and the gold is exact. CI runs a few rounds; for a long run:
//
//   SOLITAIRE_KILL_ROUNDS=600 build-san/solitaire-tests --gtest_filter='SalesKill*'

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>

#include "engine/platform/files.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/layers/layer_name.h"
#include "frame/player/user_data.h"
#include "home/bonus/daily_bonus_manager.h"
#include "sandbox/online/database.h"
#include "services/store/products.h"
#include "support/journey.h"

namespace {

constexpr int kCiRounds = 24;
constexpr int kLongestLifeMicroseconds = 700'000;

enum class Event { kPinata, kMerge, kDig };

int Rounds() {
  const char* rounds = std::getenv("SOLITAIRE_KILL_ROUNDS");
  return rounds ? std::atoi(rounds) : kCiRounds;
}

// What the player gets in gold for a sale that is granted.
int GoldOf(std::string_view product_id) {
  for (const OneAndOneGiftCfg& gift : products::kOneAndOneGifts) {
    if (product_id == gift.m_nIAPID) return gift.m_nGoldNum1;
  }
  return products::Find(product_id)->m_pGoldNum;
}

class SalesKill : public Journey {
 protected:
  static UserData& Player() { return UserData::Instance(); }

  // The event of this life runs, and nothing else pops up by itself.
  static void Prepare(Event event) {
    DailyBonusManager::Inst().m_pDailyBonusData.m_nOpenLevel = 1000;
    DailyBonusManager::Inst().m_pDailyBonusData.m_pLastLoginDate = DateTime::Today().AddDays(400);
    ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex =
        event == Event::kPinata  ? EActivityLoopType::EPinata
        : event == Event::kMerge ? EActivityLoopType::MergeCinderella
                                 : EActivityLoopType::ETreasureDig;
    if (event == Event::kPinata && !ActivityPinataManager::Inst().IsActivityOpen()) {
      ActivityPinataManager::Inst().StartNewActivity();
      ActivityPinataManager::Inst().SetFirstShow();
      ActivityPinataManager::Inst().SetHelpShow();
    }
    if (event == Event::kMerge && !MergeData::IsActivityOpen()) MergeData::StartNewActivity();
    if (event == Event::kDig && !ActivityTreasureDigMananger::Inst().IsActivityOpen())
      ActivityTreasureDigMananger::Inst().StartNewActivity();
  }

  void BuyShopPack(std::string_view button, ELayerName screen) {
    GoHome();
    Open(screen);
    Buy(button);
    CollectReward();
  }

  void BuyEventPack(Event event) {
    GoHome();
    if (event == Event::kPinata)
      return BuyShopPack("ActivityPinataGiftLayer/m_pBuyBtn", ELayerName::ActivityPinataGiftLayer);
    if (event == Event::kMerge) {
      MergeData::Instance().SetIsBuyOneAndOne(false);  // as in the next window
      Open(ELayerName::OneAndOneLayer);
      Buy("OneAndOneLayer/m_pBtn_Pay");
      WaitFor("PurchaseSuccessLayer");
      Tap("PurchaseSuccessLayer/m_pBtn_Close");
      return;
    }
    // Back in its last day, not extended yet.
    ActivityTreasureDiggingData& dig = *ActivityTreasureDigMananger::Inst().m_pActivityData;
    dig.m_bIsDelay = false;
    dig.m_pEndTime = DateTime::Now().AddSeconds(-3600);
    dig.m_pDelayEndTime = DateTime::Now().AddSeconds(23 * 3600);
    Open(ELayerName::ActivityTreasureDigDelayTimeLayer);
    Buy("ActivityTreasureDigDelayTimeLayer/m_pBuyBtn");
  }

  void WinAndDouble() {
    GoHome();
    Tap("HomeLayer/m_pStartBtn");
    WaitAtTable();
    WinQuickly();
    Wait(3.5);
    Tap("GameOverLayer/m_pBtnAd");  // the first doubling is free
    WaitAtHome();
  }

  // A life of the game, which never ends by itself.
  [[noreturn]] void LiveUntilKilled(Event event) {
    alarm(60);  // never outlive a test that died
    std::freopen("/dev/null", "w", stderr);
    try {
      StartAtHome([event] { Prepare(event); });
      for (;;) {
        BuyShopPack("ShoppingLayer/Item1/m_pBuyBtn", ELayerName::ShoppingLayer);
        BuyEventPack(event);
        if (Player().GetAllWinNum() == 0) WinAndDouble();
        if (!Player().GetADIsRemoved()) BuyShopPack("RemoveADLayer/m_pBtnYes", ELayerName::RemoveADLayer);
      }
    } catch (const std::exception& error) {
      files::Write(folder.PathOf("life.txt"), error.what());
    }
    _exit(3);
  }

  // Forks a life and kills it after that long.
  void KillALife(Event event, int microseconds) {
    const pid_t life = fork();
    ASSERT_GE(life, 0);
    if (life == 0) LiveUntilKilled(event);
    usleep(microseconds);
    kill(life, SIGKILL);
    int status = 0;
    waitpid(life, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "a life ended by itself: "
                                     << files::Read(folder.PathOf("life.txt")).value_or("");
  }

  // Home, with every payout that the start brought collected.
  void StartOnceMore() {
    StartAtHome();
    for (int screen = 0; screen < 10; ++screen) {
      Wait(2);
      if (IsShowing("CommonRewardLayer")) {
        CollectReward();
      } else if (IsShowing("PurchaseSuccessLayer")) {
        Tap("PurchaseSuccessLayer/m_pBtn_Close");
      } else {
        break;
      }
    }
    GoHome();
    Quit();
  }
};

TEST_F(SalesKill, EverySaleIsGrantedOnceAndTheGoldIsExact) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> moment(0, kLongestLifeMicroseconds);
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    ASSERT_NO_FATAL_FAILURE(KillALife(static_cast<Event>(round % 3), moment(random))) << round;
  }
  StartOnceMore();

  sandbox::Database& ledger = sandbox::Database::Inst();
  EXPECT_TRUE(ledger.Run("SELECT id FROM purchases WHERE NOT completed")->empty());
  const auto granted =
      ledger.Run("SELECT product FROM purchases WHERE id NOT IN (SELECT purchase FROM refunds) ORDER BY id");
  int sold_gold = 0;
  bool removes_ads = false;
  for (const auto& sale : *granted) {
    sold_gold += GoldOf(sale[0]);
    removes_ads |= sale[0] == products::kRemoveAds.m_Id;
  }
  const SolitaireMainData& main = *Player().m_pSolitaireMainData;
  const int won_gold = 40 * Player().GetAllWinNum() + (main.m_bDidShowGameOverDoubleClick ? 40 : 0);
  EXPECT_EQ(Player().GetGoldNum() + Player().GetGoldChangeNum(), sold_gold + won_gold);
  EXPECT_EQ(Player().GetADIsRemoved(), removes_ads);
  EXPECT_LE(Player().GetAllWinNum(), 1);

  const size_t refunded = ledger.Run("SELECT purchase FROM refunds")->size();
  std::printf("%d kills: %zu sales, %zu refunded, %d gold sold, %d gold won\n", rounds,
              granted->size() + refunded, refunded, sold_gold, won_gold);
}

}  // namespace
