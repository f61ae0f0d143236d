/*
 * Works the settings, statistics, language and developer screens by tapping and typing, then
 * compares what they show with the player's record, the opened links, the clipboard and the
 * events. Configuration goes into options before the start that should use it. Statistics are
 * seeded through the callback given to StartAtHome or written straight into the record before
 * their screen opens.
 */
#include <gmock/gmock.h>

#include "drive/targets.h"
#include "engine/assets/asset_folder.h"
#include "engine/platform/application.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/files.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "frame/cloud/game_save_data_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_name.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "support/journey.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Settings : public Journey {
 protected:
  static UserData& Player() { return UserData::Instance(); }

  // Waits on both sides of the tap: for home, so that the button can be used, and for the screen,
  // so that the caller can go on with it at once.
  void OpenFromHome(const std::string& button, const std::string& screen) {
    WaitAtHome();
    Tap("HomeLayer/" + button);
    WaitFor(screen);
  }
  void OpenSettings() {
    StartAtHome();
    OpenFromHome("m_pSetBtn", "SetLayer");
  }
  // Drags from y -450 to y 450, then gives the list time to come to rest, so that rows do not move
  // between being located and being tapped.
  void ScrollToEnd() {
    Drag("0,-450", "0,450");
    Wait(2);
  }
  // The tap puts the input in focus, and the typed text then goes to it.
  void Enter(const std::string& input, const std::string& text) {
    Tap("TestLayer/" + input);
    Type(text);
  }
  // Returns the texts in the order in which the expected lists below give them: games won, games
  // played, percentage, shortest time, average time, fewest steps, average steps.
  std::vector<std::string> Statistics() {
    std::vector<std::string> values;
    for (const std::string name : {"WinNum", "AllNum", "WinPercent", "MinimumTime", "AverageWinTime",
                                   "MinimumSteps", "AverageWinSteps"}) {
      values.push_back(TextOf("StatisticsLayer/m_pText_" + name));
    }
    return values;
  }
};

TEST_F(Settings, EachSwitchFlipsItsOwnSettingWhichOutlivesARestart) {
  // Pairs each row with the getter of the setting it must flip. After every tap the whole set is
  // compared, so a switch that also changes another setting is noticed.
  const std::pair<std::string, bool (UserData::*)() const> switches[] = {
      {"m_pSoundItem", &UserData::GetIsBackgroundMusic},
      {"m_pEffectItem", &UserData::GetIsEffect},
      {"m_p3CardItem", &UserData::Get3CardSetPattern},
      {"m_pLeftItem", &UserData::GetLeftHanded},
      {"m_pQuickCollectionItem", &UserData::GetQuickCollection},
      {"m_pAutoHintItem", &UserData::GetAutoHint},
      {"m_pIQItem", &UserData::GetIQState}};
  // Looks the player up at each call, so the same lambda reads the reloaded record after the
  // restart.
  const auto values = [&] {
    std::vector<bool> all;
    for (const auto& [row, get] : switches) all.push_back((Player().*get)());
    return all;
  };
  OpenSettings();
  std::vector<bool> expected = values();
  for (size_t i = 0; i < expected.size(); ++i) {
    const std::string row = "SetLayer/" + switches[i].first;
    Tap(row);
    expected[i].flip();
    EXPECT_EQ(values(), expected) << row;
    EXPECT_EQ(FindNodes(row).at(0)->Find("m_pOn")->IsActive(), expected[i]) << row;
  }
  EXPECT_TRUE(ShowsText("Draw 3 will take effect in next game"));
  EXPECT_TRUE(AudioManager::Instance().m_pBgAudioSource.IsPlaying());
  // Puts the music back to its first value, so the restart has to keep one setting that ends
  // unchanged as well as six flipped ones.
  Tap("SetLayer/m_pSoundItem");
  expected[0].flip();
  EXPECT_FALSE(AudioManager::Instance().m_pBgAudioSource.IsPlaying());

  Restart();
  WaitAtHome();
  EXPECT_EQ(values(), expected);
}

