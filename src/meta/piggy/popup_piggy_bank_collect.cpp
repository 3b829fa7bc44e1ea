#include "meta/piggy/popup_piggy_bank_collect.h"

#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"
#include "core/util/bezier_flight.h"
#include "core/util/utils.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "meta/piggy/piggy_bank_utility.h"

using PopupAnimationUtility::AnimadeAlpha;

namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kFlightSeconds = 0.5;
constexpr double kLaunchInterval = 0.2;
constexpr double kLaunchSeconds = kLaunchInterval * (PopupPiggyBankCollect::kGemCount - 1);
constexpr double kGemLightness = 480;  ///< Turns a bounce's force into canvas units.
constexpr Vec2 kGravity{0, -1500};

}  // namespace

void PopupPiggyBankCollect::Start() {
  const PiggyBankData& bank = PlayerData::current->piggyBankData;
  bonusCount = PiggyBankUtility::GetBonusRange(bank.level).GetRandom();
  beforeStashGemCount = bank.gemCount;
  PiggyBankUtility::OnStash(bonusCount);
  afterStashGemCount = bank.gemCount;
  bonusText->SetText(Utils::GetCurrencyNumberString(bonusCount));
  gemText->SetText(Utils::GetCurrencyNumberString(beforeStashGemCount));
}

void PopupPiggyBankCollect::Show() {
  canClose = false;
  AnimadeAlpha(*canvasGroup, Ease::InOutQuad, 0, 1, kFadeSeconds);
  StartRoutine(Collect());
}

void PopupPiggyBankCollect::Close(bool forceDestroying) {
  AnimadeAlpha(*canvasGroup, Ease::InOutQuad, 1, 0, kFadeSeconds).OnComplete(this, [this, forceDestroying] {
    TerminateInternal(forceDestroying);
    PostAnimateHideEvent();
  });
}

Routine PopupPiggyBankCollect::Collect() {
  co_await Seconds(kFadeSeconds);
  isFull = beforeStashGemCount == afterStashGemCount;
  tween::Value(*this, 0, bonusCount, 0.5,
               [this](double added) { ShowCount(beforeStashGemCount + static_cast<int>(added)); })
      .SetEase(Ease::Linear)
      .SetDelay(kFlightSeconds);
  tween::Value(*this, bonusCount, 0, kLaunchSeconds, [this](double left) {
    bonusText->SetText(Utils::GetCurrencyNumberString(static_cast<int>(left)));
  }).SetEase(Ease::Linear);

  for (const Ref<Entity>& gem : collectGemTransforms) {
    if (gem != collectGemTransforms.front()) co_await Seconds(kLaunchInterval);
    Launch(gem);
  }
  bonusText->entity.Parent()->SetActive(false);
  co_await Seconds(kFlightSeconds + kLaunchSeconds + 0.25);
  canClose = true;
  CloseInternal();
}

void PopupPiggyBankCollect::ShowCount(int gems) {
  if (gems > afterStashGemCount) isFull = true;
  gemText->SetText(Utils::GetCurrencyNumberString(std::min(gems, afterStashGemCount)));
}

void PopupPiggyBankCollect::Launch(Ref<Entity> gem) {
  gem->SetActive(true);
  const BezierFlight path{sourceTransform->LocalPosition(), controlTransform->LocalPosition(),
                          targetTransform->LocalPosition()};
  path.FlyLocally(*gem, kFlightSeconds).OnComplete(this, [this, gem] { Land(*gem); });
}

void PopupPiggyBankCollect::Land(Entity& gem) {
  AudioManager::Play_SFX(AudioClipId::AddCoin);
  PopupAnimationUtility::AnimateScale(pigImage->entity, Ease::OutQuad, 1.06, 1, kLaunchInterval);
  if (!isFull) {
    gem.SetActive(false);
    return;
  }
  Generator& random = Random::Cosmetic();
  const Vec2 direction = Direction(random.Range(0.0, 180.0));
  auto& body = gem.Add<FreeBody>();
  body.gravity = kGravity;
  body.AddForce(direction * random.Range(40.0, 70.0) * kGemLightness);
  body.angularVelocity = random.Range(400.0, 1000.0);
}
