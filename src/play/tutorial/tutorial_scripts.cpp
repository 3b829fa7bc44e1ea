/*
 * Lists the tutorials level by level as plain data and finds the one for a level. The small
 * helpers build the holes, drags and booster lessons that recur in the table. Cells are board
 * coordinates with y growing upwards, so a drag down goes to y - 1.
 */
#include "play/tutorial/tutorial_scripts.h"

#include <algorithm>

namespace Match3 {
namespace {

using engine::Vec2;
using enum TutorialStep::Kind;
using Holes = std::vector<TutorialHole>;

TutorialHole Cell(int x, int y) { return {{x, y}}; }
// The offset counts in units of 15 pixels on a screen 1080 pixels high. The hole is two units
// longer than a cell, so an offset of 1 puts its left end flush with the cell and its right end 30
// pixels into the next one; -1 does the reverse.
TutorialHole Row(int x, int y, int offset = 0) { return {{x, y}, TutorialHole::Shape::Row, offset}; }
TutorialHole Column(int x, int y, int offset = 0) { return {{x, y}, TutorialHole::Shape::Column, offset}; }

TutorialStep DragDown(int x, int y, Vec2 character, Holes holes, double startTime = 0.5) {
  return {Drag, character, {x, y}, {x, y - 1}, std::move(holes), startTime};
}

// The second step aims at (4, 5) whatever the booster, so the level's board needs a slot or a
// piece there.
TutorialScript TeachBooster(int level, BoosterType booster) {
  return {
      level,
      {{.kind = SelectBooster, .character = {-17, 47}}, {.kind = AimBooster, .character = {-246, -74}, .cell = {4, 5}}},
      booster};
}

// clang-format off
std::vector<TutorialScript> AllScripts() {
  return {
      {1, {DragDown(4, 5, {-155, -158}, {Column(4, 5, -1), Row(3, 4, 1), Row(4, 4), Row(5, 4, -1)}),
           {.kind = TapAfterGoal, .character = {-96, 17}, .startTime = 1.75}}},
      {.level = 2,
       .steps = {DragDown(4, 5, {-289, -141}, {Row(3, 4, 1), Row(4, 4), Row(5, 4), Row(6, 4, -1), Column(4, 5, -1)})},
       .reportsProgress = true},
      {3, {DragDown(4, 6, {-326, -113},
                    {Column(4, 6, -1), Column(4, 5), Column(4, 4), Column(4, 3, 1), Row(3, 5, 1), Row(5, 5, -1)})}},
      {4, {{.character = {-326, -133}, .holes = {Cell(4, 4), Cell(2, 4), Cell(2, 6), Cell(6, 4), Cell(6, 6)}},
           {.kind = Drag, .character = {-326, -133}, .cell = {5, 5}, .partner = {4, 5},
            .holes = {Row(5, 5, -1), Column(4, 5, -1), Column(4, 4), Column(4, 3, 1)}, .hitsDownward = true}}},
      {5, {DragDown(4, 3, {-313, 115},
                    {Row(2, 2, 1), Row(3, 2), Row(4, 2, -1), Column(4, 3, -1), Column(4, 1), Column(4, 0, 1)})}},
      {6, {DragDown(4, 8, {-289, -141},
                    {Row(2, 7, 1), Row(3, 7), Row(4, 7), Row(5, 7, 1), Row(6, 7, -1), Column(4, 8, -1)}),
           DragDown(4, 7, {-268, -82}, {Column(4, 7, -1), Column(4, 6, 1)})}},
      {8, {DragDown(4, 6, {-326, -133}, {Column(4, 6, -1), Row(3, 5, 1), Row(4, 5), Row(5, 5, -1),
                                         Row(3, 4, 1), Row(4, 4), Row(5, 4, -1)})}},
      TeachBooster(11, BoosterType::Hammer),
      TeachBooster(13, BoosterType::HBomb),
      TeachBooster(20, BoosterType::CandyPack),
      {22, {DragDown(5, 2, {-354, 133}, {Column(5, 2, -1), Row(3, 1, 1), Row(4, 1), Row(5, 1, -1)}, 1.5)}},
      {29, {{.character = {-296, -144}, .holes = {Cell(4, 3), Cell(1, 8), Cell(7, 8)}, .startTime = 0.25},
            {.kind = Drag, .character = {-185, 102}, .cell = {5, 0}, .partner = {4, 0},
             .holes = {Row(5, 0, -1), Column(4, 0, 1), Column(4, 1), Column(4, 2, -1)}}}},
  };
}
// clang-format on

}  // namespace

// The table is built on the first call and not changed afterwards, so the pointer stays good for
// tasks that hold its steps by reference. Of two scripts for one level, the first would win.
const TutorialScript* FindTutorialScript(int level) {
  static const std::vector<TutorialScript> scripts = AllScripts();
  const auto found = std::ranges::find(scripts, level, &TutorialScript::level);
  return found == scripts.end() ? nullptr : &*found;
}

}  // namespace Match3
