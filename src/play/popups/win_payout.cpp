/*
 * Animates one currency on its way from earned to balance. SetCounts gives both starting numbers,
 * RaiseBonus may raise the earned one, and Pay launches the pieces and runs the labels to their
 * final values. Pay moves only the labels: currentCount and bonusCount keep their amounts.
 */
#include "play/popups/win_payout.h"

#include "core/audio/audio_manager.h"
#include "core/popup/popup_base.h"
#include "core/ui/ui_edge_snap_position.h"
#include "core/util/bezier_flight.h"
#include "core/util/utils.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/text.h"

namespace {

constexpr double kEnterSeconds = 0.5;

Tween Count(Text& label, int from, int to, double seconds) {
  const auto show = [&label](double value) { label.SetText(Utils::GetCurrencyNumberString(value)); };
  return tween::Value(label, from, to, seconds, show).SetEase(Ease::Linear);
}

}  // namespace

void WinPayout::SetCounts(int balanceBefore, int earned) {
  currentCount = balanceBefore;
  bonusCount = earned;
  balanceText->SetText(Utils::GetCurrencyNumberString(currentCount));
  bonusText->SetText(Utils::GetCurrencyNumberString(bonusCount));
}

Tween WinPayout::RaiseBonus(int newBonus, double seconds) {
  // The new bonus is stored at once and the old one becomes the start of the count, so when 45
  // rises to 67, Bonus() already answers 67 while the label is still climbing.
  return Count(*bonusText, std::exchange(bonusCount, newBonus), newBonus, seconds);
}

void WinPayout::Enter(double delay) {
  const UIEdgeSnapPosition snap(*balancePanel, {0, 1.2});
  snap.SetPositionVisibility(false);
  snap.Show(kEnterSeconds);
  PopupAnimationUtility::AnimadeAlpha(*bonusGroup, Ease::OutQuad, 0, 1, kEnterSeconds, delay);
  PopupAnimationUtility::AnimateScale(bonusGroup->entity, Ease::OutBack, 0.35, 1, kEnterSeconds, delay);
}

void WinPayout::Pay(int pieces) {
  // The time from the first launch to the last: five pieces have four gaps, so 0.8 seconds. A
  // single piece makes it 0.
  const double seconds = kFlyingInterval * (pieces - 1);
  Count(*bonusText, bonusCount, 0, seconds).OnComplete(this, [this] { tween::Fade(*bonusGroup, 0, 0.3); });
  // Delayed by one flight, so the balance starts to rise as the first piece lands and is full as
  // the last one does. The sum saturates instead of overflowing.
  Count(*balanceText, currentCount, Utils::SaturatingAdd(currentCount, bonusCount), seconds).SetDelay(kFlyingTime);
  for (int piece = 0; piece < pieces; ++piece) tween::Delay(*this, kFlyingInterval * piece, [this] { Launch(); });
}

void WinPayout::Launch() {
  Entity& piece = Entity::Instantiate("flying", flyingSample, &entity);
  const Vec2 from = source->Position();
  const Vec2 to = target->Position();
  const auto arrive = [this, piece = Ref<Entity>(piece)] {
    // Only the picture is hidden on arrival; the trail is stopped but not hidden with it.
    piece->Child(0).SetActive(false);
    piece->Child(1).Get<ParticleSystem>()->Stop();
    AudioManager::Play_SFX(arrivalSound);
    PopupAnimationUtility::AnimateScale(*target, Ease::OutQuad, 1.3, 1, kFlyingInterval);
  };
  // The middle point takes its x from the target and its y from the source: from (0, 0) to (300,
  // 500) it is (300, 0), so a piece leaves sideways and arrives vertically.
  BezierFlight{from, {to.x, from.y}, to}.Fly(piece, kFlyingTime).SetEase(Ease::InOutSine).OnComplete(this, arrive);
}
