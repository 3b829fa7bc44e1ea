/*
 * Wraps the cipher for raw bytes and, with Base64 around it, for text. The cipher work runs inside
 * `Attempt`, which turns an exception into a logged error and an empty optional.
 */
#include "core/tables/data_encryption.h"

#include "core/prelude.h"
#include "core/util/cipher.h"
#include "services/settings.h"

namespace bramwick::DataEncryption {
namespace {

// Called inside the work given to `Attempt`, so an exception while reading the setting is caught
// there, too.
std::string Key() { return services::Setting("table_cipher_key"); }

std::optional<std::string> Attempt(const char* operation, const std::function<std::string()>& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    Log::Error("Tessary DataEncryption.{} ex: {}", operation, error.what());
    return std::nullopt;
  }
}

}  // namespace

std::string EncryptString(std::string_view toEncrypt) { return cipher::ToBase64(EncryptBytes(toEncrypt).value_or("")); }

std::optional<std::string> DecryptString(std::string_view toDecrypt) {
  // Command-line tools break Base64 into lines.
  std::string base64(toDecrypt);
  std::erase_if(base64, [](char letter) { return letter == '\n' || letter == '\r'; });
  // Empty input, or input of line breaks alone, is empty text and not a failure.
  if (base64.empty()) return "";
  // Base64 comes in groups of four: 10 letters stop here, 12 go on.
  if (base64.size() % 4 != 0) return std::nullopt;
  return Attempt("DecryptString", [&] { return cipher::Decipher(cipher::FromBase64(base64), Key()); });
}

std::optional<std::string> EncryptBytes(std::string_view bytes) {
  return Attempt("EncryptBytes", [&] { return cipher::Encipher(bytes, Key()); });
}

std::optional<std::string> DecryptBytes(std::string_view bytes) {
  return Attempt("DecryptBytes", [&] { return cipher::Decipher(bytes, Key()); });
}

}  // namespace bramwick::DataEncryption
