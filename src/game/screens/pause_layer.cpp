#include "game/screens/pause_layer.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer_manager.h"

void PauseLayer::OnShow() {
  const auto background = ThemeCfg::GetThemeGameBGCfgOfId(ThemeLayerManager::Inst().GetThemeGameBg());
  if (!background.resName.empty())
    m_pGameBgImage->SetSprite(background.GetResPath() + "/" + background.resName);
  m_bLock = false;  // its timer stops with the rest
  Scene::Inst().SetTimeScale(0);
}

// Every way out comes through here, the back key too.
void PauseLayer::UnRegisterEvents() { Scene::Inst().SetTimeScale(1); }
