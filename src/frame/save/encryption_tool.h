#pragma once

#include <string>
#include <string_view>

// Two-key TripleDES (ECB, PKCS7) under the MD5 of a pass phrase, as Base64. It is the save format and keeps
// casual eyes out; it is no protection for secrets. A failure is logged and gives the empty text.
class EncryptionTool {
 public:
  static std::string EncryptString(std::string_view str, std::string_view key);
  static std::string DecryptString(std::string_view str, std::string_view key);
};
