/*
 * Opens the home dialogs and checks what each answer leaves behind: the save file, statistics,
 * callbacks, toasts, links and live objects. The fixture's constructor starts the game and removes
 * the common layers, so a test body begins without them and can compare the whole list of open
 * layers. Taps name their nodes by path, and a test waits for a dialog to go before it opens the
 * next.
 */
#include <gmock/gmock.h>

#include "drive/commands.h"
#include "drive/targets.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/node.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/save/vh_save_data.h"
#include "frame/text/game_text.h"
#include "home/dialogs/warning_layer.h"
#include "support/journey.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public Journey {
 protected:
  Dialogs() {
    StartAtHome();
    Layers().RemoveAllCommonLayer();
    Step();
  }

  static UserData& Player() { return UserData::Inst(); }
  static LayerManagement& Layers() { return LayerManagement::Instance(); }
  static Node& NodeNamed(const char* name) { return *FindNodes(name).at(0); }
};

TEST_F(Dialogs, QuittingSavesFirstAndStaysWhenThatFails) {
  Player().AddGold(777);
  const int gold = Player().GetGoldNum();
  const std::string save = VHSaveData::PathOf(VHSaveDataType::SolitaireData);
  files::Delete(save);
  // A folder with another folder inside now holds the save's path, so the game cannot write its
  // file there. The first Yes must then leave the game running, and the second works once the
  // folder is deleted.
  files::MakeFolder(save + "/in_the_way");
  Open(ELayerName::QuitGameLayer);
  Tap("QuitGameLayer/m_pBtn_Yes");
  EXPECT_FALSE(HasQuit());

  files::Delete(save);
  Tap("QuitGameLayer/m_pBtn_Yes");
  EXPECT_TRUE(HasQuit());
  EXPECT_EQ(VHSaveData::Inst().LoadData<SolitaireMainData>(VHSaveDataType::SolitaireData)->m_nGoldNum, gold);
}

TEST_F(Dialogs, ResetClearsOnlyTheShownModeAndOnlyOnYes) {
  const auto games = [](bool challenge) -> int& {
    // Returns a reference, so that the counters can be set through it and later calls read the
    // current values.
    return Player().GetStatisticsData(false, challenge).m_nAllGames;
  };
  games(false) = games(true) = 5;
  int resets = 0;
  EventManager::Register(VHEventType::StatisticsReset, Layers(), [&] { ++resets; });
  // Yes comes last on purpose: the check at the top of each pass sees the 5 still there after No
  // and after Close.
  for (const std::string answer : {"m_pBtnNo", "m_pClose", "m_pBtnYes"}) {
    EXPECT_EQ(games(true), 5);
    Open(ELayerName::WarningLayer);
    // Pattern 2 selects the challenge statistics: after Yes, games(true) is 0 and games(false)
    // keeps its 5.
    NodeNamed("WarningLayer").Get<WarningLayer>()->m_nCardPattern = 2;
    Tap("WarningLayer/" + answer);
    WaitForGone("WarningLayer");
  }
  EXPECT_EQ(games(true), 0);
  EXPECT_EQ(games(false), 5);
  EXPECT_EQ(resets, 1);
}

TEST_F(Dialogs, TheConfirmDialogAnswersOnceAndStaysOffTheStack) {
  std::string answers;
  for (const std::string button : {"m_pBtnYes", "m_pBtnNo", "m_pClose"}) {
    Layers().ShowMessageWithOKAndCancel(
        txt::kSureToDeleteAccount, 0, txt::kDelete, 0, Layers(), [&] { answers += "yes "; },
        [&] { answers += "no "; });
    Wait(0.5);
    EXPECT_EQ(TextOf("CommonWarningLayer/Title"), "Warning");
    EXPECT_EQ(TextOf("CommonWarningLayer/m_pBtnYes"), "Delete");
    // Counted while the dialog is up, so 0 means that it is not on the stack, not that it has
    // already closed.
    EXPECT_EQ(Layers().GetLayerCount(), 0);
    // Located once, before the first tap starts closing the dialog. The second tap at the same
    // point must add no answer, and Close answers as No does, which gives "yes no no ".
    const Vec2 point = Locate("CommonWarningLayer/" + button);
    Tap(point);
    Tap(point);
    WaitForGone("CommonWarningLayer");
  }
  EXPECT_EQ(answers, "yes no no ");
}

