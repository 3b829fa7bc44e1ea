#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the tables' copies: AES-256 in ECB mode with PKCS7 padding, under the setting "table_cipher_key".
/// It keeps a copy from casual editing and no more, as the key ships with the game. Failures are logged.
namespace bramwick::DataEncryption {

/// Base64 on one line; empty on failure.
std::string EncryptString(std::string_view toEncrypt);
std::optional<std::string> DecryptString(std::string_view toDecrypt);

std::optional<std::string> EncryptBytes(std::string_view bytes);
std::optional<std::string> DecryptBytes(std::string_view bytes);

}  // namespace bramwick::DataEncryption
