// Kills the game while it sells, doubles and pays out, and then starts it once: every sale is granted exactly
// once and the gold is exact. A life is cut at a spread moment, or at a fixed point that no speed of the
// machine moves: right after the first save of a grant, before the store has finished the sale, or between
// the save sets of a quit that comes during a payout or a won hand's celebration. CI runs a few rounds; for a
// long run:
//
//   SOLITAIRE_KILL_ROUNDS=600 build-san/solitaire-tests --gtest_filter='SalesKill*'

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>

#include "drive/table.h"
#include "engine/platform/files.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/layers/layer_name.h"
#include "frame/player/user_data.h"
#include "frame/save/vh_save_data.h"
#include "home/bonus/daily_bonus_manager.h"
#include "sandbox/online/database.h"
#include "services/store/products.h"
#include "support/journey.h"

namespace {

constexpr int kCiRounds = 24;
constexpr int kLongestLifeMicroseconds = 700'000;  // after it first sees home

enum class Event { kPinata, kMerge, kDig };

// Where a life is cut short.
enum class Cut {
  kInAQuit,         // between the first save set of a quit and the next, during its win or its n-th payout
  kAtAMoment,       // at a spread moment
  kAfterAGrantSave  // right after the first save of its n-th grant
};

struct Plan {
  Event event;
  Cut cut;
  int nth;  // from 1
};

// Every event meets every cut. A quit comes first, while the one hand that is won in a run is still to come.
Plan PlanOf(int round) {
  return {static_cast<Event>(round % 3), static_cast<Cut>(round / 3 % 3), 1 + round / 9 % 3};
}

// What a life tells the test as it goes, one letter each.
namespace stage {
constexpr char kHome = 'h';
constexpr char kSale = 'S';  // a buy button tapped
constexpr char kSold = 's';  // and all of it paid out
constexpr char kWin = 'W';   // a hand dealt to be won
constexpr char kWon = 'w';   // and back home
constexpr char kKilledAtAGrant = 'G';
constexpr char kKilledInAQuit = 'Q';
}  // namespace stage

// What the test learned of the lives.
struct Tally {
  int lives = 0, at_grants = 0, in_quits = 0, sales_cut = 0, wins_cut = 0;
};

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

  void Mark(char stage) const {
    if (write(stages_, &stage, 1) != 1) _exit(4);
  }

  [[noreturn]] void Die(char stage) const {
    Mark(stage);
    raise(SIGKILL);
    _exit(5);
  }

  // At the first save made while the ledger holds a sale that the store has not finished: the store writes a
  // sale before it delivers it, and finishes it once the grant has returned.
  void KillAfterTheGrantSave(int nth) {
    VHSaveData::Inst().on_saved.Add(watcher_, [this, nth] {
      const auto owed = sandbox::Database::Inst().Run("SELECT max(id) FROM purchases WHERE NOT completed");
      const std::string sale = owed && !owed->empty() ? owed->front().front() : "";
      if (sale.empty() || sale == last_sale_) return;
      last_sale_ = sale;
      if (++grants_ == nth) Die(stage::kKilledAtAGrant);
    });
  }

  // A quit saves in several sets; the first is on the disk by now, the others are not.
  [[noreturn]] void QuitAndDieMidway() {
    VHSaveData::Inst().on_saved.Add(watcher_, [this] { Die(stage::kKilledInAQuit); });
    Quit();
    throw DriverError("the quit saved nothing");
  }

  void PayOut() {
    if (plan_.cut == Cut::kInAQuit && ++payouts_ == plan_.nth) QuitAndDieMidway();
  }

  void BuyShopPack(std::string_view button, ELayerName screen) {
    GoHome();
    Open(screen);
    Mark(stage::kSale);
    Buy(button);
    PayOut();
    CollectReward();
    Mark(stage::kSold);
  }

  void BuyEventPack(Event event) {
    GoHome();
    if (event == Event::kPinata) {
      // A full track takes no more sticks, and would refund the pack: a new party takes it.
      if (ActivityPinataManager::Inst().GetGiftStickNum() == 0)
        ActivityPinataManager::Inst().StartNewActivity();
      return BuyShopPack("ActivityPinataGiftLayer/m_pBuyBtn", ELayerName::ActivityPinataGiftLayer);
    }
    if (event == Event::kMerge) {
      MergeData::Instance().SetIsBuyOneAndOne(false);  // as in the next window
      Open(ELayerName::OneAndOneLayer);
      Mark(stage::kSale);
      Buy("OneAndOneLayer/m_pBtn_Pay");
      WaitFor("PurchaseSuccessLayer");
      PayOut();
      Tap("PurchaseSuccessLayer/m_pBtn_Close");
      WaitForGone("PurchaseSuccessLayer");
      return Mark(stage::kSold);
    }
    // Back in its last day, not extended yet.
    ActivityTreasureDiggingData& dig = *ActivityTreasureDigMananger::Inst().m_pActivityData;
    dig.m_bIsDelay = false;
    dig.m_pEndTime = DateTime::Now().AddSeconds(-3600);
    dig.m_pDelayEndTime = DateTime::Now().AddSeconds(23 * 3600);
    Open(ELayerName::ActivityTreasureDigDelayTimeLayer);
    Mark(stage::kSale);
    Buy("ActivityTreasureDigDelayTimeLayer/m_pBuyBtn");
    PayOut();
    Mark(stage::kSold);
  }

