#pragma once

// The manager of a rotating event, as the rotation addresses it.
class IActivityLoopInterface {
 public:
  // Notes the player's wins at the moment when this event became the next one.
  virtual void LoopActivitySetNextOpenCardLevel(int cardLevel) = 0;

 protected:
  ~IActivityLoopInterface() = default;
};
