#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/image.h"

namespace engine {

struct TextLayout;

/// Which face draws the characters that Japanese, Korean and Chinese share. Every font has every script.
enum class Font { Default, Japanese, Korean, SimplifiedChinese, TraditionalChinese };

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in the space of the text's entity.
struct TextStyle {
  double size = 24;
  Color fill;          ///< Multiplied by the renderer's colour, whose alpha also fades outline and shadow.
  double outline = 0;  ///< Its width.
  Color outlineColor = kBlack;
  double shadow = 0;  ///< How far below the text a copy in the outline's colour lies.
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  double minScale = 0.5;  ///< How far it may shrink to fit its rectangle.
  double lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in its entity's rectangle; a rectangle without a size sets no limit. It understands line breaks,
/// `<color=#rrggbb>`, `<link=id>`, `<b>` and `<u>` with their closing tags; any other "<" is text.
/// It is laid out only when it is drawn or measured, so setting it on every frame is cheap.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {});
  ~Text() override;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);

  /// The size that the text takes, after wrapping and shrinking.
  Vec2 ContentSize() const;
  /// It does not fit its rectangle even at its smallest.
  bool Overflows() const;
  /// The size of its letters after shrinking.
  double FittedSize() const;
  int MissingGlyphCount() const;
  /// The id of the link at a world point, or the empty text.
  std::string LinkAt(Vec2 worldPoint) const;

  /// Draws the text alone into a texture that stands for its rectangle, at once.
  void RenderInto(RenderTexture& texture) const;
  void Draw(Painter& painter) const override;

  TextStyle style;
  Font font = Font::Default;
  int visibleCharacters = -1;  ///< Draws only the first so many, where the whole text puts them; -1 for all.

 private:
  struct Cache;

  const TextLayout& Layout() const;
  double RasterScale(double scale) const;

  std::string text;
  mutable std::unique_ptr<Cache> cache;
};

}  // namespace engine
