#pragma once

#include <stdexcept>

// A request that cannot be carried out. The game is unharmed and can be driven on.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
