/*
 * Animates two popup letterings letter by letter. TextEffectLevelComplete drops its words in,
 * swells them and lifts them away, and its three time methods repeat the schedule of PlayWord, so
 * they must change together. TextEffectVictory pushes its letters outward from the positions noted
 * in Awake, which must therefore run before Play.
 */
#include "play/popups/letterings.h"

#include <algorithm>

#include "engine/draw/renderer.h"
#include "engine/input/input.h"

namespace {

constexpr double kInterval = 0.05;
constexpr double kMoveSeconds = 0.5;
constexpr double kScaleDelay = 1;
constexpr double kLiftDelay = 2;
constexpr double kFanDegrees = 5;
constexpr double kSecondWordDelay = 0.2;

}  // namespace

void TextEffectLevelComplete::Play() {
  PlayWord(levelCharacters, 0, 1.25);
  PlayWord(completeCharacters, kSecondWordDelay, 1.35);
}

double TextEffectLevelComplete::LiftStart() { return kLiftDelay; }

double TextEffectLevelComplete::LastLiftStart() const { return LiftEnd() - kMoveSeconds; }

double TextEffectLevelComplete::LiftEnd() const {
  const auto lastStart = [](const std::vector<Ref<Entity>>& word, double delay) {
    // An empty word is caught first, since size() - 1 would wrap around. Eight letters after 0.2
    // seconds start last at 0.2 + 7 * 0.05 = 0.55, which puts LiftEnd at 3.05.
    return word.empty() ? 0 : delay + static_cast<double>(word.size() - 1) * kInterval;
  };
  return std::max(lastStart(levelCharacters, 0), lastStart(completeCharacters, kSecondWordDelay)) + kLiftDelay +
         kMoveSeconds;
}

void TextEffectLevelComplete::PlayWord(const std::vector<Ref<Entity>>& word, double delay, double swell) const {
  // The curve returns to 0, so a letter ends at its old size after the swell.
  const Curve thereAndBack{{0, 0}, {0.4, 1, Ease::OutQuad}, {1, 0}};
  for (Entity* letter : word) {
    Renderer& picture = *letter->Child(0).Get<Renderer>();
    const Vec2 place = letter->LocalPosition();
    const Vec2 above = place + Vec2{0, dropHeight};
    // Raised and made transparent at once, because the tweens begin only after their delays.
    letter->SetLocalPosition(above);
    picture.color = kWhite.WithAlpha(0);

    tween::LocalMove(*letter, place, kMoveSeconds).SetDelay(delay).SetEase(Ease::OutBounce);
    tween::Fade(picture, 1, kMoveSeconds).SetDelay(delay);
    tween::Scale(*letter, swell, 0.45).SetDelay(delay + kScaleDelay).SetEase(thereAndBack);
    tween::LocalMove(*letter, above, kMoveSeconds).SetDelay(delay + kLiftDelay).SetEase(Ease::InBack);
    tween::Fade(picture, 0, kMoveSeconds).SetDelay(delay + kLiftDelay);
    delay += kInterval;
  }
}

void TextEffectVictory::Awake() {
  for (const Entity* letter : characters) startPositions.push_back(letter->LocalPosition());
}

void TextEffectVictory::Update() {
  if (Input::TypedText() == " ") Play();
}

void TextEffectVictory::Play() {
  const double middle = static_cast<double>(characters.size() - 1) / 2;
  for (std::size_t index = 0; index < characters.size(); ++index) {
    Entity& letter = *characters[index];
    const auto place = static_cast<double>(index);
    // Five letters have their middle at 2 and get the angles 80, 85, 90, 95 and 100 degrees.
    const Vec2 target = startPositions[index] + Direction((place - middle) * kFanDegrees + 90) * liftMagnitude;

    // Old tweens are stopped and the start position restored, so that playing again midway neither
    // mixes two movements nor shifts the word.
    tween::Kill(letter);
    letter.SetLocalScale(0.0).SetLocalPosition(startPositions[index]);
    tween::Scale(letter, 1, kMoveSeconds).SetDelay(place * kInterval).SetEase(Ease::OutBack);
    tween::LocalMove(letter, target, kMoveSeconds).SetDelay(place * kInterval).SetEase(Ease::OutBack);
  }
}
