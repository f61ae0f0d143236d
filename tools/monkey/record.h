#pragma once

#include <array>
#include <map>
#include <string>

namespace monkey {

// How deep the monkeys got.
struct Tally {
  long inputs = 0;
  long frames = 0;
  std::map<std::string, long> screens;  // inputs, by the screen on top
  std::map<std::string, long> deeds;    // hands won, restarts and so on
  std::map<std::string, long> events;   // what analytics heard: purchases, videos, prizes

  void CountEvents(const std::string& data_dir);
  std::string Report() const;
};

// A run's last inputs, a line each.
class Trace {
 public:
  void Add(std::string line) { lines_[count_++ % lines_.size()] = std::move(line); }
  std::string Text() const;
  // To standard error, without allocating: safe in a signal handler.
  void Print() const;

 private:
  std::array<std::string, 80> lines_;
  std::size_t count_ = 0;
};

}  // namespace monkey
