/*
 * Joins the ciphers to the text forms the servers use: Base64 around TripleDES, hexadecimal around
 * AES-128. AESEncrypt128 is undone by either AES decryption; the raw bytes from AESEncryptByte128
 * are not hexadecimal and must be converted first.
 */
#include "core/network/protocol_ciphers.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "core/util/cipher.h"
#include "services/settings.h"

namespace {

using cipher::Algorithm;

std::string ProtocolKey() { return services::Setting("protocol_cipher_key"); }

std::string Key128(std::string_view text) {
  std::string key(text);
  // Cuts or pads: a 20-byte text loses its last 4 bytes, while "abc" gains 13 zero bytes.
  key.resize(16, '\0');
  return key;
}

}  // namespace

std::string bramwick::ServerProtocolEncryption::EncryptString(std::string_view value) {
  return cipher::ToBase64(cipher::Encipher(value, ProtocolKey(), Algorithm::TripleDes));
}

std::string bramwick::ServerProtocolEncryption::DecryptString(std::string_view value) {
  return cipher::Decipher(cipher::FromBase64(value), ProtocolKey(), Algorithm::TripleDes);
}

std::string AESWrapper::AESEncryptByte128(std::string_view input, std::string_view key) {
  return cipher::Encipher(input, Key128(key), Algorithm::Aes128);
}

std::string AESWrapper::AESEncrypt128(std::string_view input, std::string_view key) {
  std::string hex;
  // The cast keeps bytes from 0x80 up from being printed as negative numbers, and the width keeps
  // 0x0A as "0A", two digits as toByteArray expects.
  for (const char byte : AESEncryptByte128(input, key)) hex += fmt::format("{:02X}", static_cast<unsigned char>(byte));
  return hex;
}

std::string AESWrapper::AESDecryptByte128(std::string_view input, std::string_view key) {
  return cipher::Decipher(toByteArray(input), Key128(key), Algorithm::Aes128);
}

std::string AESWrapper::toByteArray(std::string_view hex) {
  // An even length also keeps hex[i + 1] inside the text.
  if (hex.size() % 2 != 0) throw std::invalid_argument("the hexadecimal text has an odd number of digits");
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    // "4F" gives 4 * 16 + 15 = 79.
    bytes += static_cast<char>(GetHexVal(hex[i]) * 16 + GetHexVal(hex[i + 1]));
  }
  return bytes;
}

int AESWrapper::GetHexVal(char digit) {
  int value = 0;
  if (std::from_chars(&digit, &digit + 1, value, 16).ec != std::errc()) {
    throw std::invalid_argument("the text is not hexadecimal");
  }
  return value;
}
