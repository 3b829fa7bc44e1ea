#include "engine/platform/damage.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

namespace engine {
namespace {

// A run of damaged tiles: columns [left, right) of rows [first, last].
struct Run {
  int left;
  int right;
  int first;
  int last;
};

long long TileArea(const Run& run) { return 1LL * (run.right - run.left) * (run.last - run.first + 1); }

bool Overlap(const Run& a, const Run& b) {
  return a.left < b.right && b.left < a.right && a.first <= b.last && b.first <= a.last;
}

bool Within(const Run& inner, const Run& outer) {
  return outer.left <= inner.left && inner.right <= outer.right && outer.first <= inner.first &&
         inner.last <= outer.last;
}

Run Joined(const Run& a, const Run& b) {
  return {std::min(a.left, b.left), std::max(a.right, b.right), std::min(a.first, b.first), std::max(a.last, b.last)};
}

/// Joins rectangles that overlap until none does.
void JoinOverlapping(std::vector<Run>& runs) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t a = 0; a < runs.size(); ++a) {
      for (std::size_t b = a + 1; b < runs.size();) {
        if (!Overlap(runs[a], runs[b])) {
          ++b;
          continue;
        }
        runs[a] = Joined(runs[a], runs[b]);
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(b));
        b = a + 1;
        joined = true;
      }
    }
  }
}

}  // namespace

// The greedy walk of the edit graph: the furthest point on each diagonal after each number of changes, and then back
// along the way that reached the end.
bool PairInOrder(std::span<const std::uint64_t> before, std::span<const std::uint64_t> after, int mostChanges,
                 std::vector<bool>& keptBefore, std::vector<bool>& keptAfter) {
  keptBefore.assign(before.size(), false);
  keptAfter.assign(after.size(), false);
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) {
    keptBefore[head] = keptAfter[head] = true;
    ++head;
  }
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    keptBefore[before.size() - 1 - tail] = keptAfter[after.size() - 1 - tail] = true;
    ++tail;
  }
  const std::span<const std::uint64_t> a = before.subspan(head, before.size() - head - tail);
  const std::span<const std::uint64_t> b = after.subspan(head, after.size() - head - tail);
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  if (n == 0 || m == 0) return n + m <= mostChanges;
  // Items of one that the other lacks are changes in any pairing: when they alone are too many, a busy frame is
  // known to be one without walking the edit graph.
  std::vector<std::uint64_t> sortedA(a.begin(), a.end());
  std::vector<std::uint64_t> sortedB(b.begin(), b.end());
  std::ranges::sort(sortedA);
  std::ranges::sort(sortedB);
  std::vector<std::uint64_t> unmatched;
  std::ranges::set_symmetric_difference(sortedA, sortedB, std::back_inserter(unmatched));
  if (std::cmp_greater(unmatched.size(), mostChanges)) {
    keptBefore.assign(before.size(), false);
    keptAfter.assign(after.size(), false);
    return false;
  }

  const int limit = std::min(mostChanges, n + m);
  const int offset = limit + 1;
  std::vector<int> furthest(2 * static_cast<std::size_t>(limit) + 3, 0);
  // Before each number of changes d, the diagonals from -d - 1 to d + 1 that it reads.
  std::vector<std::vector<int>> trace;
  int changes = -1;
  for (int d = 0; d <= limit && changes < 0 && std::abs(n - m) <= limit; ++d) {
    trace.emplace_back(furthest.begin() + offset - d - 1, furthest.begin() + offset + d + 2);
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && furthest[offset + k - 1] < furthest[offset + k + 1]))
                  ? furthest[offset + k + 1]
                  : furthest[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && a[x] == b[y]) ++x, ++y;
      furthest[offset + k] = x;
      if (x >= n && y >= m) {
        changes = d;
        break;
      }
    }
  }
  if (changes < 0) {
    keptBefore.assign(before.size(), false);
    keptAfter.assign(after.size(), false);
    return false;
  }
  int x = n;
  int y = m;
  for (int d = changes; d >= 0; --d) {
    const std::vector<int>& reached = trace[d];
    const auto at = [&](int diagonal) { return reached[diagonal + d + 1]; };
    const int k = x - y;
    const int previousK = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? k + 1 : k - 1;
    const int previousX = at(previousK);
    const int previousY = previousX - previousK;
    while (x > previousX && y > previousY) {
      --x, --y;
      keptBefore[head + x] = keptAfter[head + y] = true;
    }
    x = previousX;
    y = previousY;
  }
  return true;
}