TEST_F(Settings, AShortScrollFlipsNoSwitch) {
  OpenSettings();
  const Vec2 row = FindNodes("SetLayer/m_pLeftItem").at(0)->CanvasPosition();
  // The drag begins on the switch itself and moves by 60, which must count as scrolling and not as
  // a tap.
  Drag(row, row + Vec2(0, 60));
  EXPECT_FALSE(Player().GetLeftHanded());
}

TEST_F(Settings, TheActionRowsOpenTheirScreensAndLinks) {
  OpenSettings();
  EXPECT_FALSE(IsShowing("SetLayer/m_pRestoreBuyItem") || IsShowing("SetLayer/m_pUIDItem"));
  ScrollToEnd();
  for (const auto& [row, screen] : {std::pair{"SetLayer/m_pHowToPlaytem", "HowToPlayLayer"},
                                    {"SetLayer/m_pQuitGameItem", "QuitGameLayer"}}) {
    Tap(row);
    WaitFor(screen);
    Back();
    WaitForGone(screen);
  }
  for (const std::string row : {"m_pPrivacyItem", "m_pTtermsItem", "m_pSupportItem"}) Tap("SetLayer/" + row);
  Wait(0.6);
  // The links come in the order of the taps. The mail link must write spaces as %20, since a plus
  // sign in a mailto link stands for itself. It has no UID because nobody is signed in.
  EXPECT_THAT(UrlOpener::Inst().Opened(),
              ElementsAre(FileUrl(AssetFile("pages/privacy.html")), FileUrl(AssetFile("pages/terms.html")),
                          AllOf(StartsWith("mailto:support@example.com?subject=Solitaire" +
                                           Application::Inst().version + "%20Support&body="),
                                HasSubstr("HeadlessDesktop"), Not(HasSubstr("+")), Not(HasSubstr("UID")))));
}

// "false" stands for an opener that finds no browser or mail program, "true" for one that opens the link.
TEST_F(Settings, ALinkThatNothingOpensSaysSoInATip) {
  static constexpr char kTip[] = "This link cannot be opened on this device.";
  OpenSettings();
  ScrollToEnd();
  for (const char* program : {"false", "true"}) {
    UrlOpener::Inst().program = program;
    for (const std::string row : {"m_pPrivacyItem", "m_pTtermsItem", "m_pSupportItem"}) {
      Tap("SetLayer/" + row);
      if (program == std::string("false")) {
        WaitUntil([this] { return ShowsText(kTip); }, row);
        // The old tip must go before the next row is tapped, or the next wait would be met by it
        // and prove nothing.
        WaitUntil([this] { return !ShowsText(kTip); }, row);
      } else {
        // A tip that never comes gives nothing to wait for, so a fixed time is allowed in which it
        // could appear.
        Wait(2);
        EXPECT_FALSE(ShowsText(kTip)) << row;
      }
    }
  }
  // Three rows with two programs each; a link counts as opened even when the program fails.
  EXPECT_EQ(UrlOpener::Inst().Opened().size(), 6);
}

TEST_F(Settings, ThePagesThatShipWithTheGameTellWhatStaysHereAndADeploymentNamesItsOwn) {
  for (const char* page : {"pages/privacy.html", "pages/terms.html"}) {
    // A page that cannot be read becomes an empty text and so fails the checks below.
    const std::string text = files::Read(AssetFile(page)).value_or("");
    EXPECT_THAT(text, AllOf(HasSubstr("nothing"), HasSubstr("leaves"), HasSubstr("href=\"style.css\"")))
        << page;
  }
  EXPECT_THAT(files::Read(AssetFile("pages/privacy.html")).value_or(""),
              AllOf(HasSubstr("saves/"), HasSubstr("analytics.jsonl"), HasSubstr("services.db")));
  EXPECT_TRUE(files::Exists(AssetFile("pages/style.css")));

  // Set before OpenSettings starts the game. The two rows must then open these addresses instead
  // of the shipped pages.
  options.config = {{"links.privacy_policy", std::string("https://my.game/privacy")},
                    {"links.terms_of_use", std::string("https://my.game/terms")}};
  OpenSettings();
  ScrollToEnd();
  for (const std::string row : {"m_pPrivacyItem", "m_pTtermsItem"}) Tap("SetLayer/" + row);
  Wait(0.6);
  EXPECT_THAT(UrlOpener::Inst().Opened(), ElementsAre("https://my.game/privacy", "https://my.game/terms"));
}