  void WinAndDouble() {
    GoHome();
    Mark(stage::kWin);
    Tap("HomeLayer/m_pStartBtn");
    WaitAtTable();
    WinQuickly();
    Wait(3.5);
    Tap("GameOverLayer/m_pBtnAd");  // the first doubling is free
    WaitAtHome();
    Mark(stage::kWon);
  }

  // Quits at a point of the celebration that each round moves on.
  [[noreturn]] void QuitInTheCelebration(int round) {
    GoHome();
    Mark(stage::kWin);
    Tap("HomeLayer/m_pStartBtn");
    WaitAtTable();
    LayTable(NearlyWon());
    PlayToWin();
    Wait(0.25 * (round % 24));
    QuitAndDieMidway();
  }

  // A life of the game, which never ends by itself.
  [[noreturn]] void LiveUntilKilled(int round, int stages) {
    alarm(60);  // never outlive a test that died
    std::freopen("/dev/null", "w", stderr);
    stages_ = stages;
    plan_ = PlanOf(round);
    try {
      StartAtHome([this] {
        Prepare(plan_.event);
        if (plan_.cut == Cut::kAfterAGrantSave) KillAfterTheGrantSave(plan_.nth);
      });
      Mark(stage::kHome);
      if (plan_.cut == Cut::kInAQuit && Player().GetAllWinNum() == 0) QuitInTheCelebration(round);
      for (;;) {
        BuyShopPack("ShoppingLayer/Item1/m_pBuyBtn", ELayerName::ShoppingLayer);
        BuyEventPack(plan_.event);
        if (Player().GetAllWinNum() == 0) WinAndDouble();
        if (!Player().GetADIsRemoved()) BuyShopPack("RemoveADLayer/m_pBtnYes", ELayerName::RemoveADLayer);
      }
    } catch (const std::exception& error) {
      files::Write(folder.PathOf("life.txt"), error.what());
    }
    _exit(3);
  }

  // Forks a life, cuts it short by its plan, and learns from its stages what the cut hit.
  void KillALife(int round, int microseconds, Tally& tally) {
    int stages[2];
    ASSERT_EQ(pipe(stages), 0);
    const pid_t life = fork();
    ASSERT_GE(life, 0);
    if (life == 0) {
      close(stages[0]);
      LiveUntilKilled(round, stages[1]);
    }
    close(stages[1]);
    std::string seen;
    char stage = 0;
    const bool at_a_moment = PlanOf(round).cut == Cut::kAtAMoment;
    while ((seen.empty() || !at_a_moment) && read(stages[0], &stage, 1) == 1) seen += stage;
    if (at_a_moment) {
      usleep(microseconds);
      kill(life, SIGKILL);
      while (read(stages[0], &stage, 1) == 1) seen += stage;
    }
    close(stages[0]);
    int status = 0;
    waitpid(life, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "a life ended by itself after " << seen << ": "
        << files::Read(folder.PathOf("life.txt")).value_or("");

    const auto is_open = [&seen](char begun, char ended) {
      const size_t last = seen.find_last_of(std::string{begun, ended});
      return last != std::string::npos && seen[last] == begun;
    };
    ++tally.lives;
    tally.at_grants += seen.ends_with(stage::kKilledAtAGrant);
    tally.in_quits += seen.ends_with(stage::kKilledInAQuit);
    tally.sales_cut += is_open(stage::kSale, stage::kSold) || seen.ends_with(stage::kKilledAtAGrant);
    tally.wins_cut += is_open(stage::kWin, stage::kWon);
    if (!at_a_moment) {
      EXPECT_TRUE(seen.ends_with(stage::kKilledAtAGrant) || seen.ends_with(stage::kKilledInAQuit))
          << "round " << round << " missed its point: " << seen;
    }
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

 private:
  int stages_ = -1;
  Plan plan_{};
  int payouts_ = 0;
  int grants_ = 0;
  std::string last_sale_;  // the last sale whose grant saved
  Object watcher_;
};

TEST_F(SalesKill, EverySaleIsGrantedOnceAndTheGoldIsExact) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> moment(0, kLongestLifeMicroseconds);
  Tally tally;
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    ASSERT_NO_FATAL_FAILURE(KillALife(round, moment(random), tally)) << round;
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
  EXPECT_GT(tally.sales_cut, 0) << "no kill came during a sale";
  EXPECT_GT(tally.wins_cut, 0) << "no kill came during a won hand";

  const size_t refunded = ledger.Run("SELECT purchase FROM refunds")->size();
  std::printf(
      "%d kills, %d right after a grant's first save and %d between a quit's sets: %d cut a sale, %d a won "
      "hand; %zu sales, %zu refunded, %d gold sold, %d gold won\n",
      tally.lives, tally.at_grants, tally.in_quits, tally.sales_cut, tally.wins_cut,
      granted->size() + refunded, refunded, sold_gold, won_gold);
}

}  // namespace
