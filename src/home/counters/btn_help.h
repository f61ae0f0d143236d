#pragma once

#include "engine/scene/component.h"

class Slider;
class Text;

enum class EHomeBtnType { StartGame = 0, Help = 1, Decor = 2, Coming = 3 };

// The label, "new" mark and progress of a large home button. Every part is optional.
class BtnHelp : public Component {
 public:
  void Init(EHomeBtnType kind);
  void LanguageChange();
  void SetProGress(int current, int total);
  void SetProGressValue(float fraction);

  Ref<Text> m_pDes;
  Ref<Node> m_pImage_new;
  Ref<Slider> m_pHelpProgress;
  Ref<Text> m_pNum;
  EHomeBtnType m_nBtnType = EHomeBtnType::StartGame;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
