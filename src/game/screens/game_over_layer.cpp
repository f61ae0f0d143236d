/*
 * Fills in the win popup and runs its opening, the doubling of the gold and the way out. Init
 * takes the hand and the gold it won, logs the level and writes the figures. OnShow starts
 * Celebrate, which holds isPlayingAnim for the length of the opening, and until it ends neither
 * button acts. Claiming and doubling then both set m_bLock and end in LayerDismiss, and
 * OnHideLayer calls up home, changes the background and saves.
 */
#include "game/screens/game_over_layer.h"

#include "engine/motion/tween_animation.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/dig/dig_art.h"
#include "events/merge/merge_art.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/pinata/layouts.h"
#include "events/wheel/activity_turntable_manager.h"
#include "events/wheel/layouts.h"
#include "frame/events/event_manager.h"
#include "frame/kit/kit.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "game/deals/level_cfg_helper.h"
#include "game/rules/game_data.h"
#include "game/screens/game_top_layer.h"
#include "home/fish/fish_speak_type.h"
#include "home/themes/theme_layer_manager.h"
#include "services/ads/rewarded_video_button.h"
#include "services/analytics/firebase_manager.h"

namespace {

constexpr float kShadeOverFelt = 0.65f;
constexpr float kShadeOverScenery = 0.8f;
constexpr float kEffectDelay = 0.05f;
constexpr float kCountUpSeconds = 0.8f;

SolitaireMainData& MainRecord() { return *UserData::Instance().m_pSolitaireMainData; }

// The first win trades the plain felt for the aquarium.
void ChangeFirstBackground() {
  ThemeLayerManager& themes = ThemeLayerManager::Inst();
  // The flag is set together with the change, so a player who goes back to the felt later keeps
  // it. One who already has another background is left alone, and the flag stays unset.
  if (MainRecord().m_bDidFirstChangeGameBg || themes.GetThemeGameBg() != EThemeGameBG::ThemeGameBG_0) return;
  MainRecord().m_bDidFirstChangeGameBg = true;
  themes.SetThemeGameBg(EThemeGameBG::ThemeGameBG_1004);
  EventManager::Dispatch(VHEventType::ThemeGameBgChanged, EThemeGameBG::ThemeGameBG_1004);
}

}  // namespace

void GameOverLayer::Awake() {
  const EThemeGameBG background = ThemeLayerManager::Inst().GetThemeGameBg();
  const bool is_felt = background == EThemeGameBG::ThemeGameBG_0 || background == EThemeGameBG::ThemeGameBG_2;
  m_pShadowCanvasGroup->SetColor(kBlack.WithAlpha(is_felt ? kShadeOverFelt : kShadeOverScenery));
}

void GameOverLayer::Init(std::shared_ptr<GameData> pGameData, const WonHand& won) {
  if (!pGameData) return LayerDismiss();
  InitLayer(ELayerName::GameOverLayer);
  m_pGameData = std::move(pGameData);
  const std::string level = LevelCfgHelper::LevelName(m_pGameData->m_nLevelId);
  FirebaseManager::LogLevelEnd("Level_Success", level, "level_name", level);
  // Must come before ShowResults, which writes m_nGoldNum to its label.
  m_nGoldNum = won.gold;
  ShowResults(won.is_best_today);
}

void GameOverLayer::OnInit() {
  OnClick(m_pBtnClose, &GameOverLayer::CloseitemAction);
  // is_allowed is a lambda, so it reads isPlayingAnim when it is called. is_free is worked out
  // once, here, before a doubling in this popup can set the flag.
  m_pBtnAd->Offer(*this, {.event = "GameOver_VideoCompleted",
                          .on_reward = [this] { VideoAdsCompletedDone(); },
                          .is_allowed = [this] { return !isPlayingAnim; },
                          .is_free = !MainRecord().m_bDidShowGameOverDoubleClick});
}

void GameOverLayer::ShowResults(bool is_best_today) {
  const int score = m_pGameData->m_nScoreNum;
  m_pTextGoldNum->SetText(std::to_string(m_nGoldNum));
  m_pTextTime->SetText(GameTopLayer::FormatTime(m_pGameData->GetTimeNum()));
  m_pTextMove->SetText(std::to_string(m_pGameData->m_nMoveNum));
  m_pTextScore->SetText(std::to_string(score));
  m_pTextBestScore->SetText(std::to_string(score));

  // Both labels hold the same number in the same place on the row, so just one of them may be
  // active.
  m_pTextScore->SetActive(!is_best_today);
  m_pTextBestScore->SetActive(is_best_today);
  m_pBeatNode->SetActive(is_best_today);
  if (is_best_today) m_pBestScoreAnim->Play();
}

