#pragma once

#include <fmt/core.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Times what something costs the first time it is used: reading a picture, drawing a font's glyphs at a new size,
/// making a program or a surface on the graphics device, decoding a sound. A benchmark watches these to show that no
/// first use makes a frame late; otherwise nothing is timed.
class FirstUses {
 public:
  struct Cost {
    std::string what;
    double milliseconds = 0;
  };

  /// Times the scope it lives in as part of the first use of `what`. Costs with one name add up until taken.
  class Timer {
   public:
    template <class... Args>
    explicit Timer(fmt::format_string<Args...> what, Args&&... args) {
      if (Watching()) Begin(fmt::format(what, std::forward<Args>(args)...));
    }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

   private:
    void Begin(std::string name);

    std::string what;
    std::chrono::steady_clock::time_point start;
  };

  /// Starts keeping costs, which it does until the engine ends.
  static void Watch();
  static bool Watching();
  /// The costs since the last call, in the order in which they began.
  static std::vector<Cost> Take();
};

}  // namespace engine
