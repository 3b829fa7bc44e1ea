/*
 * Maps progress through an easing shape and evaluates curves made of keys. The shapes are written
 * as ease-ins, from which Out and InOut derive the other variants, and Eased picks one by its enum
 * value. Curve::Evaluate finds the two keys around a time and eases between their values.
 */
#include "engine/motion/curve.h"

#include "engine/base/math.h"

namespace engine {
namespace {

using Shape = double (*)(double);

double Sine(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }
double Quad(double t) { return t * t; }
double Cubic(double t) { return t * t * t; }
double Quart(double t) { return t * t * t * t; }

double Back(double t) {
  constexpr double kOvershoot = 1.70158;  // Ten per cent.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double Out(Shape in, double t) { return 1 - in(1 - t); }
double InOut(Shape in, double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

double OutElastic(double t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / 0.3); }

// A fall and three ever smaller hops, all under the same gravity.
double OutBounce(double t) {
  const double x = t * 2.75;
  // Every hop is a piece of the same parabola and reaches 1 at `top` plus or minus `halfWidth`, so
  // the pieces join without a jump.
  const auto hop = [x](double top, double halfWidth) { return 1 - Quad(halfWidth) + Quad(x - top); };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5, 0.5);
  return x < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

}  // namespace

double Eased(Ease ease, double progress) {
  // Makes the ends exact, which the formulas do not: OutElastic would give about 1.0005 at 1.
  if (progress <= 0 || progress >= 1) return Clamp01(progress);
  switch (ease) {
    case Ease::Linear: return progress;
    case Ease::InSine: return Sine(progress);
    case Ease::OutSine: return Out(Sine, progress);
    case Ease::InOutSine: return InOut(Sine, progress);
    case Ease::InQuad: return Quad(progress);
    case Ease::OutQuad: return Out(Quad, progress);
    case Ease::InOutQuad: return InOut(Quad, progress);
    case Ease::InCubic: return Cubic(progress);
    case Ease::OutCubic: return Out(Cubic, progress);
    case Ease::InOutCubic: return InOut(Cubic, progress);
    case Ease::InQuart: return Quart(progress);
    case Ease::OutQuart: return Out(Quart, progress);
    case Ease::InOutQuart: return InOut(Quart, progress);
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return Out(Back, progress);
    case Ease::InOutBack: return InOut(Back, progress);
    case Ease::OutElastic: return OutElastic(progress);
    case Ease::OutBounce: return OutBounce(progress);
  }
  return progress;
}

double Curve::Evaluate(double time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& from = keys[i - 1];
    const Key& to = keys[i];
    // The strict comparison keeps the divisor above zero and lets two later keys at the same time
    // form a step. Between {0, 1} and {0.1, 1.2, OutQuad}, time 0.05 gives progress 0.5, eased
    // 0.75, value 1.15.
    if (time < to.time) return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
  }
  return keys.back().value;
}

}  // namespace engine
