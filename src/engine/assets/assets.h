#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

// "SpriteAtlas/Kit/coin" is sprite "coin" of atlas "SpriteAtlas/Kit". Null, and recorded as missing, when
// unknown.
Sprite LoadSprite(std::string_view address);

// A missing asset or animation never stops the game; it is recorded once, so that the tests can fail on it.
void ReportMissingAsset(std::string_view what);
const std::vector<std::string>& MissingAssets();

int LiveAssetCount();
