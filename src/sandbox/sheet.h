#pragma once

#include <string>

#include "frame/layers/vh_layer.h"

namespace sandbox {

inline constexpr int kBannerOrder = 100;
inline constexpr int kSheetOrder = 200;

// What a provider puts over the whole game, outside the stack of screens. Lay it out with kit::Dialog or
// kit::Overlay, then Present it.
class Sheet : public VHLayer {
 public:
  // `name` ends in "Sheet".
  static Sheet& Make(const std::string& name);

  // The sheet has the back key to itself, which acts as this choice.
  void Present(Action on_back);
  // The first choice made closes the sheet and runs; later ones do nothing.
  void Choose(const Action& choice);
  void ChooseBy(Button& button, Action choice);
};

}  // namespace sandbox
