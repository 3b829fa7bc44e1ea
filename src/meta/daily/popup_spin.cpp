#include "meta/daily/popup_spin.h"

#include "core/audio/audio_manager.h"
#include "core/ui/countdown_label.h"
#include "engine/ui/button.h"
#include "meta/daily/daily_rules.h"
#include "meta/rewards/popup_reward.h"

namespace {

constexpr double kNeedleFlick = -16;  ///< Degrees, when a sector's edge passes.

int SectorsTurned(const Entity& wheel) { return static_cast<int>(wheel.LocalRotation() / SpinUtility::kSectorDegrees); }

}  // namespace

void PopupSpin::Show() {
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
    SpinUtility::GrantSpin();
    UpdateSpinAvailable();
  });
}

void PopupSpin::ButtonSpinGem() {
  if (IsBusy()) return;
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
  spinning = false;
  SpinUtility::UseSpin();
  AudioManager::Play_SFX(AudioClipId::DailyBonus);
  PopupReward::Grant({SpinUtility::PrizeAt(spinCircle->LocalRotation())}, {});
}

void PopupSpin::TurnWheel(double degreesPerSecond) {
  const int before = SectorsTurned(*spinCircle);
  spinCircle->SetLocalRotation(spinCircle->LocalRotation() + degreesPerSecond * Time::Delta());
  if (SectorsTurned(*spinCircle) == before) return;
  tween::Kill(*needle);
  tween::Rotate(needle->SetLocalRotation(kNeedleFlick), 0, 0.2);
}