std::vector<PixelBox> DamagedRectangles(std::span<const PixelBox> changed, std::span<const PixelBox> unsplit,
                                        glm::ivec2 window, std::size_t mostRectangles) {
  const glm::ivec2 size = (window + (kDamageTile - 1)) / kDamageTile;
  // Tile rows count down from the window's top edge.
  const auto rowOf = [&](int y) { return (window.y - 1 - y) / kDamageTile; };
  const auto reached = [&](const PixelBox& given) -> std::optional<Run> {
    const PixelBox box = Intersection(given, {0, 0, window.x, window.y});
    if (IsEmpty(box)) return std::nullopt;
    return Run{box.x / kDamageTile, ((box.z - 1) / kDamageTile) + 1, rowOf(box.w - 1), rowOf(box.y)};
  };
  std::vector<bool> marked(static_cast<std::size_t>(size.x) * size.y, false);
  const auto at = [&](int column, int row) { return marked[(row * size.x) + column]; };
  const auto count = [&](const Run& run) {
    long long found = 0;
    for (int row = run.first; row <= run.last; ++row) {
      for (int column = run.left; column < run.right; ++column) found += at(column, row) ? 1 : 0;
    }
    return found;
  };
  const auto mark = [&](const Run& run, bool value) {
    for (int row = run.first; row <= run.last; ++row) {
      for (int column = run.left; column < run.right; ++column) marked[(row * size.x) + column] = value;
    }
  };
  for (const PixelBox& box : changed) {
    if (const std::optional<Run> run = reached(box)) mark(*run, true);
  }
  std::vector<Run> whole;
  for (const PixelBox& box : unsplit) {
    if (const std::optional<Run> run = reached(box)) whole.push_back(*run);
  }

  // Each box that must stay whole and reaches a marked tile becomes a rectangle of its own, joined with those it
  // overlaps, and all its tiles are marked; that can reach further boxes. Each pass only adds tiles, so it ends.
  std::vector<Run> kept;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Run& run : whole) {
      const bool inside = std::ranges::any_of(kept, [&](const Run& k) { return Within(run, k); });
      if (inside || count(run) == 0) continue;
      kept.push_back(run);
      grew = true;
    }
    JoinOverlapping(kept);
    for (const Run& run : kept) mark(run, true);
  }

  // The other marked tiles in runs along each row, stacked where rows repeat them.
  for (const Run& run : kept) mark(run, false);
  std::vector<Run> runs;
  std::vector<Run> open;
  for (int row = 0; row <= size.y; ++row) {
    std::vector<Run> next;
    for (int column = 0; row < size.y && column < size.x; ++column) {
      if (!at(column, row)) continue;
      const int start = column;
      while (column < size.x && at(column, row)) ++column;
      Run run{start, column, row, row};
      const auto above =
          std::ranges::find_if(open, [&](const Run& o) { return o.left == run.left && o.right == run.right; });
      if (above != open.end()) {
        run.first = above->first;
        open.erase(above);
      }
      next.push_back(run);
    }
    runs.insert(runs.end(), open.begin(), open.end());
    open = std::move(next);
  }
  runs.insert(runs.end(), kept.begin(), kept.end());

  // Fewer draw calls are worth some more pixels: join the two whose bounds add the fewest tiles, where the bounds
  // overlap no other rectangle and cut no box that must stay whole.
  while (runs.size() > std::max<std::size_t>(mostRectangles, 1)) {
    std::optional<std::pair<std::size_t, std::size_t>> best;
    long long bestGrowth = 0;
    for (std::size_t a = 0; a < runs.size(); ++a) {
      for (std::size_t b = a + 1; b < runs.size(); ++b) {
        const Run joined = Joined(runs[a], runs[b]);
        const long long growth = TileArea(joined) - TileArea(runs[a]) - TileArea(runs[b]);
        if (best && growth >= bestGrowth) continue;
        const bool clear = std::ranges::none_of(
            runs, [&](const Run& other) { return &other != &runs[a] && &other != &runs[b] && Overlap(other, joined); });
        // A box that lies within another rectangle and reaches the bounds makes them overlap that one.
        const bool cuts =
            std::ranges::any_of(whole, [&](const Run& box) { return Overlap(box, joined) && !Within(box, joined); });
        if (!clear || cuts) continue;
        best = {a, b};
        bestGrowth = growth;
      }
    }
    if (!best) break;
    runs[best->first] = Joined(runs[best->first], runs[best->second]);
    runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(best->second));
  }

  std::vector<PixelBox> rectangles;
  rectangles.reserve(runs.size());
  for (const Run& run : runs) {
    rectangles.push_back(Intersection({run.left * kDamageTile, window.y - ((run.last + 1) * kDamageTile),
                                       run.right * kDamageTile, window.y - (run.first * kDamageTile)},
                                      {0, 0, window.x, window.y}));
  }
  return rectangles;
}

}  // namespace engine
