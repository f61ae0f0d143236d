#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "frame/layers/vh_layer.h"
#include "game/rules/regret_stack_data.h"
#include "game/screens/won_hand.h"

class CardLayer;
class CardSprite;
class ClipPlayer;
class GameData;
class GameTopLayer;
class Template;
class Text;
class TweenAnimation;

// The screen on which a hand is played: the clock, the bars, hints, the magic stick and the win.
class GameLayer : public VHLayer {
 public:
  static constexpr const char* kCollectBursts[] = {"Effects/Particle/fbx/thing/thing_particle/sp_fx_blue",
                                                   "Effects/Particle/fbx/thing/thing_particle/sp_fx_purple",
                                                   "Effects/Particle/fbx/thing/thing_particle/sp_fx_red",
                                                   "Effects/Particle/fbx/thing/thing_particle/sp_fx_yellow"};
  static constexpr char kAddScoreText[] = "Prefabs/Text_AddScore";
  static constexpr char kNegativeScoreText[] = "Prefabs/Text_NegativeScore";
  // Score, time and moves, at the top of the canvas; the popups over a hand keep clear of them.
  static constexpr float kTopBarHeight = 92;

  // The game screen that is open, if any.
  static GameLayer* Current();
  // Starts a use of the magic stick. False when it would make no move, and so must not be paid for.
  static bool RequestMagicStick();

  void ShowMenuItemLayer();
  // The bar's lock: no finish, win or wand is running.
  bool IsUnlocked() const override { return !m_bIsDismiss && !IsBusy(); }
  CardSprite* GetCardSprite(const CardData* card) const;

  std::shared_ptr<GameData> m_pGameData;

  Ref<CardLayer> m_pCardLayer;
  Ref<TweenAnimation> m_pCardLayerAnim;  // brings the table in for a new hand
  Ref<GameTopLayer> m_pGameTopLayer;
  Ref<Node> m_pPos;           // the table's centre
  Ref<Node> m_pCollectCards;  // the parent of all short effects

  Ref<Button> m_pSeting;
  Ref<Button> m_pTheme;
  Ref<Button> m_pBtn_Help;
  Ref<Button> m_pAutoWin;
  Ref<Text> m_pTextLv;
  Ref<Text> m_pIQText;

  Ref<Node> m_pBottomLayer;
  Ref<Node> m_pBottomLayerPos1;    // shown
  Ref<Node> m_pBottomLayerPos2;    // hidden
  Ref<Button> m_pBtn_BottomLayer;  // the bare table, a tap on which shows or hides the bar
  Ref<Button> m_pMenu;
  Ref<Button> m_pHint;
  Ref<Button> m_pUndo;
  Ref<Button> m_pBtn_MagicStick;
  Ref<Node> m_pMagicNode;
  Ref<Text> m_pMagicNum;

  Ref<Node> m_pHintNode;
  Ref<Node> m_pHintNodeBox;
  Ref<Node> m_pDecBtnHint;  // flashes over the stock when the hint is to redeal
  float m_fHintShowTime = 0.5f;
  float m_fHintMoveTime = 0.5f;
  float m_fHintHiddenTime = 0.5f;
  Ref<ClipPlayer> m_pAnimation_Hit;
  Ref<ClipPlayer> m_pMagicStickAnimation;

  Ref<Node> m_pWinAchieveTipObj;
  Ref<ClipPlayer> m_pWinAchieveSpine;
  Ref<Text> m_pWinAchieveTipTex;

 private:
  // A bare hand opens its menu.
  void OnBackKey() override { ShowMenuItemLayer(); }
  // game_layer.cpp: the hand and its clock
  void OnShow() override;
  void PlayShowAnimation() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;
  void OnHideLayer() override;
  void OnDisable() override;
  void Update() override { MeUpdate(); }
  void MeUpdate();
  void ResumeHand(std::shared_ptr<GameData> hand);
  void DealHand(int level_id, bool is_challenge, bool draws_three);
  void ShowHand();
  void ResetGameLayer(bool isReset);
  void ResetGameCall(bool isReset);
  void RunClock(float seconds);
  void RunCollectSoundTimer(float seconds);
  void UpdateIQText() const;
  void UpdateAutoWinButton();
  void SecureProgress();
  bool IsOver() const;
  bool IsBusy() const;  // the deal, the automatic finish, the stick or the win has the table

  // game_layer_buttons.cpp: the bars and the popups
  void InitBtn();
  void MenuItemAcotin();
  void SetItemAcotin();
  void ThemetemAcotin();
  void UndoItemAcotin();
  void AutoWinItemAcotin();
  void GameLayerAutoWinDelegate();
  void UpdateBottomLayer();
  void SlideBottomLayer(bool show);
  void ShowPausingLayer(ELayerName name);
  void ShowHowToPlayLayer();
  void ShowNoMovesLayer();
  void GameLayerCheckNoNovesDelegate();
  void LayerDismissDelegate(ELayerName closed);
  void DissmisOtherLayer() const;
  bool TakesBarInput() const { return m_bIShowBottomLayer && !IsBusy(); }

  // game_layer_hint.cpp
  void OnClickHintItem() { HintItemAcotin(/*isTouch=*/true); }
  void HintItemAcotin(bool isTouch);
  void FlashStockButton();
  void ShowGhostCards();
  void GameLayerHintClearDelegate();
  void HintNodeClear();

  // game_layer_magic.cpp
  void MagicUndoItemAcotin();
  void UsePropMagicStick();
  void MakeMagicMove();
  void EndMagicStep();
  void FinishMagicAtOnce();
  void UptaeMagicNum() const;

  // game_layer_win.cpp
  void GameLayerGameOverDelegate();
  void ShowWinAchieveTip();
  void CutCelebrationShort();
  void CelebrationAnimationComplete();
  void ShowGameOverLayer();
  void ShowGameOverCall();
  void HandOver(const AssetHandle<Template>& layout);

  // game_layer_effects.cpp
  void GameLayerShowCollectCardsDelegate(PileId pile);
  void GameLayerShowScoreActionDelegate(int score, const CardData& card);
  void ShowCardClickEff(Vec2 position);

  bool m_bIsOldCardData = false;  // the hand was resumed
  bool m_bIShowBottomLayer = true;
  int m_nOldPlayCollectEffectsNum = 1;
  int magicStickCardIndex = 0;                // moves made by this use of the stick
  std::optional<RegretCardData> magic_move_;  // chosen and paid for, while the stick swings
  std::optional<WonHand> won_hand_;           // the hand is won, and this is recorded
  bool m_bCelebrationAnimation = false;       // a touch would cut it short
  std::vector<Ref<Node>> m_pHintCardsList;

  AssetHandle<Template> m_pHintCardSpriteHandle;
  AssetHandle<Template> pCardClickHandle;
  Tween hintSeq;
  Tween bottomSeq;
  Tween magicSeq;
  Tween achieveTipSeq;
  Timer gameLayerGameOverSeq;     // the celebration's own end
  Timer CelebrationAnimationSeq;  // its end after a touch
};

// The game screen, its cards and its effects.
void RegisterTableTemplates();
