/*
 * Passes a request for a screen on to LayerManagement, wrapped so that settling and saving come
 * before the caller's own callback.
 */
#include "frame/layers/owed_screen.h"

#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"

bool OwedScreen::Ask(const Object& owner, std::function<void(VHLayer&)> shown) const {
  if (!is_owed_) return false;
  Show(owner, std::move(shown));
  return true;
}

void OwedScreen::Show(const Object& owner, std::function<void(VHLayer&)> shown) const {
  // The lambda keeps copies and not this, because the load may end after the OwedScreen is gone.
  LayerManagement::Instance().ShowLayer(screen_, owner,
                                        [settle = settle_, shown = std::move(shown)](VHLayer* layer) {
                                          if (!layer) return;
                                          if (settle) settle();
                                          UserData::Instance().SaveAtStepEnd();
                                          if (shown) shown(*layer);
                                        });
}
