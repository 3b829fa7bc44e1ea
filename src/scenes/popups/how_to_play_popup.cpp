/*
 * Builds the popup that explains the rules in pictures, with a board before a match on the left,
 * an arrow, and the same board after it on the right. The functions in kPages draw one rule
 * apiece: they lay cells with AddCells, then put pieces on the middles it returns.
 * BuildLiteTutorialPopup creates all the pages at once under one board and hands their groups to
 * the popup, with the first one active. Within a picture the order of the calls is the order of
 * the layers, so what lies underneath is added first.
 */
#include "core/text/localization_text.h"
#include "meta/general/small_popups.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"

namespace {

/// Each page pictures its rule on a few cells of the board: as they are before a match, and after it.
constexpr double kCell = 48;
// The widest picture has four cells, 192 across, so it reaches from 32 to 224 on its side. That
// clears the arrow, which ends at 20, and stays inside the board, which ends at 235.
constexpr double kSide = 128;  ///< From the middle to the middle of each picture.

constexpr Color kWood = Rgb(0xd98f4a);

/// Cells of the board around `centre`, as on the board: a chequer of two shades. Their middles, row by row from the
/// top.
std::vector<Vec2> AddCells(Entity& picture, Vec2 centre, int columns, int rows) {
  std::vector<Vec2> middles;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // The offsets centre the grid: three columns give -48, 0 and 48, and two rows give 24 and
      // -24, the top row first. Dividing by 2.0 matters for even counts, where whole-number
      // division would lose the half cell.
      const Vec2 at = centre + Vec2{(column - (columns - 1) / 2.0) * kCell, ((rows - 1) / 2.0 - row) * kCell};
      const char* shade = (row + column) % 2 == 0 ? "board/cell_1" : "board/cell_2";
      ui::AddImage(picture, "cell", shade, {at, Vec2(kCell)});
      // The cell in a given row and column ends up at index row * columns + column. The pages rely
      // on this when they pick [0], [1] or back().
      middles.push_back(at);
    }
  }
  return middles;
}

// The share is the part of the cell's side that the picture takes. The default gives 42.24 of 48
// and leaves a rim of the cell in view, while 1 covers the cell, as tiles, chains and paint do.
Image& AddOnCell(Entity& picture, Sprite sprite, Vec2 cell, double share = 0.88) {
  return ui::AddIcon(picture, "piece", sprite, cell, kCell * share);
}

Image& AddGem(Entity& picture, const char* colour, Vec2 cell) {
  return AddOnCell(picture, fmt::format("board/jp/{}", colour), cell);
}

/// What a match leaves: a glint, and bits of what it broke flying out.
void AddBurst(Entity& picture, Vec2 at, Vec2 area, Sprite bit = {}, Color tint = kWhite) {
  // The glow is sized by the longer side, so a row of three cells, 144 by 48, gets one of 187.2.
  ui::AddGlow(picture, at, std::max(area.x, area.y) * 1.3, ui::kSunshine.WithAlpha(0.5));
  ui::AddTwinkles(picture, at, area, 4);
  // With no sprite for the bits, the burst is the glow and twinkles alone, as on the paint and
  // blueprint pages.
  if (!bit) return;
  // These are shares of the area, measured from its middle, where 0.5 is the edge. In an area of
  // 144 by 48 the first bit lands 72 to the left and 20.16 up.
  constexpr std::array<Vec2, 4> kFlung{{{-0.5, 0.42}, {0.46, 0.4}, {-0.4, -0.44}, {0.52, -0.36}}};
  for (int index = 0; const Vec2& towards : kFlung) {
    Image& piece = ui::AddIcon(picture, "bit", bit, at + towards * area, 18);
    piece.color = tint;
    // The turns come to 35, 105, 175 and 245, so no two bits lie at the same angle. The increment
    // here is what moves the loop's index on.
    piece.entity.SetLocalRotation(35.0 + 70 * index++);
  }
}

