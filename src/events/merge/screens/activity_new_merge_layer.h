#pragma once

#include "frame/layers/vh_layer.h"

class Text;

// Announces a new merge event, and leads to its board.
class ActivityNewMergeLayer : public VHLayer {
 public:
  Ref<Button> m_pStartBtn;
  Ref<Text> m_pActivityTime;

 private:
  void RegisterEvents() override;
  void OnShow() override;
  void OnClickStartBtn();
};
