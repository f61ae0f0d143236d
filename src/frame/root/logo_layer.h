#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/component.h"

class ClipPlayer;
class TweenAnimation;

// The start-up screen: shows the logo while the records load, and then opens the first screen.
class LogoLayer : public Component {
 public:
  void Init();
  void DestroySelf();  // at the end of the exit animation

  Ref<ClipPlayer> m_pLogoSpine;
  Ref<TweenAnimation> m_pExitAnimation;
  Ref<Node> m_pLogoBg;

 private:
  void LoadRecords();
  Routine DelayInitAD();
  void jumpScene();
};

// Stretches a backdrop over a canvas that is taller than backdrops are drawn.
void CoverTallCanvas(Node& backdrop);
