/*
 * Hits cells directly through BoardManager::SlotCrush and checks the score, the pieces left and
 * the hits counted by Post, an obstacle made for these tests. Hits belong to a board event and
 * GameMain::EventCounter begins the next one, so the order of these calls decides what counts.
 * Tests in which pieces fall or bombs go off call Settle before they read the board.
 */
#include <gmock/gmock.h>

#include "board/board_manager.h"
#include "board/obstacles/block_interface.h"
#include "pieces/chip.h"
#include "playtest/driver/level_driver.h"

namespace {

BoardManager& Board() { return *BoardManager::main; }
GameMain& Game() { return *GameMain::main; }

/// Counts the board events that hit it.
class Post : public BlockInterface {
 public:
  // The post belongs to the event in which it was made, so no hit on it counts before the next
  // EventCounter.
  static Post& On(int x, int y, bool feelsNeighbours, IBlockType type = IBlockType::Weed) {
    Post& post = Entity::Create("post").Add<Post>();
    post.feelsNeighbours = feelsNeighbours;
    post.blockType = type;
    post.slot = Board().GetSlot(x, y);
    post.slot->SetBlock(&post);
    post.Initialize();
    return post;
  }

  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return feelsNeighbours; }
  void Initialize() override { OccupyCell(); }
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override { hits += TakeHitOncePerEvent() ? 1 : 0; }

  bool feelsNeighbours = false;
  int hits = 0;
};

TEST(Crush, ScoresByKindExtrasAndCombo) {
  const LevelDriver level({.board = "r g b y"});
  const auto points = [](const CellHit& hit) {
    const int before = Game().Score();
    Board().SlotCrush(hit);
    return Game().Score() - before;
  };
  Game().ComboCount = 3;
  Game().isBonusTime = false;

  // The combo of 3 makes this 3 x 100 = 300; a hit with the same values in bonus time, below,
  // gives 100, without the combo.
  EXPECT_EQ(points({.x = 0, .scoreType = ScoreType::Match3, .addScoreBlockCount = 2}), 300);
  EXPECT_EQ(points({.x = 1, .scoreType = ScoreType::Match3, .includeCrushChip = false}), 0);
  Board().GetChip(1, 0)->SetMutekiTime(1);
  EXPECT_EQ(points({.x = 1, .scoreType = ScoreType::Match3}), 0);
  EXPECT_FALSE(Board().GetChip(1, 0)->destroying);
  Game().isBonusTime = true;
  EXPECT_EQ(points({.x = 2, .scoreType = ScoreType::Match3, .addScoreBlockCount = 2}), 100);
  EXPECT_EQ(points({.x = -1, .y = 40, .radius = true, .scoreType = ScoreType::Match3}), 0);
}

TEST(Crush, ALineBombNeverFiresAlongTheBlastThatHitIt) {
  // The line that is cleared depends on the blast, not on how the bomb is drawn: a sideways blast
  // makes either bomb clear its column, an upright one its row. The +! locks keep g and y from
  // sliding into the emptied column.
  const std::tuple<const char*, Side, const char*> cases[] = {
      {"r-", Side::Left, "- _ - \n g _ y \n - _ -"},
      {"r-", Side::Top, "- _ - \n _ b _ \n - p -"},
      {"r|", Side::Bottom, "- _ - \n _ b _ \n - p -"},
      {"r|", Side::Right, "- _ - \n g _ y \n - _ -"},
  };
  LevelDriver level;
  for (const auto& [bomb, blast, after] : cases) {
    level.Start({.board = std::string("- b - \n g+! ") + bomb + " y+! \n - p -"});
    Board().SlotCrush({.x = 1, .y = 1, .crushDir = blast});
    level.Settle();
    EXPECT_EQ(ReadBoard(), Drawn(after)) << bomb << " " << static_cast<int>(blast);
  }
}

TEST(Crush, ABombThatIsGoingOffIsNotTurnedAndFiredAgain) {
  LevelDriver level({.board = "g r- y \n b p b"});

  Board().SlotCrush({.x = 1, .y = 1});
  // If this hit still turned the bomb, it would clear the column and take p below it.
  Board().SlotCrush({.x = 1, .y = 1, .crushDir = Side::Left});
  level.Settle();

  EXPECT_EQ(ReadBoard(), Drawn("_ _ _ \n b p b"));
}