TEST_F(Settings, ASignedInPlayerCanCopyTheIdAndIsAskedBeforeADeletion) {
  OpenSettings();
  Tap("SetLayer/m_pSaveDataItem");
  WaitFor("GameUserLoginLayer");
  Back();
  WaitForGone("GameUserLoginLayer");
  SignIn();
  // Closes what signing in left on top until two layers remain. The count is taken once, so four
  // open layers mean two presses of Back, and two or fewer mean none.
  for (size_t over = OpenLayers().size(); over > 2; --over) {
    Back();
    Wait(0.5);
  }
  ScrollToEnd();
  const std::string& account = GameSaveDataManager::Inst().AccountId();
  EXPECT_EQ(TextOf("SetLayer/m_pUIDText"), "ID:" + account);
  Tap("SetLayer/m_pCopyBtn");
  EXPECT_EQ(Clipboard::Inst().Text(), account);
  Tap("SetLayer/m_pSupportItem");
  Wait(0.6);
  EXPECT_THAT(UrlOpener::Inst().Opened(), ElementsAre(HasSubstr("UID")));
  Tap("SetLayer/m_pDeleteAccountBtn");
  WaitFor("CommonWarningLayer");
  // Yes does not delete anything by itself here: it leads to a further screen that asks for
  // confirmation.
  Tap("CommonWarningLayer/m_pBtnYes");
  WaitFor("ConfirmDeleteAccountLayer");
}

TEST_F(Settings, ThePrivacyRowShowsOnlyWhereConsentIsAskedAndOpensItsForm) {
  OpenSettings();
  EXPECT_FALSE(IsShowing("SetLayer/m_pPrivacySettingsItem"));
  // The option is changed between two runs, so the game has to quit and start again to meet it.
  options.config["sandbox.consent"] = std::string("required");
  Quit();
  Start();
  WaitFor("ConsentSheet");
  // This sheet comes up by itself at the start. Once it is accepted, the sheet awaited at the end
  // can only come from the tapped row.
  Tap("ConsentSheet/Accept");
  OpenFromHome("m_pSetBtn", "SetLayer");
  ScrollToEnd();
  Tap("SetLayer/m_pPrivacySettingsItem");
  WaitFor("ConsentSheet");
}

TEST_F(Settings, AChangeOfLanguageRetitlesEveryOpenScreenOnce) {
  OpenSettings();
  int changes = 0;
  EventManager::Register(VHEventType::LanguageChanged, Player(), [&] { ++changes; });
  Tap("SetLayer/m_pLanguageItem");
  WaitFor("LanguageLayer");
  // Picks the language already in use, which must not raise a second event.
  Tap("LanguageLayer/Language1");
  EXPECT_EQ(changes, 1);  // from the opening

  Tap("LanguageLayer/Language3");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(TextOf("LanguageLayer/Title"), "Sprache");
  // The entry for English keeps its own name while the title turns German, and it loses its
  // selection mark.
  EXPECT_EQ(TextOf("LanguageLayer/Language1"), "English");
  EXPECT_FALSE(FindNodes("LanguageLayer/Language1").at(0)->Find("m_pSelet")->IsActive());
  Tap("LanguageLayer/m_pClose");
  WaitForGone("LanguageLayer");
  // The settings screen lay open underneath all the while, so its texts must have changed without
  // its being opened again.
  EXPECT_EQ(TextOf("SetLayer/Title"), "Optionen");
  EXPECT_EQ(TextOf("SetLayer/m_pSoundItem"), "Musik");
  EXPECT_EQ(TextOf("SetLayer/pText_Language"), "Deutsch");
}

