/*
 * Enciphers and encodes byte strings through OpenSSL. Both directions share `Transform`, which
 * picks the cipher, checks the key and leaves the padding to the library. Nothing is kept between
 * calls, and failures leave as exceptions.
 */
#include "core/util/cipher.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace cipher {
namespace {

constexpr std::size_t kBlockBytes = 16;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// OpenSSL takes lengths as `int`. Stopping at half its range leaves room for output that is longer
// than the input.
int LengthOf(std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<int>::max() / 2) throw std::length_error("the text is too long");
  return static_cast<int>(bytes.size());
}

const EVP_CIPHER* CipherOf(Algorithm algorithm) {
  if (algorithm == Algorithm::TripleDes) return EVP_des_ede3_ecb();
  return algorithm == Algorithm::Aes128 ? EVP_aes_128_ecb() : EVP_aes_256_ecb();
}

std::string Transform(std::string_view bytes, std::string_view key, Algorithm algorithm, bool encipher) {
  const EVP_CIPHER* kind = CipherOf(algorithm);
  const int keyLength = EVP_CIPHER_get_key_length(kind);
  // OpenSSL gets only a pointer to the key, so a short one would be read past its end.
  if (LengthOf(key) != keyLength)
    throw std::invalid_argument(fmt::format("the key is not {} characters long", keyLength));
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  // Padding adds at most one block, so 16 spare bytes do for AES and for the 8-byte blocks of
  // Triple DES.
  std::string result(bytes.size() + kBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  // ECB takes no initialisation vector, hence the second null. The final step writes behind what
  // the update wrote.
  if (!context || EVP_CipherInit_ex(context.get(), kind, nullptr, In(key), nullptr, encipher) != 1 ||
      EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), LengthOf(bytes)) != 1 ||
      EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail) != 1) {
    throw std::runtime_error(encipher ? "the cipher is not available" : "bad final block");
  }
  // With AES, 20 bytes give a body of 16 and a tail of 16, so 36 shrinks to 32.
  result.resize(static_cast<std::size_t>(body) + tail);
  return result;
}

}  // namespace

std::string Encipher(std::string_view bytes, std::string_view key, Algorithm algorithm) {
  return Transform(bytes, key, algorithm, true);
}

std::string Decipher(std::string_view bytes, std::string_view key, Algorithm algorithm) {
  return Transform(bytes, key, algorithm, false);
}

std::string ToBase64(std::string_view bytes) {
  // The extra place is for the closing null that `EVP_EncodeBlock` writes: 4 bytes need 9 places
  // and leave 8 characters.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), LengthOf(bytes)));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(Out(bytes), In(text), LengthOf(text));
  // The decoder counts padding as zero bytes: "TQ==" gives 3, of which 1 is kept. Malformed text
  // gives -1, which the next test catches.
  const int padding = text.ends_with("==") ? 2 : static_cast<int>(text.ends_with('='));
  if (length < padding) throw std::invalid_argument("the text is not Base64");
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace cipher
