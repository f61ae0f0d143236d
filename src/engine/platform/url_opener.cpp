#include "engine/platform/url_opener.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "engine/platform/log.h"
#include "engine/platform/main_loop.h"

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsUnreserved(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

std::string PercentEscape(char c) { return fmt::format("%{:02X}", static_cast<unsigned char>(c)); }

// Runs the program on the URL, no shell between, with the signals as a fresh process has them.
std::optional<pid_t> Start(const std::string& program, const std::string& url) {
  posix_spawn_file_actions_t quiet;  // its words would only clutter the terminal; its exit says all
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t plain;
  posix_spawnattr_init(&plain);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&plain, &signals);
  sigaddset(&signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&plain, &signals);
  posix_spawnattr_setflags(&plain, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::array arguments{const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()),
                       static_cast<char*>(nullptr)};
  pid_t process = 0;
  const int error = posix_spawnp(&process, program.c_str(), &quiet, &plain, arguments.data(), environ);
  posix_spawnattr_destroy(&plain);
  posix_spawn_file_actions_destroy(&quiet);
  if (error == 0) return process;
  Log::Warn("Cannot start {}: {}", program, std::strerror(error));
  return std::nullopt;
}

}  // namespace

// The system's opener would take anything else for a file or an option.
bool IsUrl(std::string_view text) {
  const std::size_t colon = text.find_first_of(":/");
  return colon != text.npos && text[colon] == ':' && IsLetter(text.front());
}

std::string FileUrl(const std::string& path) {
  std::error_code error;  // only when the working folder is gone, and the path is then taken as it is
  const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
  std::string url = "file://";
  for (const char c : error ? path : absolute.string()) {
    url += IsUnreserved(c) || c == '/' ? std::string(1, c) : PercentEscape(c);
  }
  return url;
}

void UrlOpener::Open(const std::string& url, const Object& owner, Action unopened) {
  if (unopened) unopened = Guard(owner, std::move(unopened));
  if (!IsUrl(url)) {
    Log::Error("Not a URL: {}", url);
    if (unopened) MainLoop::Inst().Post(*this, unopened);
    return;
  }
  opened_.push_back(url);
  const std::string taker = program.value_or(SDL_WasInit(SDL_INIT_VIDEO) ? "xdg-open" : "");
  if (taker.empty()) return;
  if (const std::optional<pid_t> process = Start(taker, url)) return Watch(*process, std::move(unopened));
  if (unopened) MainLoop::Inst().Post(*this, unopened);
}

// Looks at each step, so that a slow opener holds nothing up.
void UrlOpener::Watch(int process, Action unopened) {
  int status = 0;
  const pid_t ended = waitpid(process, &status, WNOHANG);
  if (ended == 0) {
    MainLoop::Inst().Post(*this, [this, process, unopened] { Watch(process, unopened); });
    return;
  }
  if (ended == process && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  Log::Warn("Nothing opened a link: the opener ended with {}",
            WIFEXITED(status) ? WEXITSTATUS(status) : status);
  if (unopened) unopened();
}

std::string UrlFormEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      encoded += c == ' ' ? "+" : PercentEscape(c);
    }
  }
  return encoded;
}
