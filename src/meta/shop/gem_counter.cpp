/*
 * Shows the gem balance and counts it up in time with a stream of particles. The number on show is
 * kept apart from the balance in the record, so a count can start from whatever is visible.
 */
#include "meta/shop/gem_counter.h"

#include "core/audio/audio_manager.h"
#include "core/base/global_events.h"
#include "core/player/player_data.h"
#include "core/util/utils.h"
#include "engine/ui/text.h"
#include "meta/rewards/collect_particles.h"

namespace {

constexpr double kClinkInterval = 0.15;

}

void GemCounter::Awake() {
  edge = UIEdgeSnapPosition(entity, {0, 1.2});
  ShowBalance();
  GlobalEvents().RegisterEvent(GlobalEventId::GemChange, this, [this](const std::any&) {
    // A running count isn't interrupted; its end reads the balance afresh.
    if (!IsCounting()) ShowBalance();
  });
}

void GemCounter::ShowBalance() { ShowCount(PlayerData::current->gemCount); }

void GemCounter::ShowCount(int gems) {
  shown = gems;
  gemCountText->SetText(Utils::GetCurrencyNumberString(gems));
}

void GemCounter::CountUp(const Gain& gain, Action<> counted) {
  const int balance = PlayerData::current->gemCount;
  // A new gain replaces a running count and goes on from the number then on show.
  count.Kill();
  clinking.Stop();
  // The delay is one particle's travel time and the length is the emission time, so the number
  // rises while particles land.
  count = tween::Value(*this, shown, balance, collectParticles->GetDuration(),
                       [this](double gems) { ShowCount(static_cast<int>(gems)); })
              .SetDelay(collectParticles->GetParticleMoveDuration())
              .OnStart(this, [this, times = gain.clinks] { clinking = StartRoutine(Clink(times)); })
              .OnComplete(this, [this, counted] {
                clinking.Stop();
                ShowBalance();
                counted();
              });
  collectParticles->PlayFrom(gain.source, gain.spawnRate);
  GlobalEvents().NotifyEvent(GlobalEventId::GemChange, balance);
}

Routine GemCounter::Clink(int times) {
  // Ten clinks span 1.35 seconds, so a shorter count cuts them off when it completes.
  for (int i = 0; i < times; ++i) {
    AudioManager::Play_SFX(AudioClipId::AddCoin);
    co_await Seconds(kClinkInterval);
  }
}

Tween GemCounter::SlideIn(double seconds) const {
  edge.SetPositionVisibility(false);
  return edge.Show(seconds).SetEase(Ease::OutBack);
}
