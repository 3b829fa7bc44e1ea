#include "board/obstacles/crunky.h"

#include "core/audio/sound_sfx.h"
#include "play/game_main.h"

namespace {

/// The broken box stays for its splinters to fall.
constexpr double kDebrisTime = 1;

}  // namespace

void Crunky::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (destroying || !TakeHitOncePerEvent()) return;
  SoundSFX::PlayCap(SFXIndex::CrackerRemove);
  SetTrigger("SetLevelDown");
  if (--level > 0) return ChangeType(IBlockType::Crunky_HP1 + (level - 1));

  GameMain::main->DecreaseCollect(CollectBlockType::Crunky, true);
  LeaveCell();
  tween::Delay(*this, kDebrisTime, [this] { entity.Destroy(); });
}
