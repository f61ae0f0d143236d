#pragma once

// Why a fish may say something.
enum class EFishSpeakType {
  ChangeBG = 0,
  GameWin = 1,
  PlayerClick = 2,
  BackHome = 3,
  NoOperation = 4,
};
