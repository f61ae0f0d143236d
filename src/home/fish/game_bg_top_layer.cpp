/*
 * Answers each OnTouchFish event with a short splash at the touched point, scaled like the fish,
 * which is destroyed after a second.
 */
#include "home/fish/game_bg_top_layer.h"

#include "engine/assets/template.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/timer.h"
#include "engine/scene/node.h"
#include "frame/events/event_manager.h"

void GameBgTopLayer::OnEnable() {
  EventManager::Register(VHEventType::OnTouchFish, *this, &GameBgTopLayer::OnTouchFish);
}

void GameBgTopLayer::OnDisable() { EventManager::UnRegisterAll(*this); }

void GameBgTopLayer::OnTouchFish(Vec2 world_position, float scale) {
  constexpr float kSplashSeconds = 1;
  // The template is loaded on the first touch and kept in the handle for later ones.
  if (!m_pTouchFishHandle.IsValid()) m_pTouchFishHandle = LoadAsset<Template>(kSplashTemplate);
  Node* splash = Instantiate(m_pTouchFishHandle, GetNode());
  if (!splash) return;
  splash->SetWorldPosition(world_position).SetScale(scale).Get<ClipPlayer>()->Play("active");
  After(*splash, kSplashSeconds, [splash] { splash->Destroy(); });
}
