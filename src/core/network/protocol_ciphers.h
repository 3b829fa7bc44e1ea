#pragma once

#include <string>
#include <string_view>

// The ciphers that the servers speak. Each operation throws with the reason when its input is malformed.

/// TripleDES under the setting "protocol_cipher_key", as Base64.
namespace bramwick::ServerProtocolEncryption {
std::string EncryptString(std::string_view value);
std::string DecryptString(std::string_view value);
}  // namespace bramwick::ServerProtocolEncryption

/// AES-128 under the first 16 bytes of a key text, filled up with zeros.
namespace AESWrapper {
std::string AESEncryptByte128(std::string_view input, std::string_view key);
/// As upper-case hexadecimal text.
std::string AESEncrypt128(std::string_view input, std::string_view key);

/// Both take hexadecimal text in either case; a `std::string` holds bytes as well as text.
std::string AESDecryptByte128(std::string_view input, std::string_view key);
inline std::string AESDecrypt128(std::string_view input, std::string_view key) { return AESDecryptByte128(input, key); }

std::string toByteArray(std::string_view hex);
int GetHexVal(char digit);
}  // namespace AESWrapper
