#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/base/singleton.h"
#include "core/popup/popup_base.h"

namespace Popup {

class BlockingImage;
class PopupBackgroundEffect;

/// What becomes of the popup on top when another opens.
enum class CurrentPopupBehaviour {
  KeepShowing,
  HideTemporary,  ///< It shows again when the new one closes.
  Close,
};

/// Describes one opening: `PopupSystem::GetOpenBuilder().SetType(PopupType::PopupSpin).Open<PopupSpin>()`.
class PopupOpenBuilder {
 public:
  PopupOpenBuilder();

  PopupOpenBuilder& SetType(PopupType value);
  PopupOpenBuilder& SetCurrentPopupBehaviour(CurrentPopupBehaviour behaviour);
  PopupOpenBuilder& SetBackgroundEffectEnabled(bool flag);
  /// What a tap beside the popup does, in place of closing it; nothing for an empty action.
  PopupOpenBuilder& SetBackBlockerEvent(Action<> action);
  PopupOpenBuilder& SetDelayTime(double seconds);

  /// Nothing when the type has no template.
  Ref<PopupBase> Open() const;
  /// Nothing, too, when the popup that was opened is not a `T`.
  template <class T>
  Ref<T> Open() const {
    return Open().template As<T>();
  }

  PopupType type = PopupType::None;
  CurrentPopupBehaviour currentPopupBehaviour = CurrentPopupBehaviour::Close;
  bool backgroundEffectEnabled = true;
  Action<> backBlockerEvent;
  double delayTime = 0;
};

/// Opens popups by type and keeps them on a stack, with a tap catcher and a background effect behind the top one.
///
/// A popup's object is named after its type and fills the canvas. Its creation hook has run when it is returned, its
/// start hook has not. Once a popup is closed or hidden, its buttons no longer answer.
class PopupSystem : public TrackedComponentSingleton<PopupSystem> {
 public:
  static PopupOpenBuilder GetOpenBuilder() { return {}; }
  Ref<PopupBase> Open(const PopupOpenBuilder& builder);
  Ref<PopupBase> ShowPopup(PopupType popupType,
                           CurrentPopupBehaviour currentPopupBehaviour = CurrentPopupBehaviour::Close,
                           bool exitByBackBlocker = true, bool enableBackgroundEffect = true, double delayTime = 0);
  Ref<PopupBase> ShowPopup(PopupType popupType, CurrentPopupBehaviour currentPopupBehaviour,
                           Action<> backBlockerPressedEvent, bool enableBackgroundEffect = true, double delayTime = 0);

  /// Closes the top popup, if it can be closed now.
  void ClosePopup();
  /// Leaves the stack as it is.
  static void ClosePopup(PopupBase& popup, bool forceDestroying) { popup.Close(forceDestroying); }
  /// These two raise no events. The second lets the background effect fade.
  void CloseAllPopupsImmediately();
  void CloseAllPopups();

  /// A delayed popup counts from the moment it was opened.
  bool IsShowingPopup() const { return !popupInfoStack.empty(); }
  Ref<PopupBase> Top() const;
  bool IsOpen(const PopupBase& popup) const;
  /// From the bottom up.
  std::vector<PopupType> OpenTypes() const;

  void ForceBackgroundEffectActive(bool flag);
  void SetBackBlockerPressedEventOfCurrentPopup(Action<> action);
  void OnPopupTerminate();

  void Awake() override;

  Ref<Camera> popupCamera;
  Ref<PopupBackgroundEffect> bgEffect;
  Ref<BlockingImage> backBlocker;
  Ref<Entity> rootTransform;   ///< The popups' parent.
  Ref<Entity> addOnTransform;  ///< In front of the popups; its first child holds the toast.
  std::map<PopupType, Template> popupTable;

  Event<PopupBase&> ShowPopupEvent;  ///< At once, also for a delayed popup.
  Event<PopupBase&> ClosePopupEvent;
  Event<> ClearPopupEvent;  ///< `ClosePopup` has emptied the stack.
  Event<PopupType> PlaySFXOnShowEvent;
  Event<PopupType> PlaySFXOnCloseEvent;

 private:
  struct PopupInfo {
    PopupType type = PopupType::None;
    Ref<PopupBase> instance;
    bool enableBackgroundEffect = true;
    Action<> backBlockerPressedEvent;
    bool isDelayed = false;
    bool isHidden = false;
  };

  void MakeWay(CurrentPopupBehaviour behaviour);
  void Reveal(Ref<PopupBase> popup);
  void CloseEveryPopup();
  void PlaceBackBlocker();

  std::vector<PopupInfo> popupInfoStack;
};

}  // namespace Popup
