/*
 * A shared base holds the widgets and the wiring, and each subclass supplies its words through
 * Init and its action through Play.
 */
#pragma once

#include "frame/layers/vh_layer.h"

class Text;

// A prompt to play on, for more of something.
class EarnMoreLayer : public VHLayer {
 public:
  Ref<Text> m_pTitle, m_pDec;
  Ref<Button> m_pClose, m_pPlay;

 protected:
  void Prepare(int title_key, const std::string& description);

 private:
  virtual void Play() = 0;
};

class EarnMoreGoldLayer : public EarnMoreLayer {
 public:
  void Init(int num);

  // Connect a listener before the button is used, since without one Play returns at once.
  Signal<> m_pPlayGameDelegate;

 private:
  void Play() override;
};

class EarnMoreStarsLayer : public EarnMoreLayer {
 public:
  void Init(int num);

 private:
  void Play() override;
};
