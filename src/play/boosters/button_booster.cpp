/*
 * Adds the booster component that fits a type and sends the button's clicks to it as ordinary,
 * non-tutorial uses.
 */
#include "play/boosters/button_booster.h"

#include "engine/ui/button.h"
#include "play/boosters/booster_kinds.h"
#include "play/boosters/booster_shuffle.h"

using Match3::BoosterType;

void ButtonBooster::ForceStart(BoosterType type) {
  booster = AddBoosterComponent(type);
  // Both rockets share one class, so the stored type is what tells row from column later.
  booster->SetBoosterType(type);
  entity.Get<Button>()->onClick.Add(this, [this] { UseBoosterInterface(); });
}

void ButtonBooster::UseBoosterInterface() { booster->UseBooster(false); }

Booster& ButtonBooster::AddBoosterComponent(BoosterType type) {
  switch (type) {
    case BoosterType::CandyPack: return entity.Add<BoosterCandyPack>();
    case BoosterType::Shuffle: return entity.Add<BoosterShuffle>();
    case BoosterType::HBomb:
    case BoosterType::VBomb: return entity.Add<BoosterLineBomb>();
    case BoosterType::Hammer: break;
  }
  // Reached by the hammer, and by a value outside the enum.
  return entity.Add<BoosterMagicHammer>();
}
