#pragma once

#include "frame/dialogs/common_help_layer.h"

// How deals earn medals, crowns and cups.
class ChallengeHelpLayer : public CommonHelpLayer {
 public:
  ChallengeHelpLayer() : CommonHelpLayer("ChallengeHelpShow") {}
};
