/*
 * Turns the model's two failure flags into toasts, one at a time, spaced by a countdown in
 * unscaled time.
 */
#include "core/player/record_notices.h"

#include "core/player/model.h"
#include "core/popup/popup_lite_message.h"
#include "core/text/custom_localization.h"
#include "engine/input/input_shield.h"

namespace {

constexpr double kReadingSeconds = 6;
constexpr double kSecondsBetweenToasts = 30;
constexpr double kSecondsAfterCover = 0.5;

}  // namespace

void RecordNotices::Update() {
  quietSeconds -= Time::UnscaledDelta();
  if (InputShield::IsUp()) quietSeconds = std::max(quietSeconds, kSecondsAfterCover);
  Model& model = Model::Instance();
  if (quietSeconds > 0 || !(model.recordWasDamaged || model.writeHasFailed)) return;

  // Damage is told first and only its flag is cleared, so a failed write that is also pending
  // follows 30 seconds later.
  const char* key = model.recordWasDamaged ? "record_damaged" : "record_not_saved";
  (model.recordWasDamaged ? model.recordWasDamaged : model.writeHasFailed) = false;
  PopupUtility::GetPopupLiteMessage()->SetText(CustomLocalization::TextOf(key), kReadingSeconds);
  quietSeconds = kSecondsBetweenToasts;
}
