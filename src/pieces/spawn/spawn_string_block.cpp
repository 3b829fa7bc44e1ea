/*
 * Ties each block type to the name of its template, as one constant table that the rest of the
 * program reaches through `SpawnTable`. The coloured kinds come in runs of six, in the order red,
 * orange, yellow, green, blue, purple, and their names end in the colour's first letter. Many
 * names differ from their type, such as `EffSimpleR` for `SimpleBlockRed`, so neither can be
 * worked out from the other without the table. Code that replaces a run, as the jewel packs do,
 * counts on from its red entry.
 */
#include "pieces/spawn/spawn_string_block.h"

#include <array>

namespace {

using enum SpawnStringBlockType;

// clang-format off
constexpr auto kRows = std::to_array<SpawnStringBlock::Row>({
    {SimpleBlockRed, "EffSimpleR"}, {SimpleBlockOrange, "EffSimpleO"}, {SimpleBlockYellow, "EffSimpleY"},
    {SimpleBlockGreen, "EffSimpleG"}, {SimpleBlockBlue, "EffSimpleB"}, {SimpleBlockPurple, "EffSimpleP"},
    {BombRed, "EffBombR"}, {BombOrange, "EffBombO"}, {BombYellow, "EffBombY"}, {BombGreen, "EffBombG"},
    {BombBlue, "EffBombB"}, {BombPurple, "EffBombP"},
    {HBombRed, "EffHBombR"}, {HBombOrange, "EffHBombO"}, {HBombYellow, "EffHBombY"}, {HBombGreen, "EffHBombG"},
    {HBombBlue, "EffHBombB"}, {HBombPurple, "EffHBombP"},
    {VBombRed, "EffVBombR"}, {VBombOrange, "EffVBombO"}, {VBombYellow, "EffVBombY"}, {VBombGreen, "EffVBombG"},
    {VBombBlue, "EffVBombB"}, {VBombPurple, "EffVBombP"},
    {RainbowBomb, "EffRainbow"}, {RainbowBombUse, "EffRainbowUse"}, {SmallCandy, "EffSmallCandy"},
    {BringDownObjectHat, "BringDownObjectHat"}, {BringDownObjectBag, "BringDownObjectBag"},
    {BringDownObjectShoes, "BringDownObjectShoes"},
    {SimpleSimpleMixEffect, "SimpleSimpleMixEffect"}, {HVBombMixEffect, "HVBombMixEffect"},
    {SimpleHBombMixEffect, "SimpleHBombMixEffect"}, {SimpleVBombMixEffect, "SimpleVBombMixEffect"},
    {RainbowChipMixEffect, "RainbowChipMixEffect"}, {RainbowRainbowMixEffect, "RainbowRainbowMixEffect"},
    {RainbowSimpleMixEffect, "RainbowSimpleMixEffect"}, {RainbowHBombMixEffect, "RainbowHBombMixEffect"},
    {RainbowVBombMixEffect, "RainbowVBombMixEffect"},
    {LargeCandyMixEffect, "LargeCandyMixEffect"}, {SmallCandyMixEffect, "SmallCandyMixEffect"},
    {SmallCandyHVBombMixEffect, "SmallCandyHVBombMixEffect"},
    {SmallCandySimpleBombMixEffect, "SmallCandySimpleBombMixEffect"},
    {SmallCandyRainbowBombMixEffect, "SmallCandyRainbowBombMixEffect"},
    {CandyAfterMixEffectBomb, "CandyAfterMixEffectBomb"}, {CandyAfterMixEffectHVBomb, "CandyAfterMixEffectHVBomb"},
    {PlusMoveChipRed, "EffPlusMoveR"}, {PlusMoveChipOrange, "EffPlusMoveO"}, {PlusMoveChipYellow, "EffPlusMoveY"},
    {PlusMoveChipGreen, "EffPlusMoveG"}, {PlusMoveChipBlue, "EffPlusMoveB"}, {PlusMoveChipPurple, "EffPlusMoveP"},
    {BombMakeRed, "EffBombMakeR"}, {BombMakeOrange, "EffBombMakeO"}, {BombMakeYellow, "EffBombMakeY"},
    {BombMakeGreen, "EffBombMakeG"}, {BombMakeBlue, "EffBombMakeB"}, {BombMakePurple, "EffBombMakeP"},
    {HBombMakeRed, "EffHBombMakeR"}, {HBombMakeOrange, "EffHBombMakeO"}, {HBombMakeYellow, "EffHBombMakeY"},
    {HBombMakeGreen, "EffHBombMakeG"}, {HBombMakeBlue, "EffHBombMakeB"}, {HBombMakePurple, "EffHBombMakeP"},
    {VBombMakeRed, "EffVBombMakeR"}, {VBombMakeOrange, "EffVBombMakeO"}, {VBombMakeYellow, "EffVBombMakeY"},
    {VBombMakeGreen, "EffVBombMakeG"}, {VBombMakeBlue, "EffVBombMakeB"}, {VBombMakePurple, "EffVBombMakeP"},
    {SmallCandyMake, "EffSmallCandyMake"}, {RainbowBombMake, "EffRainbowMake"}, {LargeCandyMake, "EffLargeCandyMake"},
    {RainbowRainbowMixMake, "EffRainbowRainbowMixMake"}, {SmallCandyRolling, "EffSmallCandyRolling"},
    {LargeCandyRolling, "EffLargeCandyRolling"},
    {OreoCracker, "OreoCracker"}, {NumberChocolate, "NumberChocolate"},
});
// clang-format on

}  // namespace

// Supplies the rows for this one enum; the lookups in `SpawnTable` are written once and work on
// whatever `Rows` returns. A name changed here must also be changed where the template is
// registered, since the text is all that joins the two.
template <>
std::span<const SpawnStringBlock::Row> SpawnTable<SpawnStringBlockType>::Rows() {
  // The span only points at the table. That is sound because `kRows` is a constant at namespace
  // scope and lasts as long as the program. Its length comes from the list itself, so a new row
  // needs no count to be adjusted.
  return kRows;
}
