#pragma once

#include <string>
#include <string_view>

/// Operations on raw bytes. All throw with the reason when their input is not what they need.
namespace cipher {

/// Their keys are 32, 16 and 24 bytes long.
enum class Algorithm { Aes256, Aes128, TripleDes };

/// In ECB mode with PKCS7 padding.
std::string Encipher(std::string_view bytes, std::string_view key, Algorithm algorithm = Algorithm::Aes256);
std::string Decipher(std::string_view bytes, std::string_view key, Algorithm algorithm = Algorithm::Aes256);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace cipher
