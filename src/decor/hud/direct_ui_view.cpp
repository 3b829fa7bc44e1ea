/*
 * Slides the home scene's HUD in and out, and turns taps on some of its buttons into view events
 * or popups. Awake pairs the elements with offsets past their edges, so it has to run before the
 * first Show or Hide, which play those slides. The currency panel has a slide of its own because
 * it can stay, or come back, while the buttons are away.
 */
#include "decor/hud/direct_ui_view.h"

#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"
#include "core/popup/popup_system.h"
#include "core/text/localization_text.h"
#include "decor/hud/ui_transition_event.h"
#include "engine/draw/renderer.h"
#include "engine/ui/button.h"
#include "meta/offers/pack_rules.h"

namespace Decor {
namespace {

constexpr Vec2 kUp{0, 1.2};
constexpr Vec2 kDown{0, -1.2};
constexpr Vec2 kLeft{-1.2, 0};
constexpr Vec2 kRight{1.2, 0};

}  // namespace

void DirectUIView::Awake() {
  MakeSlides();
  BindButtons();
  ChoosePackButton();
}

void DirectUIView::MakeSlides() {
  const auto slide = [this](Vec2 offset, std::initializer_list<Entity*> elements) {
    for (Entity* element : elements) buttonSlides.emplace_back(*element, offset);
  };
  currencySlide = UIEdgeSnapPosition(*currencyPanel, kUp);
  slide(kUp, {settingButton, fanpageButton});
  slide(kDown, {playButton, roomViewButton, editItemsButton, dailyBonus, dailyQuest});
  slide(kLeft, {starterPack, weeklyPack, monthlyPack, removeAds});
  slide(kRight, {freeGemAd, piggyBank, spinButton});
}

void DirectUIView::BindButtons() {
  const auto opensView = [this](const Entity& button, UITransitionEventId id) {
    // The id is captured by value, since the handler outlives this call.
    button.GetInChildren<Button>(true)->onClick.Add(this, [id] {
      AudioManager::Play_SFX(AudioClipId::PanelIn);
      Notify(id);
    });
  };
  const auto opensPopup = [this](const Entity& button, PopupType type) {
    button.GetInChildren<Button>(true)->onClick.Add(
        this, [type] { Popup::PopupSystem::GetOpenBuilder().SetType(type).Open(); });
  };
  opensView(*roomViewButton, UITransitionEventId::ShowRoomView);
  opensView(*editItemsButton, UITransitionEventId::ShowEdit);
  opensPopup(*settingButton, PopupType::PopupSetting);
  opensPopup(*dailyBonus, PopupType::PopupDailyBonus);
}

// The two share one place.
void DirectUIView::ChoosePackButton() const {
  const bool monthly = MonthlyPackUtility::Available();
  // With neither pack available, both buttons keep the state they have. With both available, the
  // monthly one wins and the weekly one is hidden.
  if (!monthly && !WeeklyPackUtility::Available()) return;
  monthlyPack->SetActive(monthly);
  weeklyPack->SetActive(!monthly);
}

void DirectUIView::Start() {
  levelText->ApplyTextWithKey(levelText->key, std::to_string(PlayerData::current->match3Data.level));
}

void DirectUIView::Show() {
  // Lifts the block that Hide sets, and does so as the slide begins, so the buttons take taps
  // while they are still moving in.
  entity.Get<CanvasGroup>()->interactable = true;
  ShowCurrencyPanel();
  for (const UIEdgeSnapPosition& slide : buttonSlides) slide.Show(animateDuration);
  // Checked at each Show, so a purchase made since the last one takes effect. Nothing here turns
  // the button on again.
  if (PlayerData::current->noAds) removeAds->SetActive(false);
}

void DirectUIView::ShowCurrencyPanel() { currencySlide.Show(animateDuration); }

void DirectUIView::Hide(bool withCurrencyPanel) {
  // A button on its way out must not open a second view over the first.
  entity.Get<CanvasGroup>()->interactable = false;
  if (withCurrencyPanel) currencySlide.Hide(animateDuration);
  for (const UIEdgeSnapPosition& slide : buttonSlides) slide.Hide(animateDuration);
}

}  // namespace Decor
