#pragma once

#include <stdexcept>

// Why the program cannot start, in one line for the person who ran it.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
