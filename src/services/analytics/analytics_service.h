/*
 * Defines what the game needs of an analytics backend: events with named parameters, user
 * properties and a few session settings. Callers reach the implementation through Provider, and
 * pass either their own event names or the constants kept here.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
  std::string name;
  // Either text or a number, so a reader must test which one is held.
  std::variant<std::string, double> value;
};

// The names that the analytics service itself defines.
namespace analytics {

inline constexpr char kEventJoinGroup[] = "join_group";
inline constexpr char kEventLevelStart[] = "level_start";
inline constexpr char kEventLevelEnd[] = "level_end";
inline constexpr char kEventPostScore[] = "post_score";
inline constexpr char kParameterGroupId[] = "group_id";
inline constexpr char kParameterContentType[] = "content_type";
inline constexpr char kParameterValue[] = "value";
inline constexpr char kParameterCurrency[] = "currency";
inline constexpr char kPropertySignUpMethod[] = "sign_up_method";

}  // namespace analytics

class AnalyticsService {
 public:
  // Virtual because Provider owns and deletes the implementation through this interface.
  virtual ~AnalyticsService() = default;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetSessionTimeout(int minutes) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};
