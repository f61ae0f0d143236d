/*
 * Builds a mail link whose subject names the game version and whose body lists the version, the
 * device and, when known, the account.
 */
#include "home/settings/support_mail.h"

#include <fmt/core.h>

#include "config/config.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/url_opener.h"
#include "frame/vh_const_data.h"

namespace {

// Mail programs show a "+" as it stands.
std::string MyEscapeURL(std::string_view text) {
  std::string escaped;
  // In form encoding a "+" can only be a space, as a real plus is already "%2B": "a b+c" becomes
  // "a+b%2Bc" and then "a%20b%2Bc".
  for (const char each : UrlFormEncode(text)) escaped += each == '+' ? "%20" : std::string(1, each);
  return escaped;
}

}  // namespace

std::string SupportMailUrl(const std::string& account_id) {
  const std::string& version = Application::Inst().version;
  const Device& device = Device::Inst();
  std::string body = fmt::format(
      "\n\n\n\nThe following information is valuable for us to analyze and solve your issues.Please keep "
      "it.\n "
      " Game Version:{}\nDevice info:{}{}\nOS info:{}\nCPU info:{}\nGPU info:{}\nLanguage info:{}\n",
      version, device.model, device.type, device.operating_system, device.processor,
      device.graphics_interface, device.system_language);
  if (!account_id.empty()) body += "UID:" + account_id + "\n";
  // Subject and body are escaped because a bare "&" or line break in them would break the link.
  return fmt::format("mailto:{}?subject={}&body={}", Config::Inst().Text(VHConstData::SupportEmailUrl),
                     MyEscapeURL("Solitaire" + version + " Support"), MyEscapeURL(body));
}
