/*
 * Runs the rating prompt from choosing stars to closing. A tap on a star stores the count, and
 * RefreshAllStar redraws everything that depends on it. Commit then either opens the store's page
 * and closes, or swaps to the thanks view, which closes itself after a short wait.
 */
#include "home/dialogs/evaluate_layer.h"

#include <fmt/core.h>

#include "engine/motion/clip_player.h"
#include "engine/motion/timer.h"
#include "engine/motion/tween_animation.h"
#include "engine/platform/application.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/button.h"
#include "frame/kit/panel.h"
#include "frame/layers/layer_management.h"
#include "frame/text/game_text.h"
#include "frame/vh_const_data.h"

namespace {

constexpr float kThanksSeconds = 2.1f;

}  // namespace

void EvaluateLayer::OnInit() {
  for (int i = 0; i < kStars; ++i) OnClick(m_pStarButtons[i], [this, i] { OnClickStarBtn(i + 1); });
  OnClick(m_pBtn_Commit, &EvaluateLayer::OnClickCommitBtn);
  OnClick(m_pBtn_Close, &EvaluateLayer::OnClickCloseBtn);
}

void EvaluateLayer::OnShow() {
  ShowThanks(false);
  RefreshAllStar();
}

void EvaluateLayer::ShowThanks(bool show) {
  m_pCommitBeforeRoot->SetActive(!show);
  m_pCommitAfterRoot->SetActive(show);
}

void EvaluateLayer::RefreshAllStar() {
  const int stars = nCurSelectStarIndex;
  m_pStarSpine->SetActive(stars == 0);
  // The grey look matches OnClickCommitBtn, which ignores a commit with no stars.
  kit::SetGreyed(*m_pBtn_Commit, stars == 0);
  for (int i = 0; i < kStars; ++i) {
    Node& star = m_pStarButtons[i]->GetNode().Find("star")->SetActive(i < stars);
    const auto& pop = *star.Get<TweenAnimation>();
    // A new tap can interrupt a pop halfway, so each star is stopped and put back to full size
    // before the newest one pops. With 3 chosen, the first three are lit and just the third pops.
    pop.Pause();
    star.SetScale(1);
    if (i + 1 == stars) pop.Play();
  }
  // Runs to kStars inclusive, because the list also has an entry for no stars: six in all.
  for (int count = 0; count <= kStars; ++count) m_pRateSelectShow[count]->SetActive(count == stars);
}

void EvaluateLayer::OnClickStarBtn(int stars) {
  nCurSelectStarIndex = stars;
  RefreshAllStar();
}

void EvaluateLayer::OnClickCommitBtn() {
  if (m_bLock || nCurSelectStarIndex == 0) return;
  if (nCurSelectStarIndex == kStars) {
    // The answer may come after this dialog has gone.
    UrlOpener::Inst().Open(fmt::format(VHConstData::RateMarketUrl, Application::Inst().package_id),
                           LayerManagement::Instance(),
                           [] { LayerManagement::Instance().ShowTips(GameText::Get(txt::kLinkCannotOpen)); });
    return OnClickCloseBtn();
  }
  ShowThanks(true);
  m_pStarCommitDoneSpine->Play("play");
  After(*this, kThanksSeconds, [this] { OnClickCloseBtn(); });
}

void EvaluateLayer::OnClickCloseBtn() {
  m_bLock = true;
  LayerDismiss();
}
