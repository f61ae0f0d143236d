#pragma once

#include "frame/kit/panel.h"

class HomeBtnItem;

inline constexpr char kFlyingCoinTemplate[] = "Prefabs/GoldRotation/GoldRotationReward";
inline constexpr char kStarTrailTemplate[] = "Prefabs/Layer/StarTrail";

// The flying coin, its plus-amount text and the flying star.
void RegisterCounterTemplates();

// A counter, 220 by 60 unless placed otherwise, that shows its number after HomeBtnItem::Init.
HomeBtnItem& AddCounter(kit::Panel parent, const std::string& name, std::string_view icon, kit::Place place);

// A gold counter with a plus sign, on the button of 290 by 84 that leads to the shop.
HomeBtnItem& AddShopCounter(kit::Panel button, const std::string& name);

// Makes a counter opaque, for a popup that lays its own over that of the screen below.
void AddCounterBacking(kit::Panel counter);
