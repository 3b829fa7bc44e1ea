/*
 * Drives the shine shader through an endless routine that writes to the picture's material, an
 * `Image` being looked for before a `SpriteRenderer`.
 */
#include "core/ui/shining.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"

namespace {
constexpr double kRestSeconds = 3;
}

void Shining::OnEnable() {
  Ref<Renderer> picture = entity.Get<Image>();
  if (!picture) picture = entity.Get<SpriteRenderer>();
  if (!picture) return;
  if (!picture->material) picture->material = Material::Make(Shader::Shine);
  StartRoutine(Sweep(picture->material));
}

Routine Shining::Sweep(std::shared_ptr<Material> material) {
  while (true) {
    material->SetFloat("_Width", width);
    for (double elapsed = 0; elapsed <= shiningTime;) {
      elapsed += Time::Delta();
      // The last step may overshoot: 0.81 of 0.8 seconds is clamped to 1, the end of the sweep.
      material->SetFloat("_TimeController", Clamp01(elapsed / shiningTime));
      co_await NextFrame();
    }
    co_await Seconds(kRestSeconds);
  }
}
