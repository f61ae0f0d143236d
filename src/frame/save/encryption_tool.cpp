/*
 * Enciphers text into Base64 and back with OpenSSL. EncryptString runs TripleDes and then
 * ToBase64, and DecryptString undoes them in the opposite order. The helpers throw
 * std::runtime_error on failure, which the two public methods catch, so an empty result from
 * DecryptString can mean a failure or a text that was empty.
 */
#include "frame/save/encryption_tool.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/log.h"

namespace {

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum Direction { kDecipher = 0, kEncipher = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void Require(bool succeeded) {
  if (succeeded) return;
  const char* reason = ERR_reason_error_string(ERR_get_error());
  // Empties OpenSSL's error queue, or a later failure would report a stale reason.
  ERR_clear_error();
  throw std::runtime_error(reason ? reason : "cipher failure");
}

std::string TripleDes(Direction direction, std::string_view input, std::string_view pass_phrase) {
  // MD5 fills the first 16 bytes, which is just what the two 8-byte keys of EVP_des_ede_ecb need.
  unsigned char key[EVP_MAX_MD_SIZE];
  Require(EVP_Digest(pass_phrase.data(), pass_phrase.size(), key, nullptr, EVP_md5(), nullptr));

  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key, nullptr, direction));

  // Padding can make the output longer than the input: 8 bytes encipher to 16. The resize below
  // cuts off what was not used.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  Require(
      EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())));
  // Deciphering checks the padding here, so a wrong key or damaged data usually fails at this
  // step.
  Require(EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail));
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the null that EVP_EncodeBlock
  // appends: 4 bytes need 8 + 1. The resize drops the null.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  std::string bytes(text.size() / 4 * 3, '\0');
  // The decoder counts the padding as zero bytes.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // Eight characters ending in one "=" decode to 6 - 1 = 5 bytes. An error is -1 and stays
  // negative after the subtraction.
  const int size = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size())) - padding;
  if (size < 0) throw std::runtime_error("malformed Base64");
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::string EncryptionTool::EncryptString(std::string_view str, std::string_view key) {
  try {
    return ToBase64(TripleDes(kEncipher, str, key));
  } catch (const std::runtime_error& failure) {
    Log::Error("EncryptString failed. return empty string.{}", failure.what());
    return {};
  }
}

std::string EncryptionTool::DecryptString(std::string_view str, std::string_view key) {
  try {
    return TripleDes(kDecipher, FromBase64(str), key);
  } catch (const std::runtime_error& failure) {
    Log::Error("DecryptString failed. return empty string.{}", failure.what());
    return {};
  }
}