void GameOverLayer::OnShow() {
  AudioManager::Instance().PlaySound(sound::kGameSuccessWow);
  // VideoAdsCompletedDone sets this flag together with the one behind is_free, so the gift sign
  // and the free doubling go together.
  const bool knows_doubling = MainRecord().m_bDidShowGameOverDoubleGuide;
  if (!knows_doubling) m_pAdBtnLogo->SetSprite("SpriteAtlas/Kit/gift_red");  // no video this time
  m_pDoubleGuideSpine->SetActive(!knows_doubling);
  ShowEventBadges();
  StartRoutine(*this, Celebrate());
}

Routine GameOverLayer::Celebrate() {
  isPlayingAnim = true;
  m_pSuccessSpine->Play("play").ThenLoop("loop");
  co_await Seconds(kEffectDelay);
  m_pSuccessLightSpine->SetActive(!UserData::Instance().bIsLowQualityDevice);
  m_pSuccessLightSpine->Play("play").ThenLoop("loop");
  co_await Seconds(kEffectDelay);
  m_pSuccessCDSpine->SetActive(true);
  m_pSuccessCDSpine->Play("play").ThenPlay("loop");
  // The two short waits are taken off, so the flag falls at kOpeningSeconds: 0.05 + 0.05 + 3.4 =
  // 3.5 s.
  co_await Seconds(kOpeningSeconds - 2 * kEffectDelay);
  isPlayingAnim = false;
}

// A line an event, for those that this win has fed.
void GameOverLayer::ShowEventBadges() {
  // The order of these checks is the order of the badges in the row. The wheel passes no amount,
  // so its badge has no number.
  if (ActivityTurntableManager::Inst().m_bIsShowGetProp) ShowEventBadge("m_pTurntableGet", kWheelBadge);
  if (ActivityTreasureDigMananger::Inst().IsShowGetPropAni()) {
    ShowEventBadge("m_pTreasureDigGet", dig_art::kPickaxe, ActivityTreasureDigMananger::HammersOfThisHand());
  }
  if (ActivityPinataManager::Inst().m_bIsShowGetProp) {
    ShowEventBadge("m_pPinataGet", kPinataStickSprite, ActivityPinataManager::Inst().m_nGetPropNum);
  }
  if (MergeData::Instance().IsShowGetPropAni()) {
    ShowEventBadge("m_pCinderellaGet", merge_art::Currency(), MergeData::CurrencyOfThisHand());
  }
}

void GameOverLayer::VideoAdsCompletedDone() {
  // CloseitemAction now turns taps away, and the popup leaves by itself when the count has run.
  m_bLock = true;
  // Only a player's first doubling is free.
  MainRecord().m_bDidShowGameOverDoubleGuide = MainRecord().m_bDidShowGameOverDoubleClick = true;
  AudioManager::Instance().PlaySound(sound::kMoreGold);
  UserData::Instance().AddGoldChangeNum(m_nGoldNum);  // saved now, not when the count has run
  m_pDoubleGuideSpine->SetActive(false);
  // The pulse was put on a group around the button, so its tween is looked for among the parents.
  m_pBtnAd->GetNode().GetInParents<TweenAnimation>()->Pause();
  kit::SetGreyed(*m_pBtnAd, true);
  m_pAddGoldEffect->SetActive(true);
  // With 50 gold the label runs from 50 to 100, while the call above has added just the extra 50.
  CountTo(*this, m_nGoldNum, 2 * m_nGoldNum, kCountUpSeconds, [this](int gold) {
    m_pTextGoldNum->SetText(std::to_string(gold));
  }).OnComplete([this] { LayerDismiss(); });
}

void GameOverLayer::CloseitemAction() {
  if (isPlayingAnim || m_bLock) return;
  m_bLock = true;
  LayerDismiss();
}

void GameOverLayer::OnHideLayer() {
  EventManager::Dispatch(VHEventType::ShowHomeLayer);
  // Comes before SaveData, so that the flag it may set is on the record when that is saved.
  ChangeFirstBackground();
  UserData::Instance().SaveData();
  EventManager::Dispatch(VHEventType::OnSetFishSpeak, EFishSpeakType::GameWin);
}
