#pragma once

#include <memory>
#include <string>

#include "engine/motion/routine.h"
#include "frame/layers/vh_layer.h"
#include "game/screens/won_hand.h"

class ClipPlayer;
class GameData;
class Graphic;
class RewardedVideoButton;
class Text;
class TweenAnimation;

// The win popup: shows the hand's results and the gold that its win has brought, offers to double that, and
// leads home. The game screen makes it, outside the layer stack, once the win is recorded.
class GameOverLayer : public VHLayer {
 public:
  static constexpr float kOpeningSeconds = 3.5f;

  void Init(std::shared_ptr<GameData> pGameData, const WonHand& won);
  void CloseitemAction();

  Ref<Button> m_pBtnClose;
  Ref<RewardedVideoButton> m_pBtnAd;
  Ref<Image> m_pAdBtnLogo;
  Ref<Node> m_pDoubleGuideSpine;
  Ref<Text> m_pTextTime, m_pTextMove, m_pTextScore, m_pTextBestScore, m_pTextGoldNum;
  Ref<Text> m_pTextTimeDec, m_pTextMoveDec, m_pTextScoreDec, m_pTextBeat;
  Ref<Node> m_pBeatNode;
  Ref<TweenAnimation> m_pBestScoreAnim;
  Ref<Node> m_pAddGoldEffect;
  Ref<Graphic> m_pShadowCanvasGroup;
  Ref<ClipPlayer> m_pSuccessSpine, m_pSuccessLightSpine, m_pSuccessCDSpine;
  Ref<Node> prizes;  // the row of the gold and the events' badges

 private:
  void Awake() override;
  void OnInit() override;
  void OnShow() override;
  void OnHideLayer() override;

  void ShowResults(bool is_best_today);
  Routine Celebrate();
  void ShowEventBadges();
  // Adds what the win earned in an event to the prizes: "+amount" on the node "<name>Num", or no number for
  // 0.
  void ShowEventBadge(const std::string& name, std::string_view sprite, int amount = 0);
  void VideoAdsCompletedDone();

  std::shared_ptr<GameData> m_pGameData;
  int m_nGoldNum = 50;  // as owed by the win
  bool isPlayingAnim = false;
};
