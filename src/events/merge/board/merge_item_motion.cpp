/*
 * Plays the motions of a piece on two separate tracks: m_pSeq moves and scales the whole node,
 * m_pIconSeq just the picture inside it. Node motions start from NewMotion, which kills the last
 * one and restores scale and touch; StopTipping does the same for the picture. The tracks can
 * overlap, as when a flight lands and squashes the picture.
 */
#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "events/merge/board/merge_item.h"

namespace {

constexpr float kNudgeDistance = 20;
constexpr float kNudgeSeconds = 0.325f;

}  // namespace

// Undoes whatever the last motion left half done.
Tween MergeItem::NewMotion() {
  m_pSeq.Kill();
  isChange = false;
  m_pFlyParticle->StopEmitting();
  GetNode().SetScale(1).SetHitTestable(true);
  return m_pSeq = Sequence(*this);
}

void MergeItem::ShowMove(float time) {
  NewMotion().Append(MoveTo(*this, RestPosition(), time, Space::World).Ease(Ease::OutSine));
}

// A piece in the air would catch the taps that are meant for what it flies over.
Tween MergeItem::StartFlight(Vec2 start, float scale, float seconds_in_air) {
  Tween flight = NewMotion().At(seconds_in_air, [this] {
    GetNode().SetHitTestable(true);
    m_pFlyParticle->StopEmitting();
  });
  // Must follow NewMotion, which has just set the scale to 1 and hit testing to true.
  GetNode().SetWorldPosition(start).SetScale(scale).SetHitTestable(false);
  return flight;
}

float MergeItem::ShowFlyAction(Vec2 start) {
  StartFlight(start, 0.2f, 0.5f)
      .Insert(0, JumpTo(*this, RestPosition(), /*height=*/3, 0.5f, Space::World).Ease(Ease::OutSine))
      .Insert(0, ScaleTo(*this, 1.25f, 0.5f))
      .Insert(0.5f, ScaleTo(*this, 0.87f, 0.1f))
      .Insert(0.6f, ScaleTo(*this, 1, 0.1f))
      .At(0.3f, [this] { m_pAnimation_FlyEnd->Play("play"); });
  // Started after StartFlight, because NewMotion stops the trail.
  m_pFlyParticle->Loop("trail");
  // Longer than the tweens, the last of which ends at 0.7 s.
  return 0.967f;
}

float MergeItem::ShowFlyToTargetPosAction(Vec2 start) {
  StartFlight(start, 0.5f, 0.7f)
      .At(0.1f, [this] { GetNode().SetAsLastSibling(); })
      .Insert(0.3f, ScaleTo(*this, 1, 0.4f).Ease(Ease::OutSine))
      .Insert(0.3f, JumpTo(*this, RestPosition(), /*height=*/1.2f, 0.4f, Space::World).Ease(Ease::OutSine))
      .At(0.7f, [this] {
        Squash();
        m_pAnimation_GroundLight->Play("chuxian_play");
      });
  return 1.55f;
}

void MergeItem::ShowMergeResult() {
  // The scale is 0 until 0.1 s, when ShowMergeAway's pieces are done, then 0.5. It reaches 1.35 at
  // 0.432 s, 0.9 at 0.765 s, 1.05 at 1.165 s and 1 at 1.598 s.
  NewMotion()
      .At(kMergeAwaySeconds, [this] { GetNode().SetScale(0.5f); })
      .At(kMergeSeconds, [this] { isChange = false; })
      .Insert(0.166f, ScaleTo(*this, 1.35f, 0.266f))
      .Append(ScaleTo(*this, 0.9f, 0.333f))
      .Append(ScaleTo(*this, 1.05f, 0.4f))
      .Append(ScaleTo(*this, 1, 0.433f));
  GetNode().SetScale(0);
  // Set after NewMotion, which clears it. The callback clears it at 0.3 s, so the piece takes
  // touches while it still swings.
  isChange = true;
}

void MergeItem::ShowMergeAway(Vec2 target, float end_scale) {
  NewMotion().Append(ScaleTo(*this, end_scale, kMergeAwaySeconds).Ease(Ease::InOutSine));
  // Nothing here turns hit testing back on; the next NewMotion does.
  GetNode().SetWorldPosition(target).SetHitTestable(false);
  HiddenSelectAnimation();
  isChange = true;
}

void MergeItem::StopTipping() {
  m_pIconSeq.Kill();
  m_pPicture->At(0, 0).SetScale(1).SetRotation(0);
}

void MergeItem::ShowTip(Vec2 dir) {
  StopTipping();
  // Normalizing makes the nudge 20 units long whatever the length of dir. Four passes, out and
  // back twice, end where they began after 1.3 s.
  m_pIconSeq = MoveTo(m_pPicture, dir.Normalized() * kNudgeDistance, kNudgeSeconds)
                   .Ease(Ease::Linear)
                   .Loops(4, LoopType::Yoyo);
}

void MergeItem::Squash() {
  StopTipping();
  m_pIconSeq = PunchScale(m_pPicture, {0.16f, -0.16f}, 0.35f, /*vibrato=*/9);
}

void MergeItem::Shake() {
  StopTipping();
  m_pIconSeq = ShakeRotation(m_pPicture, 30, 0.2f);
}
