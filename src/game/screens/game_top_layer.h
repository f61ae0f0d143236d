#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

class GameData;
class Text;

// The hand's score, time and moves, in the game screen's top bar.
class GameTopLayer : public Component {
 public:
  // "01:05", "100:00".
  static std::string FormatTime(double seconds);

  void Init(std::shared_ptr<const GameData> hand);
  void UpdateData() const;

  Ref<Text> m_pScoreNum;
  Ref<Text> m_pTimeNum;
  Ref<Text> m_pMoveNum;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoveNumChanged() const;

  std::shared_ptr<const GameData> m_pGameData;
};
