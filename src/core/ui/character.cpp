/*
 * Animates a figure made of separate pictures by turning its joints and swapping its sprites.
 * `Update` advances one clock and the countdowns for talking, waving and blinking, moves `pose`
 * towards what `WantedPose` asks for, and then draws the result through `ShowPose` and `ShowFace`.
 * The expression chooses the face pictures and also influences the head and arm.
 */
#include "core/ui/character.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/draw/sprite_renderer.h"

namespace {

struct Mood {
  std::string_view name;
  double headTilt;
};

// The order must match `Character::Expression`, as values are cast to positions here and back. The
// names are also the endings of the picture names, such as "eyes_happy".
constexpr std::array<Mood, 5> kMoods{{{"neutral", 0}, {"happy", 4}, {"surprised", 2}, {"sad", -6}, {"thinking", 7}}};

constexpr double kBreathSeconds = 3.4;
constexpr double kBlinkSeconds = 0.12;
constexpr double kSyllablesPerSecond = 9;
constexpr double kJointSpeed = 9;     ///< The share of the way to its wanted turn that a joint covers in a second.
constexpr double kOpenHandTurn = 45;  ///< The hand opens once the elbow is bent further than this.

/// Between -1 and 1.
double Swing(double time, double period) { return std::sin(time / period * 2 * std::numbers::pi); }

const Mood& MoodOf(Character::Expression expression) { return kMoods.at(static_cast<std::size_t>(expression)); }

}  // namespace

Character::Character(std::string pictureFolder, const Parts& parts)
    : folder(std::move(pictureFolder)),
      parts(parts),
      closedEyes(folder + "eyes_closed"),
      wideMouth(folder + "mouth_talk_wide"),
      narrowMouth(folder + "mouth_talk_narrow"),
      relaxedHand(folder + "forearm"),
      openHand(folder + "forearm_open") {
  SetExpression(Expression::Neutral);
}

void Character::SetExpression(Expression value) {
  expression = value;
  const std::string name(MoodOf(value).name);
  openEyes = folder + "eyes_" + name;
  restingMouth = folder + "mouth_" + name;
  // The brows are set directly because neither blinking nor talking changes them; eyes and mouth
  // are left to `ShowFace`.
  parts.brows->sprite = folder + "brows_" + name;
  ShowFace();
}

void Character::SetExpression(std::string_view name) {
  const auto* mood = std::ranges::find(kMoods, name, &Mood::name);
  if (mood == kMoods.end()) {
    Failures::Report(fmt::format("{}: there is no expression \"{}\"", entity.Path(), name));
    return;
  }
  SetExpression(static_cast<Expression>(mood - kMoods.begin()));
}

// Infinity less any frame time is still infinity, so the countdown in `Update` never ends this
// talking; a call with false does.
void Character::SetTalking(bool talking) { talkLeft = talking ? std::numeric_limits<double>::infinity() : 0; }

void Character::OnEnable() {
  // Two figures on one screen should not breathe and blink in step.
  time = Random::Cosmetic().Range(0.0, kBreathSeconds);
  untilBlink = Random::Cosmetic().Range(0.8, 2.5);
  // Starts at the wanted pose so that the joints do not swing in from an old one. It is taken
  // before the wave, so the arm visibly rises into it.
  pose = WantedPose();
  if (wavesWhenShown) Wave();
  ShowPose();
  ShowFace();
}

// Clears both countdowns, so a figure shown again does not resume an old wave or speech.
void Character::OnDisable() { talkLeft = waveLeft = 0; }

void Character::Update() {
  const double delta = Time::UnscaledDelta();
  time += delta;
  talkLeft = std::max(0.0, talkLeft - delta);
  waveLeft = std::max(0.0, waveLeft - delta);
  untilBlink -= delta;
  // The eyes are open above 0 and closed from 0 down to -0.12; then the next blink is set 1.8 to
  // 4.5 seconds ahead.
  if (untilBlink < -kBlinkSeconds) untilBlink = Random::Cosmetic().Range(1.8, 4.5);

  const Pose wanted = WantedPose();
  // At 60 frames a second this is 9 / 60 = 0.15 of the remaining turn per frame, so joints start
  // fast and settle gently.
  const double share = kJointSpeed * delta;
  pose = {Lerp(pose.head, wanted.head, share), Lerp(pose.shoulder, wanted.shoulder, share),
          Lerp(pose.elbow, wanted.elbow, share)};
  ShowPose();
  ShowFace();
}

// The first case that applies wins: waving, talking, surprise, rest. A sad figure talks with its
// mouth alone and keeps its arm at rest.
Character::Pose Character::WantedPose() const {
  const double head = MoodOf(expression).headTilt + 1.5 * Swing(time, 5.3);
  const double breath = Swing(time, kBreathSeconds);
  if (waveLeft > 0) return {head + 3, 46, 106 + 30 * Swing(time, 0.5)};
  if (IsTalking() && expression != Expression::Sad) {
    return {head + 2.5 * Swing(time, 0.7), 18 + 4 * Swing(time, 1.7), 92 + 14 * Swing(time, 1.1)};
  }
  if (expression == Expression::Surprised) return {head, 28, 122 + 3 * breath};
  return {head, 11 + 1.5 * breath, -8 + 2 * breath};
}

void Character::ShowPose() {
  // Stretches the body by at most half a percent, in the same rhythm as the arm's breathing.
  parts.body->SetLocalScale({1, 1 + 0.005 * Swing(time, kBreathSeconds)}).SetLocalRotation(0.35 * Swing(time, 6.1));
  parts.head->SetLocalRotation(pose.head);
  parts.backHair->SetLocalRotation(pose.head * 0.85);
  parts.shoulder->SetLocalRotation(pose.shoulder);
  parts.forearm->entity.SetLocalRotation(pose.elbow);
  // Waving asks for an elbow between 76 and 136 and talking for 78 to 106, both past 45, so the
  // hand opens on the way up; at rest, between -10 and -6, it is relaxed.
  parts.forearm->sprite = pose.elbow > kOpenHandTurn ? openHand : relaxedHand;
}

void Character::ShowFace() {
  parts.eyes->sprite = untilBlink < 0 ? closedEyes : openEyes;
  const std::array speech{wideMouth, narrowMouth, wideMouth, restingMouth, narrowMouth};
  // Nine steps a second through five mouths repeat about every 0.56 seconds. At time 0.5, 4.5 is
  // cut to 4, the narrow mouth.
  const auto syllable = static_cast<std::size_t>(time * kSyllablesPerSecond);
  parts.mouth->sprite = IsTalking() ? speech.at(syllable % speech.size()) : restingMouth;
}
