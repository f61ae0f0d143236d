#pragma once

#include "frame/kit/panel.h"

class ChallengeIcon;

// The calendar, the chooser of a day's deal and the help page.
void RegisterChallengeTemplates();

// Dresses the home screen's button.
ChallengeIcon& AddChallengeIcon(kit::Panel button);

namespace challenge_layout {

void BuildCalendar(Node& root);
// The address of a sprite of the challenge's atlas.
std::string Art(std::string_view sprite);
// What stands in for the play button of a deal or day that is won.
Node& AddSolvedMark(kit::Panel parent, const std::string& name, kit::Place place);

}  // namespace challenge_layout
