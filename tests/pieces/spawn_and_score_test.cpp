/*
 * Checks what is spawned by name or by setting: the tables of blocks and effects, the chosen gem
 * skin and the floating score numbers. Objects are shown, game time runs past their life, and the
 * pool is asked whether they came back.
 */
#include <gtest/gtest.h>

#include "core/player/model.h"
#include "core/util/game_pools.h"
#include "engine/draw/sprite_renderer.h"
#include "pieces/blast_range.h"
#include "pieces/score/score_effect.h"
#include "pieces/spawn/spawn_string_block.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "pieces/spawn/spawn_string_game_playing.h"

namespace {

template <class Table>
void ExpectEveryKindShowsAndReturns(LevelDriver& level) {
  // The Refs are kept so that each object can still be asked about after its time of 0.1 seconds
  // has run out.
  std::vector<Ref<Entity>> shown;
  for (const auto& row : Table::Rows()) {
    EXPECT_EQ(Table::Get(row.kind), row.name);
    // A kind without a template shows up as a throw here, reported with its row name, and the loop
    // goes on to the next row.
    EXPECT_NO_THROW(shown.push_back(Table::Show(row.kind, {}, 0.1))) << row.name;
  }
  level.Run(0.2);
  for (const Ref<Entity>& object : shown) EXPECT_FALSE(SpawnPool::IsSpawned(*object)) << object->name;
}

TEST(SpawnTables, EveryNamedKindHasATemplate) {
  LevelDriver level({.board = "r g"});
  ExpectEveryKindShowsAndReturns<SpawnStringBlock>(level);
  ExpectEveryKindShowsAndReturns<SpawnStringEffect>(level);
  ExpectEveryKindShowsAndReturns<SpawnStringGamePlaying>(level);
  EXPECT_FALSE(SpawnStringBlock::GetSpawnBlockObjectHBomb(Chip::kNoColor));
  EXPECT_EQ(BlastRange::Leftovers(), "");
}

TEST(JewelSkins, TheChosenSkinIsUsedAndChoosingItUndoesNothing) {
  LevelDriver level;
  const auto redGemOf = [&](const char* skin) {
    // The skin has to be set before Load, because the board's pieces are made there.
    PlayerData::current->match3Data.jewelPackId = skin;
    level.Load({.board = "r g"});
    return BoardManager::main->GetChip(0, 0)->entity.GetInChildren<SpriteRenderer>()->sprite.Name();
  };
  const std::string standard = redGemOf("jp");
  PlayerData::current->gemCount = 77;
  EXPECT_NE(redGemOf("orchard"), standard);
  EXPECT_EQ(PlayerData::current->gemCount, 77);
  // An unknown skin id falls back to the standard look.
  EXPECT_EQ(redGemOf("no such skin"), standard);
}

TEST(FloatingScore, ShowsSixDigitsInThePiecesColourAndLargerFrom2000) {
  struct Case {
    int score;
    int color;
    const char* text;
    std::size_t font;
    double scale;
  };
  LevelDriver level({.board = "r g"});
  // Only the last six digits are shown and leading zeros are dropped, so 1034567 gives 34,567.
  // Colour -1 takes font 0, and the scale is 1.4 from 2000 on.
  for (const Case& shown :
       {Case{1999, 4, "1,999", 4, 1}, {2000, -1, "2,000", 0, 1.4}, {1034567, 2, "34,567", 2, 1.4}}) {
    ScoreEffect::SetScoreEffect(shown.score, {10, 20}, shown.color);
    // Taking the first spawned effect works only while no other is out, which is why each round
    // ends with its number back in the pool.
    const Ref<ScoreEffect> number = GamePools::PoolGameEffect().Spawned().at(0)->Get<ScoreEffect>();
    EXPECT_EQ(number->label->GetText(), shown.text);
    EXPECT_EQ(number->label->style, number->fonts.at(shown.font));
    EXPECT_EQ(number->entity.LocalScale().x, shown.scale);
    level.Run(1.15);
    // The number starts at y = 20 and has risen by 60 shortly before it disappears.
    EXPECT_NEAR(number->entity.Position().y, 80, 1);
    level.Run(0.1);
    EXPECT_FALSE(SpawnPool::IsSpawned(number->entity));
  }
}

}  // namespace
