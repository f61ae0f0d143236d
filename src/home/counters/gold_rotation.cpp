#include "home/counters/gold_rotation.h"

#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/kit/panel.h"
#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "frame/sound/audio_manager.h"

void GoldRotation::SetUp(Ref<Node> destination, Ref<Text> counter, int count, int index) {
  destObj = std::move(destination);
  goldTextArea = std::move(counter);
  coinCount = count;
  coinIndex = index;
}

void GoldRotation::Run(int change) {
  Node& coin = GetNode();
  const Vec2 destination = (destObj ? *destObj : coin).WorldPosition();
  Sequence(*this)
      .Append(FadeTo(gold, 1, 0.15f).Ease(Ease::OutSine))
      .Join(ScaleTo(coin, 0.3036f, 0.15f).Ease(Ease::OutSine))
      .Wait(0.22f)
      .Append(MoveYTo(coin, coin.LocalPosition().y - 128, 0.35f))
      .Append(MoveTo(coin, destination, 0.5f, Space::World).Ease(Ease::InSine))
      .Join(ScaleTo(coin, 0.3542f, 0.5f))
      .Then([=, this] { Arrive(change); })
      .Wait(1)
      .Then([this] { GetNode().Destroy(); })
      .Ease(Ease::OutSine);
}

// The balance already holds the whole change, and may have moved since the coins set off: the counter shows
// it less what is still in the air, so that a refresh during the flight is not undone by a later coin.
void GoldRotation::Arrive(int change) {
  part->SetActive(true);
  gold->SetActive(false);
  const int landed = coinIndex == coinCount - 1 ? change : change / coinCount * (coinIndex + 1);
  if (goldTextArea)
    kit::SetCount(*goldTextArea, SaturatingAdd(UserData::Instance().GetGoldNum(), landed - change));
  AudioManager::Instance().PlaySound(sound::kGold);
}
