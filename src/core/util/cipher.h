#pragma once

#include <string>
#include <string_view>

/// Operations on raw bytes. All throw with the reason when their input is not what they need.
namespace cipher {

/// AES-256 in ECB mode with PKCS7 padding; the key is 32 bytes.
std::string Encipher(std::string_view bytes, std::string_view key);
std::string Decipher(std::string_view bytes, std::string_view key);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace cipher
