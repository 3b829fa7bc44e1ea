#pragma once

#include "board/model/board_position.h"
#include "core/prelude.h"

class Slot;

namespace looks {

/// Shows on a cell what only the board model knows: its belt's way, its duct, its portal, and a fall that is not down.
class CellMarkings : public Component {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  void MarkBelt(const Slot& slot);
  void MarkDuct(int shape);
  void MarkFall(const Slot& slot);

  Ref<Slot> cell;
  BoardPosition markedAt;
  Ref<Entity> duct;
};

/// A glowing gateway along the upper side of a cell.
void BuildPortal(Entity& root, Color color);

}  // namespace looks
