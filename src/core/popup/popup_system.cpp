/*
 * Runs the popup stack. Opening builds an object from its template, makes way on the stack, pushes
 * an entry and places the tap catcher; `Reveal` then shows the popup, at once or after its delay.
 * `ClosePopup` pops the top entry, dismisses its popup and brings back the one below if that was
 * hidden. An entry leaves the stack before its popup is dismissed, because an ending popup calls
 * back into `OnPopupTerminate`, which sweeps out ended entries and places the catcher for whatever
 * is on top.
 */
#include "core/popup/popup_system.h"

#include "core/popup/background_effects.h"
#include "core/util/execute_utility.h"
#include "engine/draw/renderer.h"

namespace Popup {
namespace {

void SetInteractable(PopupBase& popup, bool interactable) {
  if (popup.canvasGroup) popup.canvasGroup->interactable = interactable;
}

/// Closes a popup, whose buttons must not answer a second tap while it fades.
void Dismiss(Ref<PopupBase> popup, bool forceDestroying) {
  if (!popup) return;
  SetInteractable(*popup, false);
  // An inactive popup, such as one still in its delay, has nothing to animate and ends at once.
  if (popup->entity.ActiveSelf()) {
    popup->Close(forceDestroying);
  } else {
    popup->TerminateInternal(forceDestroying);
  }
}

void MoveJustBehind(Entity& object, const Entity& sibling) {
  const int index = sibling.SiblingIndex();
  // Taking the object out shifts later siblings down by one. With the sibling at 5, an object at 2
  // goes to 4 and one at 7 goes to 5; both end directly before the sibling.
  object.SetSiblingIndex(object.SiblingIndex() < index ? index - 1 : index);
}

}  // namespace

// The default action for a tap beside the popup. `ShowPopup` borrows it when `exitByBackBlocker`
// is true.
PopupOpenBuilder::PopupOpenBuilder() : backBlockerEvent(kNoOwner, [] { PopupSystem::Instance().ClosePopup(); }) {}

PopupOpenBuilder& PopupOpenBuilder::SetType(PopupType value) {
  type = value;
  return *this;
}

PopupOpenBuilder& PopupOpenBuilder::SetCurrentPopupBehaviour(CurrentPopupBehaviour behaviour) {
  currentPopupBehaviour = behaviour;
  return *this;
}

PopupOpenBuilder& PopupOpenBuilder::SetBackgroundEffectEnabled(bool flag) {
  backgroundEffectEnabled = flag;
  return *this;
}

PopupOpenBuilder& PopupOpenBuilder::SetBackBlockerEvent(Action<> action) {
  backBlockerEvent = std::move(action);
  return *this;
}

PopupOpenBuilder& PopupOpenBuilder::SetDelayTime(double seconds) {
  delayTime = seconds;
  return *this;
}

Ref<PopupBase> PopupOpenBuilder::Open() const { return PopupSystem::Instance().Open(*this); }

void PopupSystem::Awake() {
  TrackedComponentSingleton::Awake();
  if (!IsRegistered() || !backBlocker) return;
  // `MoveJustBehind` works with sibling indices, so the catcher must share the popups' parent.
  if (backBlocker->entity.Parent() != rootTransform) backBlocker->entity.SetParent(rootTransform);
  backBlocker->entity.SetActive(false);
}

Ref<PopupBase> PopupSystem::ShowPopup(PopupType popupType, CurrentPopupBehaviour currentPopupBehaviour,
                                      bool exitByBackBlocker, bool enableBackgroundEffect, double delayTime) {
  return ShowPopup(popupType, currentPopupBehaviour, exitByBackBlocker ? PopupOpenBuilder().backBlockerEvent : nullptr,
                   enableBackgroundEffect, delayTime);
}

Ref<PopupBase> PopupSystem::ShowPopup(PopupType popupType, CurrentPopupBehaviour currentPopupBehaviour,
                                      Action<> backBlockerPressedEvent, bool enableBackgroundEffect, double delayTime) {
  return Open(GetOpenBuilder()
                  .SetType(popupType)
                  .SetCurrentPopupBehaviour(currentPopupBehaviour)
                  .SetBackBlockerEvent(std::move(backBlockerPressedEvent))
                  .SetBackgroundEffectEnabled(enableBackgroundEffect)
                  .SetDelayTime(delayTime));
}

Ref<PopupBase> PopupSystem::Open(const PopupOpenBuilder& builder) {
  const auto layout = popupTable.find(builder.type);
  if (layout == popupTable.end()) {
    // `None` returns nothing quietly; another type without a template is reported.
    if (builder.type != PopupType::None) Failures::Report(fmt::format("{} has no template", NameOf(builder.type)));
    return {};
  }
  Entity& object = Entity::Instantiate(
      NameOf(builder.type), [&](Entity& root) { layout->second(root.Stretch()); }, rootTransform);
  const Ref<PopupBase> popup = object.Get<PopupBase>();
  if (!popup) {
    Failures::Report(fmt::format("the template of {} has no popup component", object.name));
    object.Destroy();
    return {};
  }
  popup->type = builder.type;
  const bool isDelayed = builder.delayTime > 0;
  if (isDelayed) object.SetActive(false);

  // Listeners run before the stack changes, so `Top` still gives them the previous popup.
  ShowPopupEvent(*popup);
  // Has to come before the push, since `MakeWay` acts on whatever is on top.
  MakeWay(builder.currentPopupBehaviour);
  popupInfoStack.push_back({builder.type, popup, builder.backgroundEffectEnabled, builder.backBlockerEvent, isDelayed});
  PlaceBackBlocker();

  if (isDelayed) {
    ExecuteUtility::ExecuteAfterSeconds(this, builder.delayTime, [this, popup] { Reveal(popup); });
  } else {
    Reveal(popup);
  }
  return popup;
}

void PopupSystem::MakeWay(CurrentPopupBehaviour behaviour) {
  if (popupInfoStack.empty() || behaviour == CurrentPopupBehaviour::KeepShowing) return;
  const Ref<PopupBase> top = Top();
  if (behaviour == CurrentPopupBehaviour::Close) {
    popupInfoStack.pop_back();
  } else {
    popupInfoStack.back().isHidden = true;
  }
  // Closing asks for the popup to be destroyed, while hiding leaves it alive to be shown again.
  // Its buttons stay off until `ClosePopup` turns them on.
  Dismiss(top, behaviour == CurrentPopupBehaviour::Close);
}

void PopupSystem::Reveal(Ref<PopupBase> popup) {
  const auto entry =
      std::ranges::find(popupInfoStack, popup.Get(), [](const auto& info) { return info.instance.Get(); });
  if (!popup || entry == popupInfoStack.end()) return;  // It was closed during its delay.
  entry->isDelayed = false;
  // A later popup hid this one during its delay. With `isDelayed` now cleared, `ClosePopup` shows
  // it when it becomes the top again.
  if (entry->isHidden) return;

  // Copied before `Show`, which may change the stack and leave `entry` invalid.
  const PopupType type = entry->type;
  popup->entity.SetActive(true);
  popup->Show();
  // Showing may have opened or closed a popup, so the effect follows whatever is on top now.
  if (IsShowingPopup()) bgEffect->SetActive(popupInfoStack.back().enableBackgroundEffect);
  PlaySFXOnShowEvent(type);
}

void PopupSystem::ClosePopup() {
  const Ref<PopupBase> popup = Top();
  // While `ScaleIn` runs, a popup that uses the plain `CanClose` refuses here, and the stack stays
  // as it is.
  if (!popup || !popup->CanClose()) return;
  popupInfoStack.pop_back();
  // The old action must not outlast its entry. After the last popup the catcher stays active
  // without an action until `OnPopupTerminate` switches it off.
  backBlocker->PointerDownAction = {};
  ClosePopupEvent(*popup);
  Dismiss(popup, true);
  PlaySFXOnCloseEvent(popup->type);

  // Asked anew, as the event handlers and the closing popup may have changed the stack.
  if (const Ref<PopupBase> below = Top()) {
    PopupInfo& entry = popupInfoStack.back();
    backBlocker->PointerDownAction = entry.backBlockerPressedEvent;
    if (std::exchange(entry.isHidden, false)) {
      SetInteractable(*below, true);
      // If its delay is still running, `Reveal` shows it in time, because `isHidden` is now false.
      if (!entry.isDelayed) {
        below->entity.SetActive(true);
        below->Show();
      }
    }
  } else {
    ClearPopupEvent();
  }
  bgEffect->SetActive(IsShowingPopup() && popupInfoStack.back().enableBackgroundEffect);
}

void PopupSystem::CloseEveryPopup() {
  // A popup may open another as it closes; that one goes, too.
  while (!popupInfoStack.empty()) MakeWay(CurrentPopupBehaviour::Close);
  // The stack is empty here, so this switches the catcher off without waiting for the fades to
  // end.
  PlaceBackBlocker();
}

void PopupSystem::CloseAllPopupsImmediately() {
  CloseEveryPopup();
  if (bgEffect) bgEffect->SetActiveImmediately(false);
}

void PopupSystem::CloseAllPopups() {
  CloseEveryPopup();
  ForceBackgroundEffectActive(false);
}

Ref<PopupBase> PopupSystem::Top() const { return popupInfoStack.empty() ? nullptr : popupInfoStack.back().instance; }

bool PopupSystem::IsOpen(const PopupBase& popup) const {
  return std::ranges::any_of(popupInfoStack, [&](const PopupInfo& info) { return info.instance == &popup; });
}

std::vector<PopupType> PopupSystem::OpenTypes() const {
  std::vector<PopupType> types;
  for (const PopupInfo& info : popupInfoStack) types.push_back(info.type);
  return types;
}

void PopupSystem::ForceBackgroundEffectActive(bool flag) {
  if (bgEffect) bgEffect->SetActive(flag);
}

void PopupSystem::SetBackBlockerPressedEventOfCurrentPopup(Action<> action) {
  if (popupInfoStack.empty()) return;
  // Kept in the entry as well, so the action is put back whenever this popup becomes the top
  // again.
  popupInfoStack.back().backBlockerPressedEvent = action;
  backBlocker->PointerDownAction = std::move(action);
}

void PopupSystem::OnPopupTerminate() {
  // A popup that ended by itself, not through the stack, would otherwise block the screen for good.
  const auto hasEnded = [](const PopupInfo& info) {
    // A popup that is merely hidden meets neither test and keeps its entry.
    return !info.instance || info.instance->entity.IsBeingDestroyed();
  };
  // A popup popped beforehand, as by `ClosePopup`, erases nothing here and so leaves the
  // background effect alone.
  if (std::erase_if(popupInfoStack, hasEnded) > 0 && popupInfoStack.empty()) ForceBackgroundEffectActive(false);
  PlaceBackBlocker();
}

void PopupSystem::PlaceBackBlocker() {
  if (!backBlocker) return;
  const Ref<PopupBase> top = Top();
  backBlocker->entity.SetActive(top != nullptr);
  backBlocker->PointerDownAction = top ? popupInfoStack.back().backBlockerPressedEvent : nullptr;
  if (!top) return;
  // Moved before the catcher, which gives the order effect, catcher, popup from back to front. An
  // effect under another parent stays put, as its index counts among other siblings.
  if (bgEffect->entity.Parent() == rootTransform) MoveJustBehind(bgEffect->entity, top->entity);
  MoveJustBehind(backBlocker->entity, top->entity);
}

}  // namespace Popup