TEST(Crush, ReachesNeighbouringObstaclesOncePerEventAndOnlyFromAFreeCell) {
  const LevelDriver level({.board = "_ _ _ _"});
  const Post& soft = Post::On(0, 0, true);
  const Post& hard = Post::On(2, 0, false, IBlockType::ChocolateJail);
  const Post& beyond = Post::On(3, 0, true);

  Board().SlotCrush({.x = 1, .radius = true});
  EXPECT_EQ(soft.hits, 0) << "it was made in this event";

  Game().EventCounter();
  Board().SlotCrush({.x = 1});
  EXPECT_EQ(soft.hits, 0);
  // False, as the empty cell itself has nothing to break, yet the blast still reaches soft beside
  // it. The repeat in the same event adds no second hit.
  EXPECT_FALSE(Board().SlotCrush({.x = 1, .radius = true}));
  Board().SlotCrush({.x = 1, .radius = true});
  EXPECT_THAT((std::array{soft.hits, hard.hits}), testing::ElementsAre(1, 0));

  // The post in the cell takes the hit and the blast ends there, so the neighbour at 3 feels
  // nothing.
  EXPECT_TRUE(Board().SlotCrush({.x = 2, .radius = true}));
  EXPECT_THAT((std::array{hard.hits, beyond.hits}), testing::ElementsAre(1, 0));

  Game().EventCounter();
  Board().GetSlot(3, 0)->canBeCrush = false;
  EXPECT_FALSE(Board().SlotCrush({.x = 3}));
  EXPECT_EQ(beyond.hits, 0);
}

TEST(Crush, TakesOneLayerOfATileUnlessAnObstacleCoversIt) {
  const LevelDriver level({.board = "_+T2 _+T1", .goals = "B:2"});
  Post::On(1, 0, false);
  const auto tilesLeft = [] { return Game().countOfEachTargetCount[CollectBlockType::RockCandy]; };

  Board().SlotCrush({.x = 0});
  Board().SlotCrush({.x = 1});
  // The first hit took one of two layers, and the post kept the second hit from its tile. A tile
  // counts for the goal only when its last layer goes.
  EXPECT_EQ(tilesLeft(), 2);
  Board().SlotCrush({.x = 0});
  Board().SlotCrush({.x = 0});
  EXPECT_EQ(tilesLeft(), 1);
  EXPECT_FALSE(Board().GetSlot(0, 0)->IsExistRockCandy());
}

TEST(Powerups, KeepTheColourOfThePieceTheyReplace) {
  LevelDriver level({.board = "r @ _ b y", .row = {.drop_block_prob = "0,0,0,1,0,0"}});

  Board().AddPowerup(0, 0, Powerup::SimpleBomb);
  Board().AddPowerup(1, 0, Powerup::ColorHBomb);
  Board().AddPowerup(2, 0, Powerup::ColorVBomb);
  // The index 5 overrides the b that stands here, hence p|. Where there is no colour to keep, as
  // with @ or an empty cell, the only weighted colour, g, is drawn.
  Board().AddPowerup(3, 0, Powerup::ColorVBomb, 5);
  EXPECT_FALSE(Board().AddPowerup(4, 0, Powerup::CrossBomb));
  level.Settle();

  EXPECT_EQ(ReadBoard(), Drawn("r* g- g| p| _"));
}

TEST(AfterTurn, EveryPassIsOneBoardEventAlsoWhenItIsPaused) {
  LevelDriver level({.board = "r g"});
  Game().ObsPauseTurnCount = 1;

  // The first pass starts with a pause of one turn and the second with none; each must raise
  // eventCount by exactly one.
  for (int passes = 0; passes < 2; ++passes) {
    const int before = Game().eventCount;
    const RoutineHandle pass = Game().StartRoutine(Game().waitDynamicBoard(false, 0));
    ASSERT_TRUE(level.RunUntil([&] { return !pass.IsRunning(); }));
    EXPECT_EQ(Game().eventCount, before + 1);
    EXPECT_EQ(Game().ObsPauseTurnCount, 0);
  }
}

}  // namespace
