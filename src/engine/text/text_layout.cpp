/*
 * Sets marked-up text into a box: parse, measure, break into lines, shrink until it fits, then
 * place the glyphs. Measuring and breaking work in ems, so a new size needs only new line breaks,
 * not new measurements. Items and marked characters share their indices, which is how a placed
 * glyph finds its run again.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// In ems. The baseline puts the middle of a capital letter just above the middle of its line.
constexpr double kLineHeight = 1.0;
constexpr double kLinePitch = 1.25;
constexpr double kBaselineDepth = 0.87;

constexpr double kShrinkStep = 0.96;
// Keeps rounding from wrapping or shrinking text that fills its box exactly.
constexpr double kTolerance = 1e-6;

constexpr std::u32string_view kNeverStartsLine =
    U"!%),.:;?]}…‥”’、。，．：；！？）」』】〉》〕・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverEndsLine = U"([{“‘（「『【〈《〔";

struct Item {
  char32_t character;
  GlyphId id;
  double advance;
  double kerning;  // against the item before it
};

struct Line {
  std::size_t begin;
  std::size_t end;
  double width;
};

struct Paragraphs {
  std::vector<Line> lines;
  glm::dvec2 extent{0};
  bool brokeWord = false;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Korean is written with spaces and breaks at them, so its syllables are not among these.
bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // The bans come first and outrank every permission below. Refusing a break before a space moves
  // it behind the last space of a row, so the spaces stay on the upper line.
  if (IsSpace(after) || kNeverStartsLine.find(after) != std::u32string_view::npos ||
      kNeverEndsLine.find(before) != std::u32string_view::npos) {
    return false;
  }
  // A hyphen before a digit allows no break, which keeps a minus sign with its number.
  const bool afterHyphen = before == U'-' && (after < U'0' || after > U'9');
  return IsSpace(before) || afterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

std::vector<Item> Measure(const MarkedText& text, CjkFace cjkFace, std::u32string& missing) {
  FontSet& fonts = FontSet::Shipped();
  std::vector<Item> items;
  items.reserve(text.characters.size());
  for (const auto& [character, run] : text.characters) {
    // A line break is measured as a space, so it is not looked up as a character of its own, but
    // the item keeps it for TakeLine.
    const FontSet::Glyph& glyph = fonts.Find(character == U'\n' ? U' ' : character, cjkFace);
    if (glyph.missing) missing += character;
    items.push_back({character, glyph.id, glyph.advance, items.empty() ? 0 : fonts.Kerning(items.back().id, glyph.id)});
  }
  return items;
}

// The longest line that starts at `begin`. Spaces at its end take no room.
Line TakeLine(const std::vector<Item>& items, std::size_t begin, double limit, bool& brokeWord) {
  std::optional<Line> atLastBreak;
  Line line{begin, begin, 0};
  for (double pen = 0; line.end < items.size() && items[line.end].character != U'\n'; ++line.end) {
    const Item& item = items[line.end];
    const bool first = line.end == begin;
    // The copy is taken before this item counts, so it ends just ahead of it. With advances of
    // 0.5, no kerning and a limit of 2.2, "ab cd" overflows at d and falls back to the line of 3
    // items and width 1.
    if (!first && MayBreakBetween(items[line.end - 1].character, item.character)) atLastBreak = line;
    pen += item.advance + (first ? 0 : item.kerning);
    // The pen moves on but the width does not, so a space counts only once something follows it.
    if (IsSpace(item.character)) continue;
    // The first item is accepted however wide it is; otherwise the line would be empty and
    // BreakLines would never advance.
    if (pen > limit + kTolerance && !first) {
      brokeWord = brokeWord || !atLastBreak;
      return atLastBreak.value_or(line);
    }
    line.width = pen;
  }
  return line;
}

// In ems.
Paragraphs BreakLines(const std::vector<Item>& items, const TextFormat& format, double size) {
  // The limit is in ems: a box 240 wide holds 10 at size 24 and 12 at size 20.
  const double limit = format.wrap && format.box.x > 0 ? format.box.x / size : std::numeric_limits<double>::infinity();
  Paragraphs text;
  for (std::size_t begin = 0; begin < items.size();) {
    const Line& line = text.lines.emplace_back(TakeLine(items, begin, limit, text.brokeWord));
    text.extent.x = std::max(text.extent.x, line.width);
    // Three lines at normal spacing are 1 + 1.25 + 1.25 = 3.5 ems high.
    text.extent.y += text.lines.size() == 1 ? kLineHeight : kLinePitch * format.lineSpacing;
    // Steps over the line break itself. A blank line thus has no width but takes its height, while
    // a break at the very end adds no line.
    begin = line.end + (line.end < items.size() && items[line.end].character == U'\n' ? 1 : 0);
  }
  return text;
}

bool Exceeds(glm::dvec2 extent, glm::dvec2 box) {
  return (box.x > 0 && extent.x > box.x + kTolerance) || (box.y > 0 && extent.y > box.y + kTolerance);
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format) {
  MarkedText marked = ParseMarkup(text);
  TextLayout layout;
  layout.links = std::move(marked.links);
  const std::vector<Item> items = Measure(marked, format.cjkFace, layout.missing);

  // The tenth of the size is a floor that ends the loop even when minSize is 0.
  const double smallest = std::max(format.minSize, format.size / 10);
  double size = format.size;
  Paragraphs broken = BreakLines(items, format, size);
  while (size > smallest && (broken.brokeWord || Exceeds(broken.extent * size, format.box))) {
    // From 24 with a minSize of 20 the sizes are 24, 23.04, 22.12, 21.23, 20.38 and 20.
    size = std::max(smallest, size * kShrinkStep);
    broken = BreakLines(items, format, size);
  }
  layout.size = size;
  layout.extent = broken.extent * size;
  layout.lineCount = static_cast<int>(broken.lines.size());
  layout.overflows = broken.brokeWord || Exceeds(layout.extent, format.box);

  layout.glyphs.reserve(items.size());
  // The top edge measured from the box's bottom: an extent of 40 in a box of 100, centred, gives
  // 40 + 60 * 0.5 = 70.
  const double top = layout.extent.y + ((format.box.y - layout.extent.y) * format.alignment.y);
  glm::dvec2 pen{0, top - (kBaselineDepth * size)};
  for (const Line& line : broken.lines) {
    pen.x = (format.box.x - (line.width * size)) * format.alignment.x;
    for (std::size_t index = line.begin; index < line.end; ++index) {
      const Item& item = items[index];
      // Kerning is left out at the start of a line, just as in TakeLine, so the glyphs fill the
      // width that was aligned.
      if (index != line.begin) pen.x += item.kerning * size;
      layout.glyphs.push_back({item.id, pen, item.advance * size, marked.characters[index].run});
      pen.x += item.advance * size;
    }
    pen.y -= kLinePitch * format.lineSpacing * size;
  }
  return layout;
}

std::optional<std::string> TextLayout::LinkAt(glm::dvec2 point) const {
  for (const PlacedGlyph& glyph : glyphs) {
    const glm::dvec2 offset = point - glyph.pen;
    // The area reaches a quarter of the size below the baseline and one size above, so lines at
    // normal spacing leave no gap between them.
    const bool inside =
        offset.x >= 0 && offset.x <= glyph.advance && offset.y >= (1 - kLinePitch) * size && offset.y <= size;
    if (inside && glyph.run.link >= 0) return links[glyph.run.link];
  }
  return std::nullopt;
}

}  // namespace engine
