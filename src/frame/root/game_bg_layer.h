#pragma once

#include "engine/assets/asset_handle.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "frame/layers/layer_name.h"
#include "home/themes/theme_types.h"

class Atlas;
class Button;
class ClipPlayer;
class Image;
class Template;
struct Clip;

// The root of the game. It draws the background under all screens, starts the game, switches between the
// home screen and the table, and answers the back key and the system's notices.
class GameBgLayer : public Component {
 public:
  Ref<Node> m_pPos;  // where the start-up screen is made
  Ref<Node> m_pBgAllRoot;
  Ref<Image> m_pGameBg;
  Ref<Node> m_pBgExtraRoot;  // holds the fish map, and the game screen's background button
  Ref<ClipPlayer> m_pGameBgEffectSpine;
  Ref<Button> m_pTestButton;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Init();

  void ShowHomeLayer();
  void ShowGameLayer();
  void PlayGameDelegate() { ShowGameLayer(); }
  void HideAllLayer();
  void SwitchTo(ELayerName screen);
  void OnOpenGameLayer(Node& button);
  void OnHideGameLayer();
  void OnOpenFullWindow();
  void OnHideFullWindow();
  void OnClickTestButton();

  void OnKeyPressed();
  void OnApplicationPause(bool paused);
  void RestartIdleWait();
  Routine WaitForInput();

  void ApplyChosenTheme();
  void OnThemeGameBgChanged(EThemeGameBG id);
  void ShowFishMap(EThemeGameBG id);
  void OnThemeGameBgEffChanged(EThemeGameBgEffect id);
  static bool FishAreTooCostly();

  bool m_bIsInit = false;
  bool bIsWaitingInput = false;
  RoutineHandle idle_wait_;
  Ref<Node> pGameBgButton;
  AssetHandle<Atlas> pGameBgHandle;
  AssetHandle<Template> pGameBgExtraHandle;
  AssetHandle<Clip> pGameBgEffHandle;
};
