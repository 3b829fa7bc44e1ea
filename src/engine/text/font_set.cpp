/*
 * Picks the face that draws a character and caches its advance and the kerning of pairs. Find
 * looks in the main face first, then in the East Asian face the caller asks for, and opens a face
 * only on the way to its first use.
 */
#include "engine/text/font_set.h"

#include "engine/app/files.h"
#include "engine/base/first_use.h"

namespace engine {
namespace {

constexpr std::uint8_t kMainFace = GlyphId::kMainFace;

// Packs two values into one map key; `low` must fit into 32 bits. Pair(1, 0x4E00) gives
// 0x100004E00.
std::uint64_t Pair(std::uint64_t high, std::uint64_t low) { return (high << 32U) | low; }

// The main font has no glyph for these, but has one that looks the same.
char32_t Substitute(char32_t character) {
  switch (character) {
    case U'\t':
    case U'\u2009':
    case U'\u202F': return U' ';
    case U'\u2010':
    case U'\u2011': return U'-';
    default: return character;
  }
}

}  // namespace

FontSet& FontSet::Shipped() {
  static FontSet fonts(Resources::Folder() / "fonts");
  return fonts;
}

FontFace& FontSet::Face(std::uint8_t index) {
  if (!faces[index]) {
    const FirstUses::Timer timer("font {}", index == kMainFace ? "main.ttf" : "cjk.ttc");
    // Slot 0 is the main font and slots 1 to 4 are the faces of the collection, so slot 3 opens
    // its face 2, SimplifiedChinese.
    faces[index] = index == kMainFace ? std::make_unique<FontFace>(folder / "main.ttf", 0)
                                      : std::make_unique<FontFace>(folder / "cjk.ttc", index - 1);
  }
  return *faces[index];
}

FontSet::Glyph FontSet::Look(char32_t character, CjkFace fallback) {
  for (const std::uint8_t face : {kMainFace, static_cast<std::uint8_t>(static_cast<int>(fallback) + 1)}) {
    if (const auto advance = Face(face).Advance(character)) return {.id = {character, face}, .advance = *advance};
  }
  // The id names the question mark, so a caller that wants to report the character must keep it
  // itself.
  return {.id = {U'?', kMainFace}, .advance = Face(kMainFace).Advance(U'?').value_or(0), .missing = true};
}

const FontSet::Glyph& FontSet::Find(char32_t character, CjkFace fallback) {
  const std::uint64_t key = Pair(static_cast<std::uint64_t>(fallback), character);
  auto found = glyphs.find(key);
  // The key holds the character as asked for, before substitution. Failed searches are cached too,
  // and references into the map outlast later insertions.
  if (found == glyphs.end()) found = glyphs.emplace(key, Look(Substitute(character), fallback)).first;
  return found->second;
}

double FontSet::Kerning(GlyphId left, GlyphId right) {
  if (left.face != kMainFace || right.face != kMainFace) return 0;
  const auto [entry, isNew] = kernings.try_emplace(Pair(left.character, right.character));
  if (isNew) entry->second = Face(kMainFace).Kerning(left.character, right.character);
  return entry->second;
}

GlyphCoverage FontSet::Rasterise(GlyphId glyph, int pixelsPerEm) {
  return Face(glyph.face).Rasterise(glyph.character, pixelsPerEm);
}

}  // namespace engine
