#include "pieces/score/score_manager.h"

#include <array>
#include <cstddef>

namespace {

// clang-format off
constexpr std::array<int, static_cast<std::size_t>(ScoreType::Max)> kScoreUnits{
    60, 60,              // a matched piece, and one hit by a special
    120, 200, 120, 200,  // making a 2x2, 3x3, 4x1 and 5x1 special
    120, 200, 120, 200,  // crushing one
    240, 240, 320, 520,  // combining a 2x2 with a 2x2, 4x1, 3x3 and 5x1
    320, 240, 520,       // a 4x1 with a 3x3, 4x1 and 5x1
    400, 600,            // a 3x3 with a 3x3 and 5x1
    800,                 // two 5x1
    3000, 4000,          // a move left over, a goal item
};
// clang-format on

}  // namespace

int ScoreManager::GetScoreUnit(ScoreType scoreType) {
  return scoreType == ScoreType::None ? 0 : kScoreUnits.at(static_cast<std::size_t>(scoreType));
}