// The two halves of a page, passed together so that every page function has one signature and fits
// in kPages. It holds references and owns nothing.
struct Sides {
  Entity& before;
  Entity& after;
};

void MatchThree(const Sides& page) {
  for (const Vec2& cell : AddCells(page.before, {-kSide, 0}, 3, 1)) AddGem(page.before, "red", cell);
  AddCells(page.after, {kSide, 0}, 3, 1);
  AddBurst(page.after, {kSide, 0}, {3 * kCell, kCell}, "fx/shard_1", ui::kCoral);
}

// The chains and padlock go on after the pieces, so they cover the middle one. Afterwards that
// piece is still there without its lock, and its two neighbours are gone.
void FreeTheLock(const Sides& page) {
  const std::vector<Vec2> before = AddCells(page.before, {-kSide, 0}, 3, 1);
  for (const Vec2& cell : before) AddGem(page.before, "blue", cell);
  AddOnCell(page.before, "board/chains", before[1], 1);
  AddOnCell(page.before, "board/padlock", before[1], 0.58);

  const std::vector<Vec2> after = AddCells(page.after, {kSide, 0}, 3, 1);
  AddBurst(page.after, after[1], Vec2(kCell * 1.2), "fx/link");
  AddGem(page.after, "blue", after[1]);
}

void BreakTheBox(const Sides& page) {
  const std::vector<Vec2> before = AddCells(page.before, {-kSide, 0}, 4, 1);
  AddOnCell(page.before, "board/crate_1", before[0], 0.94);
  // Cell 0 belongs to the crate, so the pieces start at 1.
  for (std::size_t index = 1; index < before.size(); ++index) AddGem(page.before, "green", before[index]);

  const std::vector<Vec2> after = AddCells(page.after, {kSide, 0}, 4, 1);
  AddBurst(page.after, after[0], Vec2(kCell * 1.3), "fx/splinter_1", kWood);
}

void ClearTheTiles(const Sides& page) {
  for (const Vec2& cell : AddCells(page.before, {-kSide, 0}, 3, 1)) {
    AddOnCell(page.before, "board/tile_1", cell, 1);
    AddGem(page.before, "yellow", cell);
  }
  AddCells(page.after, {kSide, 0}, 3, 1);
  AddBurst(page.after, {kSide, 0}, {3 * kCell, kCell}, "fx/shard_2", Rgb(0x9fe3e0));
}

// One painted cell in the match is enough to paint all three. The paint goes down before the
// pieces and so shows beneath them.
void SpreadThePaint(const Sides& page) {
  const std::vector<Vec2> before = AddCells(page.before, {-kSide, 0}, 3, 1);
  AddOnCell(page.before, "board/paint", before[0], 1);
  for (const Vec2& cell : before) AddGem(page.before, "purple", cell);

  for (const Vec2& cell : AddCells(page.after, {kSide, 0}, 3, 1)) AddOnCell(page.after, "board/paint", cell, 1);
  AddBurst(page.after, {kSide, 0}, {3 * kCell, kCell});
}

/// A column whose foot is the way out, marked below it.
std::vector<Vec2> AddColumnToTheFoot(Entity& picture, double x) {
  // The two middles are at 34 and -14. The marker sits 29.76 below the lower one, and the raise of
  // 10 keeps column and marker together near the board's middle, from 58 down to about -56.
  const std::vector<Vec2> cells = AddCells(picture, {x, 10}, 1, 2);
  AddOnCell(picture, "board/marker_exit", cells.back() - Vec2{0, kCell * 0.62}, 0.5);
  return cells;
}