TEST_F(Settings, StatisticsShowEachModeAndResetOnlyTheOneInView) {
  StartAtHome([] {
    Player().GetStatisticsData(false, false).AddAllGames(3);
    Player().SetStatisticsData(false, 4200, 59.9f, 104, false);
    Player().SetStatisticsData(false, 3900, 7263, 127, false);
  });
  Player().GetStatisticsData(true, false).AddAllGames(1);
  Player().GetStatisticsData(true, false).SetMinTimes(36000);
  OpenFromHome("m_pStatisticsBtn", "StatisticsLayer");
  // Both calls to SetStatisticsData record a win, so 2 of 3 games gives 66.67, cut to 66.0%. The
  // average time is (59.9 + 7263) / 2 = 3661.45 seconds, shown as 01:01:01, and the average of 104
  // and 127 steps is 115.5, shown as 115. Fractions are dropped, not rounded.
  const auto draw_one = ElementsAre("2", "3", "66.0%", "00:59", "01:01:01", "104", "115");
  EXPECT_THAT(Statistics(), draw_one);

  Tap("StatisticsLayer/m_pBtn3Card");
  // 36000 seconds is ten hours; hours appear only when there are some. With no wins the percentage
  // and the averages show zero.
  EXPECT_THAT(Statistics(), ElementsAre("0", "1", "0.0%", "10:00:00", "00:00", "0", "0"));
  Tap("StatisticsLayer/m_pResetBtn");
  WaitFor("WarningLayer");
  Tap("WarningLayer/m_pBtnYes");
  WaitForGone("WarningLayer");
  EXPECT_THAT(Statistics(), ElementsAre("0", "0", "0.0%", "00:00", "00:00", "0", "0"));
  Tap("StatisticsLayer/m_pBtn1Card");
  EXPECT_THAT(Statistics(), draw_one);
}

// The tab is touched in the frame of the tap on Reset, before the warning comes up over the screen.
TEST_F(Settings, ResetEmptiesTheModeInViewWhenTheWarningComesUp) {
  StartAtHome([] {
    StatisticsData& draw_one = Player().GetStatisticsData(false, false);
    draw_one.AddAllGames(8);
    draw_one.AddWinGames(8);
    Player().GetStatisticsData(false, true).AddAllGames(3);
    Player().GetStatisticsData(false, true).AddWinGames(1);
  });
  OpenFromHome("m_pStatisticsBtn", "StatisticsLayer");
  // Presses and releases both buttons with no step between them, so both taps fall into one frame.
  for (const std::string button : {"m_pResetBtn", "m_pBtnChallenge"}) {
    const Vec2 point = Locate("StatisticsLayer/" + button);
    Input::Inst().Press(point);
    Input::Inst().Release(point);
  }
  Step();
  // The view has moved on to the challenge mode, where 1 of 3 games shows as 33.0%. The reset must
  // empty this mode and leave the 8 games of the mode in which Reset was tapped.
  EXPECT_THAT(Statistics(), ElementsAre("1", "3", "33.0%", "00:00", "00:00", "0", "0"));
  WaitFor("WarningLayer");
  Tap("WarningLayer/m_pBtnYes");
  WaitForGone("WarningLayer");
  EXPECT_EQ(Player().GetStatisticsData(false, true).GetAllGames(), 0);
  EXPECT_EQ(Player().GetStatisticsData(false, false).GetAllGames(), 8);
  EXPECT_THAT(Statistics(), ElementsAre("0", "0", "0.0%", "00:00", "00:00", "0", "0"));
  Tap("StatisticsLayer/m_pBtn1Card");
  EXPECT_THAT(Statistics(), ElementsAre("8", "8", "100.0%", "00:00", "00:00", "0", "0"));
}

TEST_F(Settings, TheDeveloperPanelAppliesNumbersSkipsTheRestAndWinsTheHand) {
  StartAtTable();
  Open(ELayerName::TestLayer);
  // The values are checked only after the panel closes: -9 leaves the magic at 0, and "12x" is
  // skipped whole, not read as 12.
  Enter("m_pMagicNum", "-9");
  Enter("m_pStartNum", "12x");
  Enter("m_pLevelId_3", "2");
  Enter("m_pLevelEnd", "yes");
  Tap("TestLayer/m_pClose");
  EXPECT_EQ(Player().GetMagicNum(), 0);
  EXPECT_EQ(Player().GetStartsChangeNum(), 0);
  EXPECT_EQ(Player().GetAllWinNum(), 2 + 1);  // the hand counts as it is won
  // The 2 typed into m_pLevelId_3 counts as games played as well as games won.
  EXPECT_EQ(Player().GetStatisticsData(true, false).GetAllGames(), 2);
  WaitFor("GameOverLayer");
}

}  // namespace
