#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "board/model/board_enums.h"
#include "core/prelude.h"
#include "engine/draw/sprite.h"
#include "play/goals/goal_counts.h"
#include "play/match/solution.h"

class CameraTargetDelegate;
class MapData;
class MapDataMovingSlot;
class MapDataRotationSlot;
class SweetFestival;
enum class SpawnStringEffectType;
namespace Match3 {
class TutorialController;
}

enum class VSTurn { Player, CPU };

enum class GameFailResultReason {
  None,
  Clear,
  UserManualQuitButton,
  ScoreNoStar,
  MissionFailed,
  NoMoreMoveCount,
  ShuffleLimit,
  NotMoveBlock,
  Other,
};

/// The level controller. Everything that acts on the board raises one of its busy counters while it works and asks
/// its predicates before it begins. Each section below names the file that holds its operations.
class GameMain : public Component {
 public:
  using Solution = ::Solution;
  using Move = ::Move;

  static inline Ref<GameMain> main;
  /// A level has been started during this run.
  static inline bool& played = RunStatic(false);
  /// The coming level starts with three more moves, won by watching an ad.
  static inline bool& rewardMove3ByADStart = RunStatic(false);
  /// The moving regions only pulse in the first pass, where they would otherwise move.
  static inline bool& onFirstAction = RunStatic(false);

  static constexpr double BlockDropDelayTime = 0.15;
  static constexpr double throwFlyingTime = 0.5;
  static constexpr double CrowMovingTime = 0.583;
  static constexpr double waitingTimeMovingBoardByOne = 0.4;
  static constexpr double MoveRailAnimationDuration = 0.4;
  static constexpr double RoationBoardAnimationDuration = 0.5;
  static constexpr double showTextEffectBaseDelayTime = 0.9;

  void Awake() override;
  void OnDestroy() override;
  void HashState(Hasher& hasher) const override;

  // --- Set by the scene ---

  Ref<Camera> UIGameCamera;
  Ref<Camera> GameEffectCamera;
  Ref<RawImage> bgRenderer;
  Ref<CameraTargetDelegate> gameCameraTargetDelegate;
  Ref<Match3::TutorialController> tutorialController;
  Sprite SpriteFilledMilk;
  Template TemplateTutorialOutlineEffect;
  Template TemplateTutorialGuideCursor;  ///< May be empty.
  Template bonusCoinTemplate;            ///< Builds an object with a `ThrownBonusCoin`.

  // --- Busy counters and turns (game_main.cpp). `BusyHold` keeps a counter raised across waits. ---

  int animate = 0;   ///< Swaps, banners and the board's own motions.
  int matching = 0;  ///< Pieces that are going off.
  int gravity = 0;   ///< Pieces that are falling.
  int rolling = 0;
  int fillingMilkEffectCount = 0;
  int throwingMoveEffectCount = 0;
  int throwingCollectItemCount = 0;
  int SpewingCandyFactoryCount = 0;

  bool CanIAnimate() const { return gravity == 0 && matching == 0 && rolling == 0; }
  bool CanIMatch() const { return animate == 0 && gravity == 0 && rolling == 0; }
  bool CanINextTurn() const { return isTurnResultEnd && animate == 0 && CanIAnimate(); }
  bool CanIShuffle() const { return CanINextTurn() && CanMoveBoard() && !isLockDrop && !isJustGenerateChip; }
  bool CanIGravity() const { return (animate == 0 || gravity >= 1) && !isLockDrop; }
  /// The board is idle.
  bool CanIWait() const { return animate == 0 && CanIAnimate() && CanMoveBoard() && throwingMoveEffectCount == 0; }
  bool CanMoveBoard() const { return fillingMilkEffectCount == 0; }
  bool CanISpewCandyFactory() const { return SpewingCandyFactoryCount == 0; }
  bool IsCompletedThrowCollectItem() const { return throwingCollectItemCount == 0; }
  /// Ends once `CanIWait` has held for longer than `seconds`.
  Routine WaitForIdle(double seconds = 0.1);

  bool isPlaying = false;  ///< The level accepts play. Cleared while a booster, shuffle or board motion works.
  bool isBonusTime = false;
  bool isGameResult = false;
  bool isTurnResultEnd = true;  ///< The last turn has settled, the board's own moves included.
  bool isLockDrop = false;
  bool isJustGenerateChip = false;
  bool canSwap = false;
  bool PauseControl = false;
  bool isTutorial = false;
  bool firstChipGeneration = true;
  bool IsMovingNextMap = false;
  VSTurn currentTurn = VSTurn::Player;