void BringTheBlueprintDown(const Sides& page) {
  const std::vector<Vec2> before = AddColumnToTheFoot(page.before, -kSide);
  AddOnCell(page.before, "board/blueprint_1", before[0], 0.9);
  AddGem(page.before, "orange", before[1]);

  // The blueprint and the piece below it have changed places: index 0 is the top cell and index 1
  // the foot.
  const std::vector<Vec2> after = AddColumnToTheFoot(page.after, kSide);
  AddGem(page.after, "orange", after[0]);
  AddBurst(page.after, after[1], Vec2(kCell * 1.2));
  AddOnCell(page.after, "board/blueprint_1", after[1], 0.9);
}

void FindTheTrowel(const Sides& page) {
  for (const Vec2& cell : AddCells(page.before, {-kSide, 0}, 2, 2)) {
    AddOnCell(page.before, "board/tile_1", cell, 1);
    AddGem(page.before, "red", cell);
  }
  AddCells(page.after, {kSide, 0}, 2, 2);
  // The trowel covers the left column of the two by two cells: 128 - 24 puts its middle at 104. It
  // takes one cell by two, so it is placed as an image with its own size and not through
  // AddOnCell, which sizes by a single cell.
  const Vec2 column{kSide - kCell / 2, 0};
  AddBurst(page.after, column, {kCell, 2 * kCell});
  ui::AddImage(page.after, "trowel", "board/trowel_small", {column, {kCell, 2 * kCell}});
}

void DigOutTheWrench(const Sides& page) {
  const std::vector<Vec2> before = AddCells(page.before, {-kSide, 0}, 4, 1);
  AddOnCell(page.before, "board/rubble_1", before[0], 1);
  // The buried picture lies over the rubble in the same cell. Once dug out, the wrench is drawn
  // with its goal picture instead.
  AddOnCell(page.before, "board/buried/wrench", before[0], 1);
  for (std::size_t index = 1; index < before.size(); ++index) AddGem(page.before, "blue", before[index]);

  const std::vector<Vec2> after = AddCells(page.after, {kSide, 0}, 4, 1);
  AddBurst(page.after, after[0], Vec2(kCell * 1.3), "fx/chunk_1", Rgb(0xc99a68));
  AddOnCell(page.after, "goals/wrench", after[0], 0.9);
}

/// In the order of the rules' texts.
constexpr std::array<void (*)(const Sides&), PopupLiteTutorial::kPageCount> kPages{
    MatchThree,     FreeTheLock,           BreakTheBox,   ClearTheTiles,
    SpreadThePaint, BringTheBlueprintDown, FindTheTrowel, DigOutTheWrench};

Entity& AddTutorialPage(Entity& board, std::size_t page) {
  Entity& group = board.AddChild(fmt::format("page{}", page + 1));
  Entity& before = group.AddChild("before");
  Entity& after = group.AddChild("after");
  // A larger kPageCount needs a new function in kPages. Entries left out would be null pointers,
  // and at() checks the index but not what it finds there.
  kPages.at(page)({before, after});
  ui::AddIcon(group, "arrow", "icons/arrow_right", {}, 40);
  return group;
}

}  // namespace

void BuildLiteTutorialPopup(Entity& root) {
  auto& popup = root.Add<PopupLiteTutorial>();
  Entity& main =
      AddFrame(popup, {.title = ui::Localized("how_to_play"), .size = {560, 340}, .tone = ui::Tone::Blue}).main;
  Entity& board = ui::AddImage(main, "board", "ui/inset_dark", {{0, 34}, {470, 150}}).entity;
  for (std::size_t page = 0; page < PopupLiteTutorial::kPageCount; ++page) {
    popup.ObjTutorailGroups.at(page) = AddTutorialPage(board, page);
    // Page 0 alone starts active, and it has to agree with the rule text below, which starts on
    // how_to_play_1.
    popup.ObjTutorailGroups.at(page)->SetActive(page == 0);
  }
  popup.TextTutorialDesc =
      ui::AddText(main, "rule", ui::Localized("how_to_play_1"), ui::BodyStyle(), {{0, -94}, {470, 84}})
          .entity.Get<LocalizationText>();
}
