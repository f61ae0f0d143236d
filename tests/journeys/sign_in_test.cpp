/*
 * Plays sign-in, cloud sync and account deletion through the screen, while sandbox settings decide
 * how each outside service ends: ok, fail, cancel, stall or, for the network, off. A test starts
 * the game at home, acts on the layers, and then compares what is left in the account manager, the
 * preferences, the save files and the document. A sandbox setting stays in force until it is set
 * again, so a test that goes on after a failure or a stall puts it back to ok first.
 */
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "frame/cloud/game_save_data_manager.h"
#include "journeys/account_journey.h"
#include "services/account/firebase_auth_manager.h"

namespace {

class SignInJourney : public AccountJourney {
 protected:
  static ELoginAccountType Account() { return FirebaseAuthManager::Inst().GetLoginAccountType(); }
  static std::vector<std::string> SaveFiles() { return files::List(DataFolder::Inst().PersistentDataPath()); }
};

TEST_F(SignInJourney, ASignInOutlastsARestartAndLeavesNoTokenBehind) {
  StartAtHome();
  SignIn("Facebook", "Sam");
  EXPECT_TRUE(ShowsText("Connection successful!"));
  // The continue button has not been pressed yet, so the sign-in alone must have stored the
  // account.
  Restart();
  WaitAtHome();
  EXPECT_EQ(Account(), ELoginAccountType::Facebook);
  EXPECT_EQ(GameSaveDataManager::Inst().AccountId(), "Facebook-Sam");

  Open(ELayerName::GameUserLoginLayer);
  EXPECT_FALSE(IsShowing("GameUserLoginLayer/m_pGoogleExitBtn"));
  Press("m_pFBExitBtn");
  Press("m_pConfirmExitBtn");
  Restart();
  WaitAtHome();
  EXPECT_EQ(Account(), ELoginAccountType::None);
  // Signing out keeps the last account id in the preferences; only the account type goes back to
  // None. Deleting the account removes the id as well.
  EXPECT_EQ(Preferences::Inst().GetString("AccountId"), "Facebook-Sam");

  // The game is stopped before the files are read, so that what it writes while closing is
  // searched too.
  Stop();
  for (const std::string& file : files::List(folder.Path())) {
    EXPECT_EQ(files::Read(file).value_or("").find("token"), std::string::npos) << file;
  }
}

TEST_F(SignInJourney, EveryStepCanFailOrBeCancelledAndThenBeRetried) {
  StartAtHome();
  Open(ELayerName::GameUserLoginLayer);
  Press("m_pGoogleBtn");
  // Leaving the account choice ends the first attempt and brings up the retry button that the loop
  // presses.
  Back();
  // Four turns: each of the two steps once fails and once is cancelled, while the other step is
  // ok.
  for (const char* step : {"sign_in", "auth"}) {
    for (const char* ending : {"fail", "cancel"}) {
      sandbox::Set(step, ending);
      Press("m_pLoginRetryBtn");
      Tap("AccountSheet/Robin");
      Wait(1.1);
      EXPECT_TRUE(ShowsText("Connection failed!")) << step << " " << ending;
      EXPECT_EQ(Account(), ELoginAccountType::None);
      EXPECT_FALSE(Preferences::Inst().HasKey("AccountId"));
    }
    // Left on cancel, sign_in would still end the attempts that are meant to end at auth.
    sandbox::Set(step, "ok");
  }
  sandbox::Set("network", "off");
  Press("m_pLoginRetryBtn");
  EXPECT_TRUE(ShowsText("There is no internet connection."));
  Press("m_pNoNetworkContinueBtn");
  EXPECT_FALSE(IsShowing("GameUserLoginLayer"));
}

// The account was chosen, so the sign-in ends whenever the service answers.
TEST_F(SignInJourney, AStalledSignInCanBeLeftAndStillEnds) {
  options.config["sandbox.auth"] = "stall";
  StartAtHome();
  for (const bool by_back_key : {false, true}) {
    SignIn();
    EXPECT_TRUE(IsShowing("GameUserLoginLayer/m_pLoadingObj"));
    // The first turn leaves by the close button, the second by the back key.
    by_back_key ? Back() : Tap("GameUserLoginLayer/m_pCloseBtn");
    WaitForGone("GameUserLoginLayer");
    sandbox::Set("auth", "ok");
    Wait(1);
    EXPECT_EQ(Account(), ELoginAccountType::Google) << by_back_key;
    // The second turn needs a signed-out player and a stalled service again.
    FirebaseAuthManager::Inst().Logout();
    sandbox::Set("auth", "stall");
  }
}

// What the cloud says once the player has left its wait changes nothing.
TEST_F(SignInJourney, AStalledCloudCanBeLeftAfterContinueAndFromTheSync) {
  // The whole list of open layers is compared, so a late answer that opens a layer of any kind is
  // noticed.
  const std::vector<std::string> home_alone{"HomeLayer"};
  StartAtHome();
  SignIn();
  sandbox::Set("cloud", "stall");
  Press("m_pSuccessContinueBtn");
  EXPECT_TRUE(IsShowing("GameUserLoginLayer/m_pLoadingObj"));
  Tap("GameUserLoginLayer/m_pCloseBtn");
  WaitForGone("GameUserLoginLayer");
  sandbox::Set("cloud", "ok");
  Wait(1);
  EXPECT_EQ(OpenLayers(), home_alone);
  EXPECT_EQ(Document(), "");

  // The player is still signed in here, so the window offers the sync button.
  Open(ELayerName::GameUserLoginLayer);
  sandbox::Set("cloud", "stall");
  Press("m_pUpdateDataBtn");
  Back();
  WaitForGone("GameUserLoginLayer");
  sandbox::Set("cloud", "ok");
  Wait(1);
  EXPECT_EQ(OpenLayers(), home_alone);
  EXPECT_EQ(Document(), "");
}

TEST_F(SignInJourney, AConfirmedDeletionRunsOnAfterItsWaitIsLeft) {
  StartAtHome();
  SignInAndContinue();
  // Without a document at this point, the check for an empty one at the end would prove nothing.
  ASSERT_NE(Document(), "");
  Open(ELayerName::ConfirmDeleteAccountLayer);
  Type("delete");
  sandbox::Set("cloud", "stall");
  Tap("ConfirmDeleteAccountLayer/m_pBtnYes");
  // Once the deletion has begun, No does not close the layer; the back key does.
  Tap("ConfirmDeleteAccountLayer/m_pBtnNo");
  EXPECT_TRUE(IsShowing("ConfirmDeleteAccountLayer"));
  Back();
  WaitForGone("ConfirmDeleteAccountLayer");
  EXPECT_FALSE(HasQuit());
  sandbox::Set("cloud", "ok");
  WaitUntil([this] { return HasQuit(); });
  EXPECT_EQ(Document(), "");
  EXPECT_TRUE(SaveFiles().empty());
}

TEST_F(SignInJourney, TheBackKeyCancelsTheDeletionQuestionBeforeTheSettingsUnderIt) {
  StartAtHome();
  SignInAndContinue();
  Tap("HomeLayer/m_pSetBtn");
  WaitFor("SetLayer");
  Input::Inst().Wheel({0, 0}, -40);  // to the foot of the list
  Wait(1);
  Tap("SetLayer/m_pDeleteAccountBtn");
  WaitFor("CommonWarningLayer");
  Back();
  WaitForGone("CommonWarningLayer");
  // Gives a key press that went through to the settings the time to close them too.
  Wait(1);
  EXPECT_EQ(OpenLayers(), (std::vector<std::string>{"HomeLayer", "SetLayer"}));
  EXPECT_EQ(Account(), ELoginAccountType::Google);
  Back();
  WaitForGone("SetLayer");
}

TEST_F(SignInJourney, DeletingTheAccountWaitsForTheCloudAndLeavesNothing) {
  constexpr char kYes[] = "ConfirmDeleteAccountLayer/m_pBtnYes";
  StartAtHome();
  SignInAndContinue();
  UserData::Instance().SaveData();
  Open(ELayerName::ConfirmDeleteAccountLayer);
  // One letter short of the word, with the cloud in order: if Yes accepted it, the document and
  // the files checked further down would be gone.
  Type("delet");
  Tap(kYes);
  Wait(1);
  Tap("ConfirmDeleteAccountLayer/m_pInputText");
  Type("e");
  sandbox::Set("cloud", "fail");
  Tap(kYes);
  Wait(0.5);
  EXPECT_TRUE(ShowsText(kCheckNetwork));
  EXPECT_NE(Document(), "");
  EXPECT_FALSE(SaveFiles().empty());
  EXPECT_EQ(Account(), ELoginAccountType::Google);

  sandbox::Set("cloud", "ok");
  GameSaveDataManager::Inst().UploadIfSignedIn();  // its write comes after the deletion
  Tap(kYes);
  Back();
  WaitUntil([this] { return ShowsText("Current account has been deleted."); });
  // A pause must not write the save files back after the deletion; the empty list below would show
  // it.
  Pause();
  Resume();
  WaitUntil([this] { return HasQuit(); });
  EXPECT_EQ(Document(), "");
  EXPECT_TRUE(SaveFiles().empty());
  EXPECT_FALSE(Preferences::Inst().HasKey("AccountId"));
}

}  // namespace
