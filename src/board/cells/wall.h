#pragma once

#include "core/prelude.h"

/// A barrier on the top or right border of cell (x, y) that cuts the straight link across it.
class DropWall : public Component {
 public:
  /// Cuts the links. Without a cell on either side, the wall destroys itself instead.
  virtual void Initialize() { CutStraightLink(); }

  bool h = false;  ///< On the top border.
  int x = 0;
  int y = 0;

 protected:
  /// False when the wall had no two cells to part.
  bool CutStraightLink();
};

/// A wall also closes the two diagonal ways into the cell below it or to its right.
class Wall : public DropWall {
 public:
  void Initialize() override;
};
