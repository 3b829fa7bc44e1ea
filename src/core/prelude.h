#pragma once

// The words of the engine that nearly all game code speaks. Drawing, the interface and sound are included by name.

#include "engine/app/app.h"
#include "engine/base/action.h"
#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/base/run_static.h"
#include "engine/base/time.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/entity.h"

// Declared so that game headers can hold references to them without including them.
namespace engine {
class Animator;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class Material;
class ParticleSystem;
class RawImage;
class Renderer;
class RenderTexture;
class SpawnPool;
class SpriteRenderer;
class Text;
}  // namespace engine

using namespace engine;
