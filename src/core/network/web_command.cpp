/*
 * Numbers commands and stores their answers, each stored before UnPack runs so that an override
 * can read it.
 */
#include "core/network/web_command.h"

#include <atomic>

namespace {

auto& GenKey = RunStatic<std::atomic<int>>();

}  // namespace

void WebCommandBase::MakeKey() { CommandKey = ++GenKey; }

void WebCommandBase::SetResponseStringData(std::string data) {
  ResponseStringData = std::move(data);
  UnPack(IsRetComressed);
}

void WebCommandBase::SetResponseByteData(std::string bytes) {
  ResponseByteData = std::move(bytes);
  UnPack(IsRetComressed);
}

std::string WebCommandBase::GetBytes(std::u16string_view text) {
  std::string bytes;
  // The unit 0x20AC becomes the bytes AC, 20.
  for (const char16_t unit : text) bytes += {static_cast<char>(unit & 0xff), static_cast<char>(unit >> 8)};
  return bytes;
}
