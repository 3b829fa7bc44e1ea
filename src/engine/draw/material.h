#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite.h"

namespace engine {

enum class Shader {
  Sprite,
  Additive,
  Grey,
  Bright,     ///< "_Brightness" (1 changes nothing) and "_BrightColor" (white changes nothing).
  CrossFade,  ///< Wipes from the picture "_SourceTex" to "_MainTex" as "_Progress" goes from 0 to 1; "_Brightness".
  Shine,      ///< A band "_Width" wide crosses the picture as "_TimeController" goes from 0 to 1.
  Blur,       ///< For `RenderTexture::Blit`: pass 0 blurs across, pass 1 down, in steps of "_TexelSize".
  Cutout,     ///< The tint, wherever the picture is transparent, and nothing where it is opaque.
};

/// A shader with named properties. Renderers that share a material change together. It can be a tween's target.
class Material : public Tracked {
 public:
  explicit Material(Shader shader) : shader(shader) {}
  static std::shared_ptr<Material> Make(Shader shader) { return std::make_shared<Material>(shader); }
  std::shared_ptr<Material> Copy() const;

  void SetFloat(std::string name, double value) { properties[std::move(name)] = value; }
  void SetVector(std::string name, Vec2 value) { properties[std::move(name)] = value; }
  void SetColor(std::string name, Color value) { properties[std::move(name)] = value; }
  void SetTexture(std::string name, Sprite value) { properties[std::move(name)] = value; }

  double GetFloat(std::string_view name, double fallback = 0) const;
  Vec2 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Sprite GetTexture(std::string_view name) const;

  const Shader shader;

 private:
  std::map<std::string, std::variant<double, Vec2, Color, Sprite>, std::less<>> properties;
};

}  // namespace engine