TEST_F(Dialogs, ASecondTipRestartsTheOneToast) {
  Layers().ShowTips("First");
  Wait(1.2);
  Layers().ShowTips("Second");
  ASSERT_EQ(FindNodes("TextTipsLayer").size(), 1u);
  // The reference stays in use to the end, as the toast is only made inactive when it is done, not
  // destroyed.
  const Node& toast = NodeNamed("TextTipsLayer");
  EXPECT_EQ(toast.LocalPosition(), Vec2());
  // This is 2.1 seconds after the first tip but 0.9 after the second, and the toast is still
  // opaque. At 1.65 seconds after the second it has gone, so the time runs from the latest tip.
  Wait(0.9);
  EXPECT_EQ(TextOf("TextTipsLayer"), "Second");
  EXPECT_EQ(toast.Opacity(), 1);
  Wait(0.75);
  EXPECT_FALSE(toast.IsActive());
  EXPECT_FLOAT_EQ(toast.LocalPosition().y, 150);
}

TEST_F(Dialogs, FewerThanFiveStarsAreThankedAndGoNowhere) {
  Open(ELayerName::EvaluateLayer);
  // Without a star chosen, Commit must leave the dialog open; the taps that follow need it.
  Tap("EvaluateLayer/m_pBtn_Commit");
  Tap("EvaluateLayer/Star4");
  Tap("EvaluateLayer/Star2");
  EXPECT_TRUE(IsShowing("Star2/star") && ShowsText("Dislike it"));
  EXPECT_FALSE(IsShowing("Star3/star") || ShowsText("It's ok"));
  Tap("EvaluateLayer/m_pBtn_Commit");
  Wait(2);
  EXPECT_TRUE(ShowsText("Submitted successfully"));
  Wait(0.5);
  EXPECT_THAT(OpenLayers(), IsEmpty());
  EXPECT_THAT(UrlOpener::Inst().Opened(), IsEmpty());
}

// Where nothing takes the store's link, a tip says so once the prompt has gone.
TEST_F(Dialogs, FiveStarsOpenTheStorePage) {
  // The program is handed the link: "true" exits with success and "false" with failure. The
  // failing one runs last, so the tip awaited after the loop is its own.
  for (const char* program : {"true", "false"}) {
    UrlOpener::Inst().program = program;
    Open(ELayerName::EvaluateLayer);
    Tap("EvaluateLayer/Star5");
    Tap("EvaluateLayer/m_pBtn_Commit");
    EXPECT_EQ(UrlOpener::Inst().Opened().back(), "market://details?id=" + Application::Inst().package_id);
    WaitForGone("EvaluateLayer");
  }
  WaitUntil([this] { return ShowsText("This link cannot be opened on this device."); });
}

TEST_F(Dialogs, TheDriverOpensAndListsThemAndTheyLeaveNothingBehind) {
  const auto open_and_close = [&] {
    EXPECT_EQ(Execute(*this, "open EvaluateLayer"), R"({"ok":true})");
    Execute(*this, "open QuitGameLayer");
    EXPECT_EQ(Execute(*this, "layers"), R"({"ok":true,"layers":["EvaluateLayer","QuitGameLayer"]})");
    // Refused in turn: a layer that is already open, an unknown name, None, and a tap on a screen
    // that lies under another.
    for (const char* line : {"open QuitGameLayer", "open Nonsense", "open None", "tap EvaluateLayer/Star1"}) {
      EXPECT_THAT(Execute(*this, line), testing::HasSubstr(R"("ok":false)")) << line;
    }
    Tap("QuitGameLayer/m_pBtn_No");
    Wait(0.5);
    Tap("EvaluateLayer/m_pBtn_Close");
    Wait(2);
    return CountLive();
  };
  Wait(5);  // the first ads load
  // The first round sets the baseline, because it may load things that are kept for later. Only
  // growth in the second round counts as something left behind.
  const LiveCounts after_first = open_and_close();
  EXPECT_EQ(open_and_close(), after_first);
}

}  // namespace
