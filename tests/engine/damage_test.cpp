/*
 * Checks two helpers that keep redrawing small: one turns changed pixel boxes into a few
 * rectangles made of tiles, the other matches two lists of keys in order. Both tests run a table
 * of cases and check rules that must hold for every result, not exact rectangles or flags. A
 * different but equally valid split of the window therefore still passes.
 */
#include "engine/platform/damage.h"

#include <gmock/gmock.h>

namespace {

using engine::DamagedRectangles;
using engine::PixelBox;

constexpr glm::ivec2 kWindow{1280, 720};

// A box holds its lower corner in x and y and its upper corner in z and w. Pictures in unsplit
// must not be cut by a rectangle's edge, and most limits how many rectangles may come back.
struct Case {
  const char* what;
  std::vector<PixelBox> changed;
  std::vector<PixelBox> unsplit;
  std::size_t most = 8;
};

bool Inside(const PixelBox& inner, const PixelBox& outer) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.z >= inner.z && outer.w >= inner.w;
}

TEST(DamagedRectangles, HoldEveryChangeInWholeTilesFromTheTopAndNeverOverlap) {
  const std::vector<Case> cases{
      {"one small change", {{100, 100, 110, 110}}, {}},
      {"changes in two corners", {{0, 0, 10, 10}, {1270, 710, 1280, 720}}, {}},
      {"a change past the window's edge", {{-50, 700, 30, 800}}, {}},
      {"many scattered changes, joined into bands",
       {{10, 10, 20, 20},
        {300, 100, 310, 110},
        {600, 200, 610, 210},
        {900, 300, 910, 310},
        {1200, 400, 1210, 410},
        {100, 500, 110, 510},
        {700, 600, 710, 610},
        {50, 650, 60, 660},
        {1000, 50, 1010, 60},
        {400, 700, 410, 710}},
       {},
       4},
      {"a turned picture that a change reaches", {{500, 300, 520, 320}}, {{400, 200, 700, 450}}},
      {"a turned picture across two changes", {{100, 100, 120, 120}, {600, 500, 620, 520}}, {{100, 100, 620, 520}}},
      {"a turned picture that no change reaches", {{100, 100, 120, 120}}, {{800, 400, 900, 500}}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.what);
    const std::vector<PixelBox> found = DamagedRectangles(given.changed, given.unsplit, kWindow, given.most);
    for (const PixelBox& change : given.changed) {
      // Only the part within the window can be held: {-50, 700, 30, 800} becomes {0, 700, 30,
      // 720}, an area of 600.
      const PixelBox seen = engine::Intersection(change, {0, 0, kWindow.x, kWindow.y});
      long long held = 0;
      for (const PixelBox& rectangle : found) held += engine::Area(engine::Intersection(seen, rectangle));
      // The sum equals the area only if no pixel is missed and none is held twice.
      EXPECT_EQ(held, engine::Area(seen));
    }
    for (std::size_t a = 0; a < found.size(); ++a) {
      const PixelBox& rectangle = found[a];
      EXPECT_TRUE(Inside(rectangle, {0, 0, kWindow.x, kWindow.y}));
      // Rows of tiles start at the top edge, 720 = 11 * 64 + 16.
      EXPECT_EQ(rectangle.x % 64, 0);
      // Here y grows upwards, so whole rows are counted down from 720: y = 16 is valid, as 704 =
      // 11 * 64. The 16 pixels left over form the lowest row, which begins at 0.
      EXPECT_TRUE(rectangle.y == 0 || (kWindow.y - rectangle.y) % 64 == 0) << rectangle.y;
      for (std::size_t b = a + 1; b < found.size(); ++b) EXPECT_FALSE(engine::Overlap(rectangle, found[b]));
    }
    // The limit is checked only without unsplit pictures.
    if (given.unsplit.empty()) EXPECT_LE(found.size(), given.most);
    for (const PixelBox& picture : given.unsplit) {
      const auto reaching =
          std::ranges::count_if(found, [&](const PixelBox& r) { return engine::Overlap(r, picture); });
      const bool held = std::ranges::any_of(found, [&](const PixelBox& r) { return Inside(picture, r); });
      // A picture is either untouched or wholly inside one rectangle. For {100, 100, 620, 520} the
      // smallest such rectangle in whole tiles is {64, 80, 640, 528}.
      EXPECT_TRUE(reaching == 0 || (reaching == 1 && held)) << reaching << " rectangles reach it";
    }
  }
  EXPECT_THAT(DamagedRectangles({}, {}, kWindow, 8), testing::IsEmpty());
}

TEST(PairInOrder, KeepsTheLongestCommonOrderAndGivesUpPastTheLimit) {
  struct Pairing {
    const char* what;
    std::vector<std::uint64_t> before;
    std::vector<std::uint64_t> after;
    // The most keys that may come or go in total. A replaced key counts twice, once as gone and
    // once as new, so "all new" needs 2 + 2 = 4 and just passes, while "more changes than allowed"
    // needs 4 and has 3.
    int most;
    bool paired;
    int kept;  ///< pairs
  };
  const std::vector<Pairing> cases{
      {"the same", {1, 2, 3}, {1, 2, 3}, 0, true, 3},
      {"one comes", {1, 2, 3}, {1, 9, 2, 3}, 1, true, 3},
      {"one goes", {1, 2, 3, 4}, {1, 3, 4}, 1, true, 3},
      {"one changes in the middle", {1, 2, 3, 4, 5}, {1, 2, 8, 4, 5}, 2, true, 4},
      {"two swap places", {1, 2, 3, 4}, {1, 3, 2, 4}, 2, true, 3},
      {"all new", {1, 2}, {7, 8}, 4, true, 0},
      {"more changes than allowed", {1, 2, 3, 4}, {1, 7, 8, 4}, 3, false, 0},
      {"everything gone", {1, 2, 3}, {}, 2, false, 0},
  };
  for (const Pairing& given : cases) {
    SCOPED_TRACE(given.what);
    std::vector<bool> keptBefore;
    std::vector<bool> keptAfter;
    EXPECT_EQ(engine::PairInOrder(given.before, given.after, given.most, keptBefore, keptAfter), given.paired);
    // The loops below index the flags by key, so a wrong size has to end the test here.
    ASSERT_EQ(keptBefore.size(), given.before.size());
    ASSERT_EQ(keptAfter.size(), given.after.size());
    std::vector<std::uint64_t> fromBefore;
    std::vector<std::uint64_t> fromAfter;
    for (std::size_t i = 0; i < given.before.size(); ++i) {
      if (keptBefore[i]) fromBefore.push_back(given.before[i]);
    }
    for (std::size_t i = 0; i < given.after.size(); ++i) {
      if (keptAfter[i]) fromAfter.push_back(given.after[i]);
    }
    // The kept keys must read the same on both sides, which rules out pairs that cross.
    EXPECT_EQ(fromBefore, fromAfter);
    EXPECT_EQ(static_cast<int>(fromBefore.size()), given.kept);
  }
}

}  // namespace
