#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/ui/text.h"

/// The points that float up from a cell. Its template sets `label` and `fonts`; the root is moved and scaled here.
class ScoreEffect : public Component {
 public:
  static constexpr double TweenTimeValue = 1.2;  ///< How long it rises and lives.
  static constexpr double TweenPosYValue = 60;

  static void SetScoreEffect(int score, Vec2 pos, int colorId);
  /// Shows the six lowest digits; in red for a piece without a colour.
  void StartScoreEffect(int score, int colorId);

  Ref<Text> label;
  std::array<TextStyle, 6> fonts;  ///< By colour id.
};
