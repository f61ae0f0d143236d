#pragma once

#include "engine/motion/timer.h"
#include "engine/scene/component.h"

class Text;

// Counts the series down while it shows: on the home screen's button, and on the map.
class ActivityVayrenIcon : public Component {
 public:
  Ref<Text> m_pActivityTime;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshCDTime();

  Timer countdown_;
};
