#pragma once

#include <map>
#include <string>

#include "core/audio/sfx_index.h"
#include "core/prelude.h"
#include "engine/audio/sounds.h"

/// The sounds of board play. An index without a clip plays nothing and gives no voice.
namespace SoundSFX {

Voice Play(SFXIndex index, bool loop = false, double delay = 0);
/// Skipped while too many sounds of the cap id play; without an id, each clip is capped by itself.
Voice PlayCap(SFXIndex index, const std::string& cappedId = {});
void PlayCapDelay(Component* owner, double delay, SFXIndex index, const std::string& cappedId = {});

const std::map<SFXIndex, std::string>& Clips();

}  // namespace SoundSFX
