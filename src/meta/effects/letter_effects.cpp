/*
 * Animates titles in two ways. The letter effects give each letter its own timings and pass it to
 * BringIn, which puts it back to its starting state and starts tweens for scale, position and
 * brightness. The mesh controller builds a grid of cells once in Start and then recomputes the
 * vertices from t in every Update.
 */
#include "meta/effects/letter_effects.h"

#include "engine/draw/material.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/input/input.h"

void LetterEffect::Update() {
  if (Input::TypedText().find(' ') != std::string::npos) Play();
}

// The first call for a letter stores its current position as its resting place, so it has to come
// before anything moves the letter.
Vec2 LetterEffect::PlaceOf(Entity& letter) {
  for (const auto& [known, place] : places) {
    if (known == &letter) return place;
  }
  return places.emplace_back(letter, letter.LocalPosition()).second;
}

void LetterEffect::BringIn(Entity& letter, const Entrance& entrance) {
  const Vec2 place = PlaceOf(letter);
  tween::KillTree(letter);
  letter.SetLocalScale(0).SetLocalPosition(place - Vec2{0, entrance.depth});
  tween::Scale(letter, 1, 0.25).SetEase(scaleUpCurve).SetDelay(entrance.delay);
  tween::LocalMove(letter, place, entrance.riseSeconds).SetEase(dropCurve).SetDelay(entrance.delay);

  // A material of its own lets each letter brighten at its own time.
  const auto material = letter.GetInChildren<Renderer>()->material = Material::Make(Shader::Bright);
  const auto setBrightness = [material](double brightness) { material->SetFloat("_Brightness", brightness); };
  setBrightness(0);
  tween::Value(letter, 0, 1, 0.8, setBrightness).SetEase(birghtCurve).SetDelay(entrance.brightDelay);
}

void LevelCompleteEffectController::Play() {
  for (auto [row, delay] : {std::pair{&levelCharacters, 0.0}, {&completeCharacters, 0.3}}) {
    for (const Ref<Entity>& letter : *row) {
      BringIn(*letter, {.delay = delay, .depth = 1, .riseSeconds = 0.25, .brightDelay = delay});
      delay += 0.075;
    }
  }
}

void WellDoneEffectController::Play() {
  // Five letters count -2, -1, 0, 1, 2, so the middle one starts first and both ends last, 0.04
  // seconds later.
  int fromMiddle = -static_cast<int>(characters.size() / 2);
  for (const Ref<Entity>& letter : characters) {
    const double steps = std::abs(fromMiddle++);
    BringIn(*letter, {.delay = 0.02 * steps, .depth = 3 + 0.04 * steps, .riseSeconds = 1, .brightDelay = 0.08 * steps});
  }
}

void TextMeshAnimationController::Start() {
  mesh = entity.Get<MeshRenderer>();
  mesh->sorting = {SortingLayer::Default, 1};
  for (int row = 0; row <= height; ++row) {
    for (int column = 0; column <= width; ++column) {
      // With a width of 30 a row has 31 corners, so the first cell is made of the triangles 0, 31,
      // 1 and 1, 31, 32.
      const int corner = row * (width + 1) + column;
      const int above = corner + width + 1;
      mesh->uvs.push_back(Vec2(column, row) / Vec2(width, height));
      if (row < height && column < width) {
        mesh->triangles.insert(mesh->triangles.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
      }
    }
  }
  Update();
}

void TextMeshAnimationController::Update() {
  mesh->vertices.clear();
  for (const Vec2& uv : mesh->uvs) {
    // With a delay of 0.5, t = 0.5 puts the left edge at 0.75 and the right edge at 0.25. At t = 1
    // both have reached 1, the left one by clamping.
    const double progress = Clamp01(t * (1 + delay) - uv.x * delay);
    const double scale = scaleCurve.Evaluate(progress) * Lerp(leftScale, rightScale, uv.x);
    mesh->vertices.emplace_back(uv.x * width, (uv.y - 0.5) * height * scale + translateCurve.Evaluate(progress));
  }
}
