#pragma once

#include <span>
#include <vector>

#include "board/model/board_enums.h"
#include "core/prelude.h"

struct MapDataCollectBlock;
class UIEdgeSnapPosition;
enum class SpawnStringEffectType;
namespace Match3 {
class BoosterGuideView;
class BoosterPanelView;
class GameProgressInfoView;
enum class BoosterType;
}  // namespace Match3

/// The interface around the board: goal panel, boosters, the settings button and the bonus phase's skip control.
class Match3GameUI : public Component {
 public:
  static constexpr double kBackgroundBrightness = 0.8;

  /// The one of the level scene; nothing in other scenes.
  static Ref<Match3GameUI> Instance() { return instance; }

  Match3GameUI();
  ~Match3GameUI() override;
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  void Reset(int moveCount, std::span<const MapDataCollectBlock> collectBlocks, int gid);
  void SetMoveCount(int count);
  void UpdateCollect(CollectBlockType collectBlockType, int count);
  void UpdateTextBoosterCount();

  Vec2 GetCollectObjectPosition(CollectBlockType type) const;
  /// Where the goal's icon is seen, in the board's world.
  Vec2 GetCollectObjectGameCameraPosition(CollectBlockType type) const;
  Vec2 GetBonusCoinGameCameraPosition() const;
  /// The point of the board's world that is seen at the same place as a point of the interface.
  static Vec2 ToGameCamera(Vec2 interfacePoint);

  static std::string GetCollectIconNormalBlockName(const std::string& name) { return "UI/CollectIcon/" + name; }

  /// Dims the background while a booster is aimed.
  void OnBoosterSelected();
  void OnBoosterDeselected();

  /// Flies bought moves to the move counter, where they are added.
  void ThrowPurchasedItemEffect(SpawnStringEffectType effectType, int numOfItem);
  void ThrowPurchasedItemEffectForDigging(SpawnStringEffectType effectType, int numOfItem, Vec2 startPos);
  /// Flies boosters that the player already has to their button.
  void ThrowPurchasedBoosterItemEffect(Match3::BoosterType boosterType, int numOfItem);

  void OnFestivalStart();
  void OnFestivalEnd();
  static void SkipFestival();

  void Show(bool animated) { Slide(true, animated); }
  void Hide(bool animated) { Slide(false, animated); }

  Ref<Match3::GameProgressInfoView> progressInfoView;
  Ref<Match3::BoosterPanelView> boosterPanelView;
  Ref<Match3::BoosterGuideView> boosterGuideView;
  Ref<Entity> menuBar;        ///< Holds the two buttons below and the skip control.
  Ref<Button> settingButton;  ///< Opens the jewel skins.
  Ref<Button> pauseButton;    ///< Does what the back key does.
  Ref<CanvasGroup> skipFestivalControl;
  /// What the background is multiplied by while a booster is aimed.
  Color aimingTint{0.2, 0.2, 0.2, 1};

 private:
  void Slide(bool shown, bool animated);
  void FitBesideBoard();

  static inline Ref<Match3GameUI> instance;
  std::vector<UIEdgeSnapPosition> edgeSnaps;
  Vec2 fittedScreen;
  bool isShown = true;
  bool popupShowed = false;
};
