#pragma once

#include "frame/kit/panel.h"

struct TravelRewardView;

void RegisterTravelTemplates();
// Gives the home screen's series button its picture and its countdown.
void DressTravelButton(kit::Panel button);

// What the layout files of the series share.
namespace travel_layout {

// The address of a sprite of the series.
std::string Art(std::string_view name);
// Puts a reward's icon on the panel, with a hidden label for its amount.
Image& AddRewardIcon(kit::Panel parent, const std::string& name, const kit::Style& style, kit::Place amount);
// The icons of the final reward, side by side in the middle of the panel.
void AddFinalReward(TravelRewardView& view, kit::Panel parent, float scale);

void RegisterStations();

}  // namespace travel_layout
