#pragma once

#include "engine/scene/node.h"
#include "engine/ui/toggle.h"

// Shows one of two pictures by the state of the toggle on its node.
class MyToggle : public Component {
 public:
  MyToggle(Node& when_off, Node& when_on) : m_pBg(when_off), m_pFg(when_on) {}

 private:
  void OnEnable() override { GetNode().Get<Toggle>()->SetMarks(m_pFg, m_pBg); }
  void OnDisable() override { GetNode().Get<Toggle>()->SetMarks(nullptr); }

  Ref<Node> m_pBg;
  Ref<Node> m_pFg;
};
