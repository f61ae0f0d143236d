/*
 * Serves the services' core, analytics and remote configuration from the device itself. Events
 * become lines of JSON in a file of the data folder, while configuration values come from the
 * sandbox settings. Such a value passes through two maps: a fetch puts it into `fetched_`,
 * activating copies it into `active_`, and reads see `active_` alone. A fetch looks up just the
 * keys that `active_` already holds, so defaults must be set before it.
 */
#include <charconv>
#include <map>

#include "engine/platform/date_time.h"
#include "engine/platform/files.h"
#include "engine/platform/main_loop.h"
#include "frame/save/record.h"
#include "sandbox/online/providers.h"
#include "sandbox/settings.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/remote_config_service.h"
#include "services/online_core.h"
#include "services/provider.h"

namespace sandbox {
namespace {

bool AreServicesAvailable() { return Is("online_services", "ok"); }

// Needs no network, as it only looks at the device.
class LocalCore : public OnlineCore {
  void CheckAndFixDependencies(const Object& owner, std::function<void(DependencyStatus)> done) override {
    // The outcome is ignored on purpose: it would be kOffline without a network, which does not
    // matter here. Answer still supplies the delay and the stall.
    Answer(owner, "online_services", [done](Outcome) {
      done(AreServicesAvailable() ? DependencyStatus::kAvailable : DependencyStatus::kUnavailableOther);
    });
  }
  void Initialize(const std::string&, const Object& owner, Action done) override {
    MainLoop::Inst().Post(owner, std::move(done));
  }
};

// Writes a line of JSON for each event.
class LocalAnalytics : public AnalyticsService {
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void SetUserProperty(const std::string& name, const std::string& value) override { user_[name] = value; }
  void SetSessionTimeout(int minutes) override { timeout_ = TimeSpan::FromMinutes(minutes); }

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    // A dropped event does not move `last_event_`, so time spent with collection off counts
    // towards the session's timeout.
    if (!collecting_) return;
    const DateTime now = DateTime::Now();
    // The gap is measured from the last event, not from the session's start, and the session's id
    // is the second it began. With the timeout of one hour, events at 10:00 and 10:50 share a
    // session, and one at 11:51 opens the next.
    if (now - last_event_ > timeout_) session_ = now.ToUnixSeconds();
    last_event_ = now;

    JsonValue values{.kind = JsonValue::Kind::Object};
    for (const AnalyticsParameter& each : parameters) {
      values.Add(each.name, std::visit([](const auto& value) { return record::Write(value); }, each.value));
    }
    JsonValue line{.kind = JsonValue::Kind::Object};
    line.Add("time", record::Write(now));
    line.Add("session", record::Write(session_));
    line.Add("user", record::Write(user_));
    line.Add("event", record::Write(name));
    line.Add("parameters", std::move(values));
    files::Append(DataFolder::Inst().PathOf("analytics.jsonl"), line.Dump() + "\n");
  }

  // The setting is read once, at construction. After that only SetCollectionEnabled changes this.
  bool collecting_ = AreServicesAvailable();
  std::map<std::string, std::string> user_;
  TimeSpan timeout_ = TimeSpan::FromHours(1);
  DateTime last_event_;
  std::int64_t session_ = 0;
};

// The server's values are sandbox settings of the same name; an empty one is not on the server.
class LocalRemoteConfig : public RemoteConfigService {
  void SetDefault(const std::string& key, std::int64_t value, const Object& owner, Action done) override {
    active_[key] = std::to_string(value);
    MainLoop::Inst().Post(owner, std::move(done));
  }

  void Fetch(const Object& owner, std::function<void(bool)> done) override {
    Answer(owner, "remote_config", [this, done](Outcome outcome) {
      // Only the keys of `active_` matter here. A failed fetch leaves `fetched_` as it was, so
      // values from an earlier fetch can still be activated.
      for (const auto& [key, value] : active_) {
        if (outcome == Outcome::kOk && !Is(key, "")) fetched_[key] = ValueOf(key);
      }
      done(outcome == Outcome::kOk);
    });
  }

  void Activate(const Object& owner, Action done) override {
    for (const auto& [key, value] : fetched_) active_[key] = value;
    MainLoop::Inst().Post(owner, std::move(done));
  }

  std::optional<std::int64_t> GetInteger(const std::string& key) const override {
    // The key must have been given a default before, since `at` throws for an unknown one.
    const std::string& text = active_.at(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits: "12" gives 12, while "12a" stops at the "a" and
    // gives nothing, as does a value beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
  }

  std::map<std::string, std::string> fetched_, active_;
};

}  // namespace

void InstallAnalytics() {
  Provider<OnlineCore>::Install(std::make_unique<LocalCore>());
  Provider<AnalyticsService>::Install(std::make_unique<LocalAnalytics>());
  Provider<RemoteConfigService>::Install(std::make_unique<LocalRemoteConfig>());
}

}  // namespace sandbox