  /// Rises with everything that happens on the board, so that a reader can act once for each happening.
  int eventCount = 0;
  int tapCount = 0;  ///< How many of those events were only taps on a piece.
  int lastMovementId = 0;
  int ComboCount = 0;

  /// Clears the level's state before its first board is built.
  static void Reset();
  static void ResetBoard();
  void EventCounter() { ++eventCount; }
  int GetMovementID() { return ++lastMovementId; }

  int MoveCount() const { return moveCount; }
  void SetMoveCount(int value);
  void IncreaseMoveCount(int count) { SetMoveCount(moveCount + count); }
  int Score() const { return score; }
  void SetScore(int value);

  void TurnStart();
  /// Ends a move that counts.
  void TurnEnd();
  void TurnEndAfterUsingBooster();
  /// Shows a banner, which holds the board still.
  Routine ShowTextEffect(SpawnStringEffectType effectTextType);

  // --- Matches (match/match_resolver.cpp) ---

  std::vector<Solution> FindSolutions() const;
  Routine FindingSolutionsRoutine();
  void MatchSolution(const Solution& solution);
  void IncCombo();

  // --- Possible moves and hints (match/move_search.cpp, match/hints.cpp) ---

  std::optional<Move> bestMove;
  void SetBestMovesNull() { bestMove.reset(); }

  std::vector<Move> FindMoves();
  /// Exchanges the two pieces without moving them on screen; a second call undoes it.
  static void AnalizSwap(const Move& move);
  bool IsCanMixMoves() const;
  bool IsExistCandyChipOrRainbowChip() const;
  Routine ShowingHintRoutine();
  void ShowHint();
  void ShowHintLookAtMeEffect(int x, int y) const;

  // --- Shuffles (match/shuffle.cpp) ---

  int shuffleOrder = 0;  ///< The `eventCount` for which the board was last checked for moves.
  int shuffleOccurredCount = 0;

  /// Shuffles a board that has no move, or any board with `force`.
  Routine Shuffle(bool force);
  Routine ShuffleBooster();

  // --- Goals (goals/goal_accounting.cpp). A unit is claimed when its item takes off and counted when it lands. ---

  GoalCounts countOfEachTargetCount;          ///< Units still to land.
  GoalCounts countOfEachTargetCountPreValue;  ///< Units not yet claimed.
  bool isCollectMode = false;
  int targetBringDownCount = 0;
  int targetBringDownRemainCount = 0;
  int createdBringDownCount = 0;
  bool canMakeOreoCracker = false;
  int curOreoMilkHeight = -1;
  int targetOreoMilkHeight = 0;

  bool IdNeedCollected(int id) const;
  void PrevThrowCollectItem(CollectBlockType collectBlockType);
  void DecreaseCollect(CollectBlockType collectBlockType, bool countPrevValue);
  /// Flies an object to its goal icon and counts it. It then goes back to its pool, or is destroyed if it has none.
  void ThrowCollectItem(Entity& objThrowItem, CollectBlockType collectBlockType, double startDelay = 0);
  void DecreaseCollectCandy(Vec2 startPos, int id, double delayTime);
  void DecreaseCollectMakeSpecialBlock(CollectBlockType collectBlockType, Vec2 startPos, int id);
  static double CalculateThrowingTime(Vec2 startPos, Vec2 targetPos);
  /// Every unit has been claimed (`isPreValueCheck`) or has landed.
  bool IsGameSuccess(bool isPreValueCheck) const;

  // --- Goal modes (goals/goal_modes.cpp, goals/road_fill.cpp) ---

  bool isConnectedFerrow = false;      ///< The road reaches the exit and nobody is left to rescue.
  bool isConnectedOnlyFerrow = false;  ///< The road reaches the exit.
  double movingSlotTime = 1;
  Ease movingSlotEase = Ease::Linear;

  static void ActiveNumberChocolate(int inOrder);
  /// Whether the board should scroll one more line. Also sets the speed of that scroll.
  bool CheckDiggingCondition();
  /// Rescues the figure under the cell when nothing covers it any more.
  void CheckRescueGingerMan(int x, int y);
  Routine FerrowRoutine();

  // --- The board's own moves (in board/) ---

