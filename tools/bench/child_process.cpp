/*
 * Starts helper processes and hears from them through a pipe on a fixed descriptor. Spawn makes
 * the pipe and the process, and ReadLine takes one line at a time under a deadline. ChildProcess
 * runs this program again and keeps its pipe open for many reports, while XServer reads a single
 * line, its display number, and closes the pipe. Failures are thrown as runtime errors, and the
 * destructors end and reap what is still running.
 */
#include "bench/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

extern char** environ;

namespace {

constexpr int kReportFd = 3;  // where a child writes its reports
constexpr double kXServerPatienceSeconds = 20;

// The environment of this program, with `changes` made; an empty value removes a variable.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> variables;
  for (char** each = environ; *each; ++each) {
    const std::string variable = *each;
    // Inherited variables that are about to change are dropped here, so no name ends up in the
    // list twice.
    if (!changes.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) variables.push_back(name + "=" + value);
  }
  return variables;
}

// The pointers lead into `strings`, which must stay alive and unchanged while they are used. The
// closing null is how posix_spawn finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& each : strings) pointers.push_back(each.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts `arguments` with the write end of a new pipe as `fd`, and gives the read end.
pid_t Spawn(std::vector<std::string> arguments, std::vector<std::string> environment, int fd, int& read_end) {
  int ends[2];
  // Both ends close by themselves when a program is started, so other children do not inherit
  // them. The copy that dup2 makes as `fd` lacks that flag and stays open in the child.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], fd);
  pid_t pid = -1;
  const int failure = posix_spawn(&pid, arguments.front().c_str(), &actions, nullptr,
                                  Pointers(arguments).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end, read would not report the end of the pipe when the child
  // dies.
  close(ends[1]);
  if (failure != 0) {
    close(ends[0]);
    throw std::runtime_error("cannot start " + arguments.front());
  }
  read_end = ends[0];
  return pid;
}

// Reads up to a line end from `fd`, keeping what follows in `unread`.
std::string ReadLine(int fd, std::string& unread, double seconds) {
  // One deadline for the whole line, so a child that sends it in small pieces gets no extra time.
  const double deadline = SteadySeconds() + seconds;
  for (size_t end; (end = unread.find('\n')) == std::string::npos;) {
    pollfd wanted{.fd = fd, .events = POLLIN, .revents = 0};
    // Rounded up, so that a last 0.4 ms becomes a wait of 1 ms and not a timeout.
    const int left = static_cast<int>(std::ceil(1000 * (deadline - SteadySeconds())));
    if (left <= 0 || poll(&wanted, 1, left) <= 0) throw std::runtime_error("a child said nothing in time");
    char buffer[256];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) throw std::runtime_error("a child ended before it reported");
    unread.append(buffer, static_cast<size_t>(count));
  }
  // One read may bring more than a line: "ready\n12" returns "ready" and leaves "12" for the next
  // call.
  const size_t end = unread.find('\n');
  std::string line = unread.substr(0, end);
  unread.erase(0, end + 1);
  return line;
}

}  // namespace

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment) {
  std::vector<std::string> command{"/proc/self/exe"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<std::string> variables = EnvironmentWith(environment);
  started_at_ = SteadySeconds();
  pid_ = Spawn(command, variables, kReportFd, reports_);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (reports_ >= 0) close(reports_);
}

std::string ChildProcess::NextReport(double seconds) { return ReadLine(reports_, unread_, seconds); }

void ChildProcess::Terminate() {
  kill(pid_, SIGTERM);
  int status = 0;
  const pid_t ended = waitpid(pid_, &status, 0);
  // The child has been reaped, so its number may be given to another process. Clearing it before
  // the check keeps the destructor from killing that one, even when this throws.
  pid_ = -1;
  // A child that dies of the SIGTERM itself fails here too: it has to catch the signal and exit
  // with 0.
  if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("a child did not close cleanly");
  }
}

XServer::XServer() {
  std::vector<std::string> command{"/usr/bin/Xvfb", "-displayfd", std::to_string(kReportFd),
                                   "-screen",       "0",          "1024x1400x24",
                                   "-nolisten",     "tcp"};
  int reports = -1;
  pid_ = Spawn(command, EnvironmentWith({}), kReportFd, reports);
  std::string unread;
  try {
    // With -displayfd the server picks a free display and writes its number once it is ready, so
    // "7" becomes ":7" and no separate wait is needed.
    display_ = ":" + ReadLine(reports, unread, kXServerPatienceSeconds);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the server is ended and reaped
    // here.
    close(reports);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    throw;
  }
  close(reports);
}

XServer::~XServer() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

std::map<std::string, std::string> XServer::Environment() const {
  // The empty values remove their variables, so a Wayland session or a forced video driver of the
  // caller does not draw the child away from this display.
  return {{"DISPLAY", display_},
          {"WAYLAND_DISPLAY", ""},
          {"SDL_VIDEODRIVER", ""},
          {"SDL_AUDIODRIVER", "none"},  // as on a machine without a sound device; the bare program has none
          {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}};
}

void XServer::Minimise(const std::string& title) const {
  // --sync waits until a matching window exists, and the anchors keep a longer title from
  // matching.
  const std::vector<std::string> command{"/usr/bin/xdotool", "search",          "--sync",
                                         "--name",           "^" + title + "$", "windowunmap"};
  int reports = -1;
  const pid_t pid = Spawn(command, EnvironmentWith(Environment()), kReportFd, reports);
  close(reports);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("cannot minimise " + title);
  }
}
