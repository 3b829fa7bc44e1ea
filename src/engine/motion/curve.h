#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  OutElastic, OutBounce,
};
// clang-format on

/// Maps progress from 0 to 1 through the ease.
double Eased(Ease ease, double progress);

/// A value over time, through keys: `Curve{{0, 1}, {0.1, 1.2, Ease::OutQuad}, {0.3, 1}}`.
/// It holds its first value before the first key and its last after the last; without keys it is 0.
class Curve {
 public:
  struct Key {
    double time = 0;
    double value = 0;
    Ease ease = Ease::InOutSine;  ///< How the value gets here from the key before.
  };

  Curve() = default;
  /// The keys must be in order of time.
  Curve(std::initializer_list<Key> keys) : keys(keys) {}
  explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

  static Curve Constant(double value) { return {Key{0, value}}; }
  /// From `from` at time 0 to `to` at time 1.
  static Curve Between(double from, double to, Ease ease = Ease::Linear) { return {{0, from}, {1, to, ease}}; }

  double Evaluate(double time) const;
  double Length() const { return keys.empty() ? 0 : keys.back().time; }
  bool IsEmpty() const { return keys.empty(); }

 private:
  std::vector<Key> keys;
};

}  // namespace engine
