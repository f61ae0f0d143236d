/*
 * Answers whether the internet can be reached, through whichever implementation is supplied.
 */
#pragma once

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsInternetReachable() const = 0;
};
