#include "meta/quests/popup_quest.h"

#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"
#include "core/text/custom_localization.h"
#include "core/ui/countdown_label.h"
#include "core/util/utils.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/daily/daily_rules.h"
#include "meta/quests/quest_chests.h"
#include "meta/quests/quest_pool.h"
#include "meta/quests/quest_utility.h"
#include "meta/shop/gem_counter.h"

namespace {

const std::vector<std::shared_ptr<Quest>>& Quests() { return PlayerData::current->questData.allQuest; }

}  // namespace

void QuestUIView::SetupWithQuest(const Quest& quest) {
  const QuestConfig& config = quest.GetConfig();
  const int done = std::min(quest.currentCount, config.targetCount);
  picture->sprite = config.picture;
  CustomLocalization::Show(*descriptionText, QuestUtility::GetQuestDescription(quest));
  rewardText->SetText(Utils::GetCurrencyNumberString("x", config.rewardGemCount));
  progressText->SetText(
      fmt::format("{}/{}", Utils::GetCurrencyNumberString(done), Utils::GetCurrencyNumberString(config.targetCount)));
  progressBar->fillAmount = static_cast<double>(done) / config.targetCount;
  claimButton->entity.SetActive(quest.IsClaimable());
  changeButton->entity.SetActive(!quest.IsCompleted() && !quest.Claimed());
  tick->SetActive(quest.Claimed());
}

bool PopupQuest::IsBusy() const { return TradePopup::IsBusy() || currentGem->IsCounting(); }

void PopupQuest::Show() {
  UpdateAllQuestViews();
  timeText->Run(SecondsToLocalMidnight(), {this, [this] { CloseInternal(); }});
  currentGem->SlideIn(0.25);
  ScaleIn();
}

void PopupQuest::Close(bool forceDestroying) {
  PreAnimateHideEvent();
  TerminateInternal(forceDestroying);
}

void PopupQuest::UpdateAllQuestViews() {
  for (std::size_t i = 0; i < questViews.size(); ++i) {
    questViews[i]->entity.SetActive(i < Quests().size());
    if (i < Quests().size()) questViews[i]->SetupWithQuest(*Quests()[i]);
  }
  progressImage->fillAmount = static_cast<double>(QuestUtility::CompletedCount()) / QuestPool::kQuestsPerDay;
  for (std::size_t i = 0; i < chests.size(); ++i) {
    chests[i].button->entity.SetActive(!QuestChests::IsOpened(i));
    chests[i].opened->SetActive(QuestChests::IsOpened(i));
    chests[i].glow->SetActive(QuestChests::CanOpen(i));
    chests[i].wiggle->SetEnabled(QuestChests::CanOpen(i));
  }
}

void PopupQuest::OnClaim(std::size_t index) {
  Quest& quest = *Quests().at(index);
  if (IsBusy() || !quest.IsClaimable()) return;
  const int reward = quest.GetConfig().rewardGemCount;
  AudioManager::Play_SFX(AudioClipId::Purchased);
  quest.Claim();
  PlayerData::current->AddGem(reward);
  UpdateAllQuestViews();
  currentGem->CountUp(
      {.source = questViews.at(index)->gemIcon->Position(), .spawnRate = 3.0 * reward, .clinks = reward});
}

void PopupQuest::OnRefresh(std::size_t index) {
  WatchAd({"refresh_quest", "Rewarded_video_status", "refresh_quest", "rewarded_refresh_quest"}, [this, index] {
    QuestUtility::SwapQuest(index);
    UpdateAllQuestViews();
  });
}

void PopupQuest::UnboxProgress(std::size_t chest) {
  if (!IsBusy()) QuestChests::Unbox(chest);
}
