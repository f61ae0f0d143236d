#pragma once

#include "engine/scene/component.h"

class Text;

// One coin of a fly-in. It adds its share to the counter's text on arrival, and then destroys itself.
class GoldRotation : public Component {
 public:
  void SetUp(Ref<Node> destination, Ref<Text> counter, int count, int index);
  void Run(int change);

  Ref<Node> gold;
  Ref<Node> part;  // the burst on arrival

 private:
  void Arrive(int change);

  Ref<Node> destObj;
  Ref<Text> goldTextArea;
  int coinCount = 1;
  int coinIndex = 0;
};