  bool isFirstBoardSetting = false;
  bool canMakeChocolateJail = false;
  bool isMagicHammerUsing = false;  ///< From the hammer's selection to its end, when its hit stuns nothing.
  int boardHolds = 0;               ///< How many `BoardHold`s there are.
  bool canBombCandyFactory = false;
  bool completeBombCandyFactory = true;
  int ObsPauseTurnCount = 0;
  int magicalCrowHitCount = 0;
  int chameleonColorChanged = 0;
  double waitingTimeOfMoveBoard = 0.2;

  struct FromToCoordinate {
    int FromX, FromY, ToX, ToY;
  };
  /// The region's next move, the cells at its front first, so that none lands on one that has yet to leave.
  static std::vector<FromToCoordinate> GetMovingPathEachSlot(const MapDataMovingSlot& movingSlot);

  Routine firstDyanmicBoard(double delayTime);
  Routine waitDynamicBoard(bool firstMove, double delayTime);
  Routine waitDynamicBoardCommon(bool moveBoardForce);
  Routine DoMoveRailBoard();
  Routine DoMoveBoard(bool firstMove);
  Routine DoRotationBoard(bool firstMove);
  Routine DoRotationBoardEachBoard(std::shared_ptr<MapDataRotationSlot> rotationSlot, bool firstMove);
  static Routine DoScaleMovingBoard(const MapDataMovingSlot& movingSlot);
  static Routine DoScaleRotationBoard(const MapDataRotationSlot& rotationSlot);
  Routine DoMoveCrow();
  Routine DoShotPastryBag();
  Routine DoBreedingSlime();
  Routine DoBombCandyFactory();

  // --- Level start and main loop (flow/level_start.cpp, flow/main_loop.cpp) ---

  std::array<int, 3> headstartBooster{};  ///< Chosen for this level, by `Match3::HeadStartBoosterType`.
  bool doingStartCameraTween = false;

  void StartProto(int level);
  void StartProto(std::shared_ptr<MapData> mapData);
  void StartSession(GoalTarget sessionType);
  void OnMessageStartCompleted();
  void ProcessAfterOnMessageStartCompleted();
  Routine PlaceHeadStartBooster();
  void SkipTutorial();
  Routine GamePlaySession();
  static void PlayGameBGM();

  // --- Results (flow/level_results.cpp) ---

  bool waitContinue = false;  ///< The out-of-moves popup is open.
  bool outOfGame = false;     ///< A won level has reached its result popups.
  GameFailResultReason failReason = GameFailResultReason::None;
  int remainMoveCount = 0;  ///< Moves left when the bonus phase began.
  int currentBonusCoin = 0;
  Ref<SweetFestival> festival;

  /// The board takes no more moves, and the level gets no further result.
  void EndPlay();
  void ResultGameWin();
  void DoStartSweetFestival();
  void SkipFestival();
  void AddBonusCoin(int add);
  void PopupOpenWin();
  void OpenClearPopup();
  void ShowPopupPiggyBank();
  void ShowPopupWin();

  void ResultGameLose(GameFailResultReason reason);
  void PopupFiveMoveMore(GameFailResultReason reason);
  void DoGameContinue();
  static void CancelBooster();

  void ForceQuitProgress();
  void ProcessGameQuit();
  void OnEventExitYes();
  void OnEventGameRetry();
  static void OnPressButtonExit();

 private:
  Routine waitPlayResult();
  Routine waitPlayResultAfterUsingBooster();
  Routine FirstBoardPass();
  void StartHeadStartAndTutorial(const char* step);
  /// Brings the record up to `currentBonusCoin`, and saves it.
  void PayBonusCoins();
  void SetUpGoals();
  Routine LandAfter(double seconds, Ref<Entity> item, std::optional<CollectBlockType> goal);
  Routine AnimateRescueGingerManObject(Ref<Entity> figure, RescueGingerManSize size);
  Routine waitConnectedFerrow();

  int moveCount = 0;
  int score = 0;
  int paidBonusCoin = 0;
};

/// Keeps a busy counter raised for as long as it lives, also when its routine is stopped:
/// `const BusyHold hold(&GameMain::animate);`.
class BusyHold {
 public:
  explicit BusyHold(int GameMain::*counter) : game(GameMain::main), counter(counter) { ++((*game).*counter); }
  BusyHold(const BusyHold&) = delete;
  BusyHold& operator=(const BusyHold&) = delete;
  ~BusyHold() {
    // A reset may have cleared the counter in the meantime.
    if (GameMain* live = game.Get(); live != nullptr && live->*counter > 0) --(live->*counter);
  }

 private:
  Ref<GameMain> game;
  int GameMain::*counter;
};
