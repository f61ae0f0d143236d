/*
 * Sends the cards of a won hand round a figure picked at random, then fades them out.
 * ShowCelebrationAnimation reads the path from the figure's template and gives each foundation
 * card its own sequence through Fly, all under one id. HiddeAllCard uses that id to stop them
 * early. Both return the seconds that their effect takes.
 */
#include "game/table/celebration_animation.h"

#include "engine/assets/template.h"
#include "engine/motion/tweens.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"
#include "frame/sound/audio_manager.h"
#include "game/rules/game_data.h"
#include "game/table/card_layer.h"
#include "game/table/card_sprite.h"

namespace {

// A full 52 cards take 52 * 0.077 = 4.004 seconds to set out, about one round at the move time of
// 4 that BuildCelebration sets.
constexpr float kBetweenCards = 0.077f;
constexpr float kFlyingScale = 0.65f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kClearSlotsSeconds = 1;
// Only has to outlast the fade: ten rounds of 4 seconds take 40, while a card is gone 5.5 seconds
// after its start.
constexpr int kPasses = 10;
constexpr float kHideSeconds = 0.25f;

void Fly(CardSprite& sprite, const CelebrationAnimation& figure, const std::vector<Vec2>& path, float start) {
  Node& card = sprite.GetNode();
  const Tween passes =
      MoveAlong(card, path, figure.m_fCelebrationAnimationMoveTime, PathType::CatmullRom, Space::World);
  Sequence(sprite)
      .Id(CardLayer::kCardAnimationId)
      .At(start, [&card] { card.SetAsLastSibling(); })
      .Insert(start, MoveTo(card, path.front(), figure.m_fDealTime, Space::World))
      .Insert(start, ScaleTo(card, kFlyingScale, kShrinkSeconds))
      .Insert(start + figure.m_fDealTime, passes.Ease(Ease::Linear).Loops(kPasses))
      .Insert(start + figure.m_fCelebrationAnimationDelayedTime,
              FadeTo(card, 0, figure.m_fCelebrationAnimationFadeTimeTime));
}

}  // namespace

float CardLayer::ShowCelebrationAnimation() {
  const int number = Random::Inst().Range(0, CelebrationAnimation::kCount);
  pCelebrationAnimationHandle = LoadAsset<Template>(CelebrationAnimation::TemplatePath(number));
  Node* copy = Instantiate(pCelebrationAnimationHandle, GetNode());
  if (!copy) return 0;
  const auto& figure = *copy->SetWorldPosition(m_pPos->WorldPosition()).Get<CelebrationAnimation>();
  std::vector<Vec2> path;
  for (const Ref<Node>& point : figure.m_pCelebrationAnimationPos) path.push_back(point->WorldPosition());

  AudioManager::Instance().PlaySound(sound::kGameSuccess);
  FadeTo(slots, 0, kClearSlotsSeconds);
  float time = 0;
  for (const PileId foundation : piles::kFoundations) {
    const CardList& cards = m_pGameData->Pile(foundation).m_pCardsArray;
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
      CardSprite& sprite = *GetCardSprite(card->get());
      sprite.Stop();
      CheckCardFollowMove(sprite);
      Fly(sprite, figure, path, std::exchange(time, time + kBetweenCards));
    }
  }
  // By now time stands one gap past the last start: 52 cards give 4.004 + 4 + 1.5 = 9.504 seconds,
  // while the last fade ends at 9.427.
  return time + figure.m_fCelebrationAnimationDelayedTime + figure.m_fCelebrationAnimationFadeTimeTime;
}

float CardLayer::HiddeAllCard() {
  // Killed first, so that no sequence's own fade works against the one below.
  KillTweens(kCardAnimationId);
  for (const Ref<CardSprite>& sprite : m_pAllCardSprite) FadeTo(sprite, 0, kHideSeconds);
  return kHideSeconds;
}
