/*
 * Swaps the sprite of the node's Image by the player's country number. The base class still
 * registers for the language event on enable, and its calls to RefreshText land here, so no font
 * or key is involved.
 */
#include "frame/text/ui_localization_image.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "frame/player/user_data.h"

void UILocalizationImage::RefreshText() {
  // Does nothing until Awake has found an Image. The native size keeps the new sprite from being
  // stretched to the old one's shape.
  if (mImage) mImage->SetSprite(CurrentPicture()).SetNativeSize();
}

void UILocalizationImage::Awake() { mImage = GetNode().Get<Image>(); }

const Sprite& UILocalizationImage::CurrentPicture() const {
  using enum DataConstant::VHCountryNum;
  switch (UserData::Inst().GetVHCountryNum()) {
    case kVHCountryNum_Ja: return Japanese;
    case kVHCountryNum_De: return German;
    case kVHCountryNum_Ru: return Russian;
    case kVHCountryNum_Pl: return Polish;
    case kVHCountryNum_Pt: return Portuguese;
    case kVHCountryNum_Fr: return French;
    case kVHCountryNum_Sp: return Spanish;
    case kVHCountryNum_It: return Italian;
    case kVHCountryNum_Ko: return Korean;
    case kVHCountryNum_Zht: return Zht;
    default: return English;
  }
}
