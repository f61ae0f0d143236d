/*
 * Runs one row of the settings screen from a table that ties an item kind to its caption and, for
 * a switch, to its getter and setter in UserData. OnPointerDown arms a touch and Update decides
 * how it ends; a tap is reported through m_pBackActionDelegate and changes no setting by itself.
 * Flip does that and then redraws the row.
 */
#include "home/settings/set_item.h"

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "frame/text/game_text.h"

using namespace DataConstant;

namespace {

constexpr float kPressedScale = 0.92f;

// The two accessors come as a pair. Left null, they mark a row without a switch, such as the
// language or privacy entry.
struct Row {
  SetLayerItem kind;
  int label;
  bool (UserData::*get)() const = nullptr;
  void (UserData::*set)(bool) = nullptr;
};

constexpr Row kRows[] = {
    {kSetLayerItem_SaveData, txt::kSaveData},
    {kSetLayerItem_Sound, txt::kMusic, &UserData::GetIsBackgroundMusic, &UserData::SetIsBackgroundMusic},
    {kSetLayerItem_Effect, txt::kSound, &UserData::GetIsEffect, &UserData::SetIsEffect},
    {kSetLayerItem_3Card, txt::kDraw3, &UserData::Get3CardSetPattern, &UserData::Set3CardPattern},
    {kSetLayerItem_Left, txt::kLeftHanded, &UserData::GetLeftHanded, &UserData::SetLeftHanded},
    {kSetLayerItem_QuickCollection, txt::kQuickPlay, &UserData::GetQuickCollection,
     &UserData::SetQuickCollection},
    {kSetLayerItem_AutoHint, txt::kAutoHints, &UserData::GetAutoHint, &UserData::SetAutoHint},
    {kSetLayerItem_IQ, txt::kIqCalculator, &UserData::GetIQState, &UserData::SetIQState},
    {kSetLayerItem_Language, txt::kLanguage},
    {kSetLayerItem_HowToPlay, txt::kHowToPlay},
    {kSetLayerItem_Privacy, txt::kPrivacyPolicy},
    {kSetLayerItem_Tterms, txt::kTermsOfService},
    {kSetLayerItem_SupportItem, txt::kSupport},
    {kSetLayerItem_QuitGameItem, txt::kSettingsQuit},
    {kSetLayerItem_RestoreBuyItem, txt::kRestore},
    {kSetLayerItem_PrivacySettingsItem, txt::kPrivacySettings},
};

// Null for a kind that the table does not list.
const Row* RowOf(SetLayerItem kind) {
  for (const Row& row : kRows) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

}  // namespace

void SetItem::Flip() {
  // Needs a kind whose table row has both accessors, so call it for switches only.
  const Row& row = *RowOf(m_eItemType);
  UserData& player = UserData::Instance();
  (player.*row.set)(!(player.*row.get)());
  RefreshUi();
}

void SetItem::Init(SetLayerItem kind) {
  m_eItemType = kind;
  RefreshUi();
}

void SetItem::RefreshUi() {
  const Row* row = RowOf(m_eItemType);
  if (!row) return;
  m_pText_Des->SetText(GameText::Get(row->label));
  // A row without a switch gets its caption, and its on and off marks stay untouched.
  if (!row->get) return;
  const bool on = (UserData::Instance().*row->get)();
  m_pOn->SetActive(on);
  m_pOff->SetActive(!on);
  // The music row also brings playback in line with the setting, on Init as well as after a flip.
  if (m_eItemType != kSetLayerItem_Sound) return;
  if (on) {
    AudioManager::Instance().PlayBGM(sound::kBackground);
  } else {
    AudioManager::Instance().StopBGM();
  }
}

void SetItem::OnPointerDown(const PointerEvent& event) {
  m_bDidTouchBegin = true;
  m_eTouchPod = event.position;
  GetNode().SetScale(kPressedScale);
}

void SetItem::Update() {
  if (!m_bDidTouchBegin) return;
  const bool has_strayed = (Input::Inst().Position() - m_eTouchPod).Length() > m_fMaxMove;
  // Keeps waiting while the finger is down and near its start; straying too far ends the touch
  // even before release.
  if (Input::Inst().IsPressed() && !has_strayed) return;
  // Cleared before the report, so one touch gives at most one tap.
  m_bDidTouchBegin = false;
  GetNode().SetScale(1);
  if (!has_strayed) m_pBackActionDelegate.Emit(m_eItemType);
}
