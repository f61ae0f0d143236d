// The short effects that cards ask for.

#include <fmt/core.h>

#include "engine/assets/template.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/assets/ui_object_pool.h"
#include "game/screens/game_layer.h"
#include "game/table/card_layer.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer_manager.h"

namespace {

// Shows the burst over a collected card, the score that rises from a card and the themed effect of
// a click, all under m_pCollectCards. Bursts and scores are borrowed from the object pool, and the
// timeline from Borrow returns them after kEffectSeconds. The click effect is instantiated from a
// template kept in pCardClickHandle and destroyed after the same time.
constexpr float kEffectSeconds = 1;
constexpr float kScoreGrowSeconds = 0.5f;
constexpr float kScoreFadeSeconds = 0.25f;
constexpr float kScoreStartScale = 0.2f;
// In world units, as the rise is a move in world space.
constexpr float kScoreRise = 1.5f;

// Lends a pooled effect for its second, and gives the timeline that takes it back.
Tween Borrow(Node& item, Vec2 position) {
  item.SetWorldPosition(position);
  return Sequence(item).At(kEffectSeconds, [&item] { UIObjectPool::Inst().ReturnItemToPool(item); });
}

}  // namespace

void GameLayer::GameLayerShowCollectCardsDelegate(PileId pile) {
  // The colour is drawn at random and does not depend on the pile.
  const char* path = kCollectBursts[Random::Inst().Range(0, static_cast<int>(std::size(kCollectBursts)))];
  Borrow(*UIObjectPool::Inst().GetObjectItemFormPool(m_eLayerName, path, *m_pCollectCards),
         m_pCardLayer->GetStackPosOfIndex(pile));
}

void GameLayer::GameLayerShowScoreActionDelegate(int score, const CardData& card) {
  Node& label = *UIObjectPool::Inst().GetObjectItemFormPool(
      m_eLayerName, score > 0 ? kAddScoreText : kNegativeScoreText, *m_pCollectCards);
  // Only the plus sign has to be added: 10 reads "+10", while -15 brings its own minus. A score of
  // 0 takes the negative label and reads "0".
  label.GetInChildren<Text>()->SetText(fmt::format("{}{}", score > 0 ? "+" : "", score));
  // A pooled label comes back as its last use left it, at full scale and faded out, so both values
  // are set afresh.
  label.SetScale(kScoreStartScale).SetOpacity(0);
  const Vec2 start = m_pCardLayer->GetLastCardPosOfCardData(card);
  // The label grows and fades in from 0 to 0.5 s, rises evenly for the whole second and fades out
  // from 0.75 to 1 s, just as Borrow returns it.
  Borrow(label, start)
      .Insert(0, ScaleTo(label, 1, kScoreGrowSeconds))
      .Insert(0, FadeTo(label, 1, kScoreGrowSeconds))
      .Insert(0, MoveYTo(label, start.y + kScoreRise, kEffectSeconds, Space::World).Ease(Ease::Linear))
      .Insert(kEffectSeconds - kScoreFadeSeconds, FadeTo(label, 0, kScoreFadeSeconds));
}

void GameLayer::ShowCardClickEff(Vec2 position) {
  const EThemeCardClickEffect chosen = ThemeLayerManager::Inst().GetThemeCardClickEff();
  // The enum's zero value stands for no effect.
  if (chosen == EThemeCardClickEffect{}) return;
  const ThemeCardClickEffConfig config = ThemeCfg::GetThemeCardClickEffCfgOfId(chosen);
  // Loaded at the first click that needs it, then kept for later ones.
  if (!pCardClickHandle.IsValid()) pCardClickHandle = LoadAsset<Template>(config.GetResPath());
  Node* effect = Instantiate(pCardClickHandle, *m_pCollectCards);
  if (!effect) return;
  effect->SetWorldPosition(position).GetInChildren<ClipPlayer>()->Play(config.resName);
  After(*effect, kEffectSeconds, [effect] { effect->Destroy(); });
}
