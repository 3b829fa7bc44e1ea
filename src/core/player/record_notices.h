#pragma once

#include "core/prelude.h"

/// Tells the player, with a toast, that the record could not be read or written. Both tend to happen behind the loading
/// screen or a sheet, so it waits until the toast can be seen.
class RecordNotices : public Component {
 public:
  void Update() override;

 private:
  double quietSeconds = 1;  ///< Until the next toast may show.
};
