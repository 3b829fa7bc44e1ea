/*
 * Looks up a tone's ink and file name in one table, indexed by the enum's value, so the rows must
 * stay in the order of `Tone`. `TonedSprite("ribbon", Tone::Coral)` gives "ui/ribbon_coral".
 */
#include "scenes/ui/palette.h"

#include <array>

namespace ui {
namespace {

struct ToneLook {
  std::string_view name;
  Color ink;
};

constexpr std::array<ToneLook, 6> kTones{{
    {"green", Rgb(0x17702c)},
    {"blue", Rgb(0x124a9e)},
    {"coral", Rgb(0x922a35)},
    {"orange", Rgb(0x9a4210)},
    {"purple", Rgb(0x472296)},
    {"grey", Rgb(0x585070)},
}};

const ToneLook& LookOf(Tone tone) { return kTones.at(static_cast<std::size_t>(tone)); }

}  // namespace

Color InkOf(Tone tone) { return LookOf(tone).ink; }

Sprite TonedSprite(std::string_view family, Tone tone) { return fmt::format("ui/{}_{}", family, LookOf(tone).name); }

}  // namespace ui
