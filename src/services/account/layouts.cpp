/*
 * Builds the node trees of the login, conflict and delete-account screens and hands their parts to
 * the layers' public fields. Each builder adds its layer to the root, makes a kit dialog on it and
 * fills that dialog, partly through helpers. Panels that exclude one another are built together,
 * some at the same place, and the layer later shows one and hides the others. Several texts set
 * here are just first values, which the layer replaces when it is shown.
 */
#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_field.h"
#include "frame/kit/busy.h"
#include "frame/kit/kit.h"
#include "services/account/confirm_delete_account_layer.h"
#include "services/account/game_user_data_update_layer.h"
#include "services/account/game_user_login_layer.h"
#include "services/account/templates.h"

namespace {

// Both places are used by several buttons: Google, Apple and the sync button take the upper one,
// Facebook and the three sign-out buttons the lower one. RefreshUI decides which of them can be
// seen.
constexpr kit::Place kUpperButton = kit::Bottom(0, 196, 480);
constexpr kit::Place kLowerButton = kit::Bottom(0, 82, 480);
constexpr char kPerson[] = "SpriteAtlas/Account/person";
// Half the distance between the two columns' centres. With cards 316 wide at -166 and 166, a gap
// of 332 - 316 = 16 stays between them.
constexpr float kColumnX = 166;

std::string Art(const std::string& name) { return "SpriteAtlas/Account/" + name; }

// Hides the new spinner, which can take the place of the button's words.
Node& AddSpinner(Button& button, const std::string& name) {
  return kit::Panel(button).Spinner(name, {0, 4, 56}).GetNode().Hidden();
}

Button& WithTwoFaces(Button& button) {
  // Relies on the button's words being its first child, so it has to run on a newly made button.
  // They move into "root", and ShowLoadingFace later hides that group and shows "loading"; both
  // names must match the ones it looks up.
  Node& words = button.GetNode().Child(0);
  words.SetParent(kit::Panel(button).Group("root").GetNode(), Node::Keep::LocalValues);
  AddSpinner(button, "loading");
  return button;
}

void AddLoginPanels(GameUserLoginLayer& layer, kit::Panel dialog) {
  // The picture and the state text hang directly on this group and serve both the signed-out and
  // the signed-in state; the buttons differ, in the two subgroups below.
  const kit::Panel login = dialog.Group("m_pLoginRoot");
  layer.m_pLoginRoot = login;
  kit::Bob(login.Picture("Picture", Art("cloud_save"), kit::Top(0, -198, 410)), 6);
  layer.m_pStateDesText = login.Label("m_pStateDesText", txt::kSignInToSave, kit::kBody, {0, -36, 548, 130});

  const kit::Panel before = login.Group("m_pLoginBeforeRoot");
  layer.m_pLoginBeforeRoot = before;
  layer.m_pGoogleBtn =
      WithTwoFaces(before.Button("m_pGoogleBtn", txt::kGoogle, {kit::kTeal, kPerson}, kUpperButton));
  layer.m_pFacebookBtn =
      WithTwoFaces(before.Button("m_pFacebookBtn", txt::kFacebook, {kit::kBlue, kPerson}, kLowerButton));
  layer.m_pAppleBtn = WithTwoFaces(before.Button("m_pAppleBtn", txt::kSignInApple, kit::kGrey, kUpperButton));

  const kit::Panel signed_in = login.Group("m_pLoginedRoot");
  layer.m_pLoginedRoot = signed_in;
  layer.m_pUpdateDataBtn =
      WithTwoFaces(signed_in.Button("m_pUpdateDataBtn", txt::kGameSyncButton, kit::kGreen, kUpperButton));
  layer.m_pGoogleExitBtn =
      signed_in.Button("m_pGoogleExitBtn", txt::kSignOutGoogle, kit::kTeal, kLowerButton);
  // The three sign-out buttons lie on one another. RefreshUI activates the one whose provider
  // matches the account, so at most one can be seen.
  layer.m_pFBExitBtn = signed_in.Button("m_pFBExitBtn", txt::kSignOutFacebook, kit::kBlue, kLowerButton);
  layer.m_pAppleExitBtn = signed_in.Button("m_pAppleExitBtn", txt::kSignOutApple, kit::kGrey, kLowerButton);
}

void AddResultPanels(GameUserLoginLayer& layer, kit::Panel dialog) {
  const kit::Panel result = dialog.Group("m_pLoginResultRoot");
  layer.m_pLoginResultRoot = result;
  // The four signs share one place, as one result shows at a time.
  const auto tag = [result](const char* name, const char* picture) {
    const kit::Panel sign = result.Picture(name, Art(picture), kit::Top(0, -246, 456));
    kit::Bob(sign, 6);
    return sign;
  };
  layer.m_pSuccessTag = tag("m_pSuccessTag", "cloud_done");
  layer.m_pFailTag = tag("m_pFailTag", "cloud_failed");
  layer.m_pNoNetworkTag = tag("m_pNoNetworkTag", "no_network");
  layer.m_pExitTag = tag("m_pExitTag", "sign_out");
  layer.m_pLoginResultDexText = result.Label("m_pLoginResultDexText", txt::kConnectionFailed,
                                             kit::kBody.Sized(36), {0, -124, 548, 130});

  // Makes the group for one result, stores it in the layer's field through the reference, and
  // returns a panel on it so that its button can be added in the same expression.
  const auto answer = [result](const char* name, Ref<Node>& root) {
    root = result.Group(name);
    return kit::Panel(*root);
  };
  constexpr kit::Place kPlace = kit::Bottom(0, 82, 380);
  layer.m_pSuccessContinueBtn = answer("m_pLoginSuccessRoot", layer.m_pLoginSuccessRoot)
                                    .Button("m_pSuccessContinueBtn", txt::kContinue, kit::kGreen, kPlace);
  layer.m_pLoginRetryBtn = answer("m_pLoginFailRoot", layer.m_pLoginFailRoot)
                               .Button("m_pLoginRetryBtn", txt::kTryAgain, kit::kGreen, kPlace);
  layer.m_pNoNetworkContinueBtn = answer("m_pLoginNoNetworkRoot", layer.m_pLoginNoNetworkRoot)
                                      .Button("m_pNoNetworkContinueBtn", txt::kContinue, kit::kGreen, kPlace);
  layer.m_pConfirmExitBtn =
      answer("m_pExitRoot", layer.m_pExitRoot).Button("m_pConfirmExitBtn", txt::kYes, kit::kRed, kPlace);
}

void BuildGameUserLoginLayer(Node& root) {
  auto& layer = root.Add<GameUserLoginLayer>();
  const kit::Dialog dialog(layer, {.title = txt::kSaveData, .height = 720, .accent = kit::kBlue});
  layer.m_pTitleText = dialog.Title();
  AddLoginPanels(layer, dialog);
  AddResultPanels(layer, dialog);
  // The close button stays within reach, as a sign-in may never answer.
  layer.m_pLoadingObj = kit::Busy(dialog, "m_pLoadingObj")->Stretch(Insets::All(-kCanvasWidth));
  // Added after the busy cover, whose negative insets carry it a canvas width past the dialog's
  // edges, so that the cover does not lie over the button.
  layer.m_pCloseBtn = dialog.CloseButton("m_pCloseBtn");
}

// `side` is "Left" for the device and "Right" for the cloud; `suffix` tells the two panels' texts apart.
GameUserDataUpdateLayer::Column AddColumn(kit::Panel panel, const std::string& side,
                                          const std::string& suffix) {
  const bool is_device = side == "Left";
  const kit::Panel card =
      panel.Frame(side + "Card" + suffix, "card", kit::Top(is_device ? -kColumnX : kColumnX, -306, 316, 460));
  card.Label("Heading", is_device ? txt::kYourDevice : txt::kCloudBackup, kit::kBody,
             kit::Top(0, -48, 270, 64));
  card.Picture("Picture", Art(is_device ? "device" : "cloud"), {0, 78, 190});
  GameUserDataUpdateLayer::Column column;
  // The names come out as "m_pLeftTime" in the choice and "m_pLeftTime1" in the confirmation. The
  // dash stays visible on the cloud side when there is no copy to read.
  column.time =
      card.Label("m_p" + side + "Time" + suffix, "-", kit::kNote.Sized(22).OneLine(), {0, -18, 280, 34});

  const kit::Panel facts = card.Frame("Facts", "well", {0, -120, 272, 156});
  const kit::Style number = kit::kBody.Sized(34).Left().OneLine();
  facts.Picture("Cup", "cup", {-92, 34, 58});
  // The text starts at 38 - 176 / 2 = -50, clear of the cup, whose right edge is at -92 + 58 / 2 =
  // -63.
  facts.Label("Wins", txt::kSyncGamesWon, kit::kNote.Sized(20).Left().OneLine(), {38, 54, 176, 28});
  column.win_num = facts.Label("m_p" + side + "WinNum" + suffix, "-", number, {38, 21, 176, 44});
  facts.Picture("Coin", "coin", {-92, -38, 54});
  column.gold = facts.Label("m_p" + side + "Gold" + suffix, "-", number, {38, -37, 176, 44});
  return column;
}

void AddChoicePanel(GameUserDataUpdateLayer& layer, kit::Dialog& dialog) {
  // Index 0 is the choice and 1 the confirmation. RefreshUIData fills both, so both must be set
  // before the layer shows.
  layer.device_columns[0] = AddColumn(dialog, "Left", "");
  layer.cloud_columns[0] = AddColumn(dialog, "Right", "");
  layer.m_pUseCurDataBtn = dialog.Button("m_pUseCurDataBtn", txt::kSyncUse, kit::kGreen);
  layer.m_pUseRemoteDataBtn = dialog.Button("m_pUseRemoteDataBtn", txt::kSyncUse, kit::kBlue);
  layer.m_pCloseBtn = dialog.CloseButton("m_pCloseBtn");
}

void AddConfirmPanel(GameUserDataUpdateLayer& layer, kit::Dialog& dialog) {
  layer.device_columns[1] = AddColumn(dialog, "Left", "1");
  layer.cloud_columns[1] = AddColumn(dialog, "Right", "1");
  // The frame is centred on its card and is 328 wide against 316, so it stands out by 6 on either
  // side.
  const auto tag = [&dialog](const char* name, float x) {
    const kit::Panel frame = dialog.Frame(name, Art("chosen"), kit::Top(x, -303, 328, 468));
    frame.Picture("Tick", "tick", kit::TopRight(-44, -190, 72));
    return frame;
  };
  layer.m_pLeftSelectedTag = tag("m_pLeftSelectedTag", -kColumnX);
  layer.m_pRightSelectedTag = tag("m_pRightSelectedTag", kColumnX);
  layer.m_pSaveTipText =
      dialog.Label("m_pSaveTipText", txt::kCloudOverwritesDevice,
                   kit::kBody.Sized(28).Colored(kit::kRed.outline), kit::Bottom(0, 218, 620, 140));
  layer.m_pSaveCancelBtn = dialog.Button("m_pSaveCancelBtn", txt::kNo, kit::kGreen);
  layer.m_pSaveOKBtn = dialog.Button("m_pSaveOKBtn", txt::kYes, kit::kRed);
  layer.m_pConfirmCloseBtn = dialog.CloseButton("m_pConfirmCloseBtn");
}

void BuildGameUserDataUpdateLayer(Node& root) {
  auto& layer = root.Add<GameUserDataUpdateLayer>();
  kit::Dialog choice(layer, {.title = txt::kGameSync, .width = 680, .height = 690, .accent = kit::kBlue});
  layer.m_pUpdateRoot = choice->SetName("m_pUpdateRoot");
  AddChoicePanel(layer, choice);
  kit::Dialog confirm(layer, {.title = txt::kAreYouSure, .width = 680, .height = 840});
  // The dimmer is the sibling just before its dialog: for a dialog at index 3, child 2 is hidden.
  // The first dimmer lies outside m_pUpdateRoot, so it stays when Choose hides that panel.
  root.Child(confirm->SiblingIndex() - 1).Hidden();  // the first dialog dims the screen for both
  layer.m_pConfirmRoot = confirm->SetName("m_pConfirmRoot");
  AddConfirmPanel(layer, confirm);
}

void BuildConfirmDeleteAccountLayer(Node& root) {
  auto& layer = root.Add<ConfirmDeleteAccountLayer>();
  kit::Dialog dialog(layer, {.title = txt::kDeleteAccount, .height = 660});
  dialog.Picture("Sign", "warning", kit::Top(0, -144, 140));
  dialog.Label("Message", txt::kEnterDeleteToConfirm, kit::kBody.Sized(28), {0, 30, 572, 160});

  const kit::Panel field = dialog.Frame("m_pInputText", "well", {0, -112, 540, 92});
  // With tags off, typed markup shows as plain characters.
  const kit::Style typed = kit::kHeading.Colored(kit::kInk).OneLine().With(&TextStyle::tags, false);
  Text& words = field.Label("Typed", {}, typed, {0, 0, 490, 70});
  // Uses the typed text's style and box, so the hint sits where the letters will appear.
  Text& hint = field.Label("Hint", "DELETE", typed.Colored(kit::kBrown.WithAlpha(0.25f)), {0, 0, 490, 70});
  Node& caret = field.Group("Caret", {0, 0, 3, 48})->Add<SolidColor>(kit::kInk).GetNode();
  layer.m_pInputText = field->Add<TextField>();
  layer.m_pInputText->SetParts(words, caret, hint.GetNode());

  layer.m_pBtnNo = dialog.Button("m_pBtnNo", txt::kDeleteCancel, kit::kGreen);
  layer.m_pBtnYes = dialog.Button("m_pBtnYes", txt::kDeleteConfirm, kit::kRed);
  layer.m_pYesText = kit::LabelOf(*layer.m_pBtnYes).GetNode();
  // Both faces are kept as fields here, so this button needs neither WithTwoFaces nor its child
  // names.
  layer.m_pYesRefresh = AddSpinner(*layer.m_pBtnYes, "m_pYesRefresh");
  layer.m_pClose = dialog.CloseButton("m_pClose");
}

}  // namespace

void RegisterAccountTemplates() {
  // The builders have internal linkage, so this registration is what makes them reachable, each
  // under its path.
  RegisterTemplate("Prefabs/Layer/GameUserLoginLayer", BuildGameUserLoginLayer);
  RegisterTemplate("Prefabs/Layer/GameUserDataUpdateLayer", BuildGameUserDataUpdateLayer);
  RegisterTemplate("Prefabs/Layer/ConfirmDeleteAccountLayer", BuildConfirmDeleteAccountLayer);
}
