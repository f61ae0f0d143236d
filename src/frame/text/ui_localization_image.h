#pragma once

#include "engine/render/sprite.h"
#include "frame/text/ui_localization.h"

class Image;

// Keeps the Image of its node, a picture that holds words, in the current language.
class UILocalizationImage : public UILocalization {
 public:
  void RefreshText() override;
  void LanguageChange() override { RefreshText(); }

  Sprite English, French, German, Italian, Japanese, Korean, Polish, Portuguese, Russian, Spanish, Zht;

 protected:
  void Awake() override;

 private:
  const Sprite& CurrentPicture() const;

  Ref<Image> mImage;
};
