/*
 * Saves numbered or named screenshots into one folder and examines the texts on screen at each of
 * them. Each way of taking a picture ends in the same step, which saves, counts, prints a line and
 * then checks. The totals of faulty texts build up over the album's whole life.
 */
#include "playtest/shots/album.h"

#include <nlohmann/json.hpp>

#include "engine/draw/draw_list.h"
#include "engine/ui/text.h"
#include "playtest/commands.h"

namespace {

/// In canvas units. Letters that had to shrink below this are hard to read in a small window.
constexpr double kSmallestShrunkSize = 12;

}  // namespace

Album::Album(std::filesystem::path folder, Vec2 screenSize, std::string language)
    : folder(std::move(folder)), screenSize(screenSize), language(std::move(language)) {
  // The parameter of the same name has been moved from, so the member must be named explicitly.
  std::filesystem::create_directories(this->folder);
}

void Album::Take(Driver& driver, const std::string& name) {
  driver.Screenshot(folder / (name + ".png"));
  ++shots;
  PrintLine({{"shot", name}});
  CheckTexts(name);
}

void Album::TakeAfter(Driver& driver, double seconds, const std::string& name) {
  driver.Run(seconds);
  Take(driver, name);
}

void Album::TakeSeries(Driver& driver, const std::string& name, int count, double seconds) {
  for (int number = 1; number <= count; ++number) {
    // The wait comes before each picture, the first included. Two digits make `_02` sort before
    // `_10`.
    TakeAfter(driver, seconds, fmt::format("{}_{:02}", name, number));
  }
}

void Album::CheckTexts(const std::string& shot) {
  std::vector<DrawItem> items;
  CollectDrawItems(items);
  for (const DrawItem& item : items) {
    const auto* text = dynamic_cast<const Text*>(item.renderer);
    if (text == nullptr || item.alpha * text->color.a == 0) continue;
    const bool overflowing = text->Overflows();
    const int missing = text->MissingGlyphCount();
    // The limit is the smaller of 12 and the style's own size. A text styled at 30 is tiny when
    // shrunk to 11, while one styled at 10 is not tiny at 10.
    const bool tiny = text->FittedSize() < std::min(kSmallestShrunkSize, text->style.size);
    if (!overflowing && !tiny && missing == 0) continue;
    // The same text on the same object is printed and counted once for the album, even if later
    // pictures show it again.
    if (!reportedTexts.insert(text->entity.Path() + text->GetText()).second) continue;
    overflows += overflowing ? 1 : 0;
    tinyTexts += tiny ? 1 : 0;
    missingGlyphs += missing;
    PrintLine({{"in", shot},
               {"object", text->entity.Path()},
               {"text", text->GetText()},
               {"overflows", overflowing},
               {"size", text->FittedSize()},
               {"missing_glyphs", missing}});
  }
}
