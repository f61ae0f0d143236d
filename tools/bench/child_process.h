#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// A copy of this program in another role (see window_children.h), reporting lines on a pipe. Each figure
// that it reports stays apart from the memory and the threads of the benchmark.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& arguments,
               const std::map<std::string, std::string>& environment);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // In seconds of the steady clock, taken just before the program was started.
  double StartedAt() const { return started_at_; }
  // The next line reported. Throws when none comes within `seconds`, or the child ends.
  std::string NextReport(double seconds);
  // Asks the child to close, as the system would, and waits for it. Throws unless it ends well.
  void Terminate();

 private:
  pid_t pid_ = -1;
  int reports_ = -1;
  std::string unread_;
  double started_at_ = 0;
};

// An X server of its own, so that both windows of a comparison meet the same display and renderer.
class XServer {
 public:
  XServer();  // throws when Xvfb cannot be started
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer();

  // The environment in which a child opens its window there.
  std::map<std::string, std::string> Environment() const;
  // Takes the window of that title off the screen, as a window manager does when it is minimised.
  void Minimise(const std::string& title) const;

 private:
  pid_t pid_ = -1;
  std::string display_;
};

double SteadySeconds();
