#pragma once

#include "core/base/singleton.h"

/// Saves when the game is paused or closed.
class SerializeEventHandler : public PreventDestroyingOnLoad {
 public:
  /// Writes the key-value store and, once the start screen is left and a room was built, the player record.
  static void SaveData();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveData(); }
};
