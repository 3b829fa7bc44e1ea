/*
 * Runs the prize wheel from the offer of a spin to its reward. No prize is drawn beforehand: Spin
 * picks random speeds, and the angle at which the wheel rests decides. Each movement goes through
 * TurnWheelBy, which keeps the marked parts upright and flicks the needle at a sector's edge.
 */
#include "meta/daily/popup_spin.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/ui/countdown_label.h"
#include "engine/ui/button.h"
#include "meta/daily/daily_rules.h"
#include "meta/rewards/popup_reward.h"

namespace {

constexpr double kNeedleFlick = -16;  ///< Degrees, when a sector's edge passes.
/// Degrees: a wheel that stops nearer a sector's edge creeps on, so that the needle clearly points at one prize.
constexpr double kClearOfEdge = 7;
constexpr double kCreepSeconds = 0.45;

/// How far the wheel still turns from an angle to rest clearly inside a sector: to the sector's own clear band when
/// it has just passed an edge, to the next sector's when it is about to reach one.
double CreepFrom(double wheelDegrees) {
  const double intoSector =
      wheelDegrees - SpinUtility::kSectorDegrees * std::floor(wheelDegrees / SpinUtility::kSectorDegrees);
  // Sectors are 45 degrees wide. A wheel 3 degrees in creeps 4 more, one 43 degrees in creeps 9 to
  // reach 7 in the next, and one between 7 and 38 stays.
  if (intoSector < kClearOfEdge) return kClearOfEdge - intoSector;
  if (intoSector > SpinUtility::kSectorDegrees - kClearOfEdge)
    return SpinUtility::kSectorDegrees - intoSector + kClearOfEdge;
  return 0;
}

int SectorsTurned(const Entity& wheel) { return static_cast<int>(wheel.LocalRotation() / SpinUtility::kSectorDegrees); }

}  // namespace

void PopupSpin::Show() {
  for (const Ref<Entity>& part : uprightParts) part->SetRotation(0);
  UpdateSpinAvailable();
  spinAdsButton->entity.SetActive(SpinUtility::GetRemainingFreeSpinAdsDuration() <= 0);
  ScaleIn();
}

void PopupSpin::UpdateSpinAvailable() {
  const bool available = SpinUtility::Available();
  availablePopup->SetActive(available);
  cooldownPopup->SetActive(!available);
  if (!available) cooldownTimeText->Run(SecondsToLocalMidnight(), {this, [this] { CloseInternal(); }});
}

void PopupSpin::ButtonSpinAds() {
  WatchAd({"more_spin", "watch_ads", "more_spin", "rewarded_more_spin"}, [this] {
    SpinUtility::StartAdCooldown();
    // Must precede UpdateSpinAvailable, which reads the record to choose the page.
    SpinUtility::GrantSpin();
    UpdateSpinAvailable();
  });
}

void PopupSpin::ButtonSpinGem() {
  if (IsBusy()) return;
  // Gems are spent only when no spin is waiting, so a granted spin is not paid for twice.
  if (!SpinUtility::Available()) {
    if (!SpendGems(spinGemCost, Popup::CurrentPopupBehaviour::Close, PopupType::PopupGemStore)) return;
    SpinUtility::GrantSpin();
  }
  UpdateSpinAvailable();
}

void PopupSpin::StartSpin() {
  if (!IsBusy()) StartRoutine(Spin());
}

Routine PopupSpin::Spin() {
  spinning = true;
  spinBtn->SetInteractable(false);
  // Speeds are in degrees per second. The wheel reaches its top speed within about a quarter of a
  // second, then takes roughly 8 to 13 seconds to stop.
  const double maxSpeed = Random::Range(840.0, 1000.0);
  const double accelUp = Random::Range(4000.0, 4600.0);
  const double accelDown = Random::Range(75.0, 100.0);
  double speed = 0;
  for (; speed < maxSpeed; speed += accelUp * Time::Delta()) {
    TurnWheel(speed);
    co_await NextFrame();
  }
  for (; speed > 0; speed -= accelDown * Time::Delta()) {
    TurnWheel(speed);
    co_await NextFrame();
  }
  const double creep = CreepFrom(spinCircle->LocalRotation());
  // Eases out: halfway through the time, three quarters of the creep is done. Each frame turns
  // only the difference, and the last sets `done` to `creep` exactly, so rounding cannot keep the
  // loop going. A creep of 0 skips it.
  for (double done = 0, t = 0; done < creep;) {
    t = std::min(1.0, t + Time::Delta() / kCreepSeconds);
    const double next = creep * (1 - (1 - t) * (1 - t));
    TurnWheelBy(next - done);
    done = t < 1 ? next : creep;
    co_await NextFrame();
  }
  spinning = false;
  // The spin is used up only after the wheel rests, so a routine that is stopped earlier leaves it
  // available.
  SpinUtility::UseSpin();
  AudioManager::Play_SFX(AudioClipId::DailyBonus);
  PopupReward::Grant({SpinUtility::PrizeAt(spinCircle->LocalRotation())}, {});
}

void PopupSpin::TurnWheel(double degreesPerSecond) { TurnWheelBy(degreesPerSecond * Time::Delta()); }

void PopupSpin::TurnWheelBy(double degrees) {
  const int before = SectorsTurned(*spinCircle);
  spinCircle->SetLocalRotation(spinCircle->LocalRotation() + degrees);
  for (const Ref<Entity>& part : uprightParts) part->SetRotation(0);
  if (SectorsTurned(*spinCircle) == before) return;
  // At 900 degrees per second an edge passes every 0.05 seconds, well within the 0.2 of a flick,
  // so the running tween has to go before the next starts.
  tween::Kill(*needle);
  tween::Rotate(needle->SetLocalRotation(kNeedleFlick), 0, 0.2);
}
