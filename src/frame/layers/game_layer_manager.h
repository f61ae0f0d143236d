/*
 * Keeps a challenge flag and a current level id for the whole program, starting at false and 0.
 */
#pragma once

#include "engine/core/singleton.h"

class GameLayerManager : public Singleton<GameLayerManager> {
 public:
  bool GetIsChallenge() const { return pIsChallenge; }
  void SetIsChallenge(bool is_challenge) { pIsChallenge = is_challenge; }
  int GetCurLevelId() const { return nCurLevelId; }
  void SetCurLevelId(int level_id) { nCurLevelId = level_id; }

 private:
  bool pIsChallenge = false;
  int nCurLevelId = 0;
};
