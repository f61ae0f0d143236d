/*
 * Turns the pages of the rules and keeps arrows, marks and text in step with them. An arrow jumps
 * straight to its page through TurnTo. A swipe goes through three stages, kept in m_bSlide and
 * m_bSlideEnd: OnScroll notes the nearest page, Update waits until the pages have slowed down, and
 * ScrollMove slides them the rest of the way.
 */
#include "game/screens/how_to_play_layer.h"

#include <cmath>

#include "engine/motion/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "frame/kit/panel.h"
#include "frame/text/text_key.h"

namespace {

constexpr int kPageTexts[] = {txt::kHelpFoundations, txt::kHelpEmptyColumn, txt::kHelpColumns,
                              txt::kHelpStacks};
constexpr float kRestSpeed = 0.1f;
// A page is a third of the scroll range, so a snap from halfway between two, about 0.167 off,
// takes some 16 frames.
constexpr float kSnapPerFrame = 0.01f;

}  // namespace

void HowToPlayLayer::OnInit() {
  OnClick(m_pBtnColse, &VHLayer::LayerDismiss);
  OnClick(m_pBtnPlay, &VHLayer::LayerDismiss);
  OnClick(m_pBtnArrowLeft, &HowToPlayLayer::ArrowLeftItemAction);
  OnClick(m_pBtnArrowRight, &HowToPlayLayer::ArrowRighttItemAction);
  m_pScrollRect->on_scrolled.Add(*this, [this](float position) { OnScroll(position); });
  ReshUi();
}

float HowToPlayLayer::GetMoveX() const { return static_cast<float>(m_nCurIndex - 1) / (kPages - 1); }

void HowToPlayLayer::TurnTo(int page) {
  if (page < 1 || page > kPages) return;
  // A snap still under way would pull the pages back to its old target.
  snap_.Stop();
  m_bSlide = m_bSlideEnd = false;
  m_nCurIndex = page;
  ReshUi();
  m_pScrollItem[page - 1]->Get<ClipPlayer>()->Loop("loop");
}

void HowToPlayLayer::ReshUi() {
  m_pScrollRect->SetNormalizedPosition(GetMoveX());
  m_pBtnArrowLeft->SetActive(m_nCurIndex > 1);
  m_pImage_ArrowLeft->SetActive(m_nCurIndex == 1);
  m_pBtnArrowRight->SetActive(m_nCurIndex < kPages);
  m_pImage_ArrowRight->SetActive(m_nCurIndex == kPages);
  int page = 0;
  for (const Ref<Node>& mark : {m_pPos1, m_pPos2, m_pPos3, m_pPos4}) mark->SetActive(++page == m_nCurIndex);
  kit::SetKey(*m_pTextDec, kPageTexts[m_nCurIndex - 1]);
}

void HowToPlayLayer::OnScroll(float position) {
  if (m_pScrollRect->Velocity() == 0) return;  // moved by the snap or an arrow
  m_bSlide = true;
  m_bSlideEnd = false;
  // Past either end the page number stays, but the swipe is already marked, so the snap still
  // follows.
  if (position < 0 || position > 1) return;
  // Rounds to the nearest page: 0.4 * 3 = 1.2 gives page 2.
  m_nCurIndex = 1 + static_cast<int>(std::lround(position * (kPages - 1)));
}

void HowToPlayLayer::Update() {
  // A finger that holds the page still has not let go of it.
  if (!m_bSlide || m_pScrollRect->IsDragging() || std::abs(m_pScrollRect->Velocity()) >= kRestSpeed) return;
  m_bSlide = false;
  m_bSlideEnd = true;
  m_fTgagetPos = GetMoveX();
  snap_.Stop();
  snap_ = StartRoutine(*this, ScrollMove());
}

Routine HowToPlayLayer::ScrollMove() {
  while (m_bSlideEnd) {
    const float position = m_pScrollRect->NormalizedPosition();
    const float way = m_fTgagetPos - position;
    // A new touch ends the snap and hands the pages back to Update.
    if (m_pScrollRect->IsDragging()) {
      m_bSlideEnd = false;
      m_bSlide = true;
    } else if (std::abs(way) <= kSnapPerFrame) {
      m_bSlideEnd = false;
      // Sets the exact position, and only now do arrows, marks and text follow the swipe.
      ReshUi();
    } else {
      m_pScrollRect->SetNormalizedPosition(position + std::copysign(kSnapPerFrame, way));
      co_await NextFrame();
    }
  }
}
