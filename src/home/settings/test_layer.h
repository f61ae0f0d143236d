#pragma once

#include <span>
#include <vector>

#include "frame/layers/vh_layer.h"

class TextField;

// The developer's panel. Closing it applies what was typed.
class TestLayer : public VHLayer {
 public:
  struct Cheat {
    const char* field;  // the name of its input
    const char* caption;
    void (*apply)(int number);
    bool takes_any_text = false;
  };
  // In the order in which they are applied.
  static std::span<const Cheat> Cheats();

  void CloseitemAction();
  void NextAct();

  Ref<Node> m_pLayer;
  Ref<Button> m_pClose, m_nNextAct;
  std::vector<Ref<TextField>> inputs;  // one for each cheat

 private:
  void OnInit() override;
};
