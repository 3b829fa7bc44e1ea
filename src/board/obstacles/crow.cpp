/*
 * Runs a crow's turn and its removal, for the plain and the magical kind. A turn chooses a
 * neighbouring piece and changes places with it; the magical crow first looks for a special piece
 * to eat. Turns are routines that overlap with those of other crows, so pieces carry marks that
 * keep two crows from taking the same one, and conditions are checked again after each wait. A hit
 * can stop a turn at any point, and EndHop then releases the partner.
 */
#include "board/obstacles/crow.h"

#include "board/board_manager.h"
#include "core/audio/sound_sfx.h"
#include "core/util/utils.h"
#include "engine/draw/renderer.h"
#include "pieces/chip.h"
#include "pieces/spawn/spawn_string_game_playing.h"
#include "play/game_main.h"

namespace {

using Prop = SpawnStringGamePlayingType;

constexpr double kHopTime = GameMain::CrowMovingTime;
constexpr double kFrightTime = 0.583;
constexpr double kThrowDelay = 0.1;

// The magical crow's attack
constexpr double kAttackTime = 1.117;
// Each of these waits starts where the one before ends: the cry comes at 0.26, the peck at 0.6,
// the swallow at 0.7 and the end at 1.1, just inside the attack's 1.117.
constexpr double kTimeToCry = 0.26;
constexpr double kTimeToPeck = 0.34;
constexpr double kTimeToSwallow = 0.1;
constexpr double kTimeToSettle = 0.4;
constexpr double kPeckEffectTime = 0.667;

/// The pieces that a goal cannot do without are no prey.
bool IsPrey(const Chip& piece) {
  constexpr std::array kSpared{ChipType::SimpleChip, ChipType::BringDown, ChipType::OreoCracker,
                               ChipType::NumberChocolate};
  // A piece that another magical crow has marked is left to that crow.
  return !piece.targetAttakMagicCrow && std::ranges::find(kSpared, piece.chipType) == kSpared.end();
}

}  // namespace

// The shared methods ask Kind() whenever the two birds differ, so a new difference belongs in this
// table. The returned reference stays valid because the table is static.
const Crow::Species& Crow::Kind() const {
  static constexpr Species kCrow{.idle = IdleAnimationType::Crow,
                                 .goal = CollectBlockType::Crow,
                                 .hop = Prop::CrowMove,
                                 .fright = Prop::CrowBeAttacked,
                                 .escape = Prop::CrowRemove,
                                 .bodyScale = 0.9,
                                 .takeOffTime = 0.0833,
                                 .criesWhenHit = true};
  return kCrow;
}

const Crow::Species& MagicalCrow::Kind() const {
  static constexpr Species kMagicalCrow{.idle = IdleAnimationType::MagicalCrow,
                                        .goal = CollectBlockType::MagicalCrow,
                                        .hop = Prop::MagicalCrowMove,
                                        .fright = Prop::MagicalCrowBeAttacked,
                                        .escape = Prop::MagicalCrowRemove,
                                        .bodyScale = 0.8,
                                        .takeOffTime = 0,
                                        .criesWhenHit = false};
  return kMagicalCrow;
}

void Crow::Initialize() {
  OccupyCell();
  aniType = Kind().idle;
}

void Crow::PlayIdleAnimation(IdleAnimationType type, SharedAnimationProperty prop) {
  if (type == aniType) PlayStaggered(prop);
}

void Crow::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (destroying || !TakeHitOncePerEvent()) return;
  destroying = true;
  // The stopped routine never reaches its own EndHop, so the next line has to release the partner.
  // Otherwise the piece would stay locked to other crows.
  turn.Stop();
  EndHop();
  StartRoutine(RemoveCrow());
}

Routine Crow::DoMoveCrow() {
  // A locked piece is already changing places with another crow.
  return HopOnto(ChooseTarget([](const Chip& piece) { return !piece.isLockOnCrowMove; }));
}

Ref<Chip> Crow::ChooseTarget(const std::function<bool(const Chip&)>& fits) {
  const BoardManager& board = *BoardManager::main;
  std::vector<Side> sides;
  for (const Side side : Utils::straightSides) {
    const Slot* cell = board.GetNearSlot(slot->x, slot->y, side);
    // A cell off the board, one with an obstacle and an empty one all give null here, and the side
    // is skipped.
    const Chip* piece = cell != nullptr && !cell->block ? cell->GetChip().Get() : nullptr;
    if (piece != nullptr && !piece->destroying && fits(*piece)) sides.push_back(side);
  }
  if (sides.empty()) return {};

  const Side side = sides[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sides.size())))];
  // An upward or downward choice keeps the way the crow faced before.
  if (Utils::SideOffsetX(side) != 0) dir = side;
  // The body is drawn facing left, so the right is a mirror image: a plain crow gets -0.9 by 0.9
  // there and 0.9 by 0.9 otherwise.
  ObjHide->SetLocalScale(Vec2(dir == Side::Right ? -1 : 1, 1) * Kind().bodyScale);
  return board.GetNearSlot(slot->x, slot->y, side)->GetChip();
}

Routine Crow::HopOnto(Ref<Chip> piece) {
  if (!piece) co_return;
  const Ref<Slot> from = slot;
  const Ref<Slot> to = piece->GetSlot();
  partner = piece;
  // Keeps other crows from choosing the piece until EndHop clears the lock.
  piece->isLockOnCrowMove = true;
  partnerMove = tween::Move(piece->entity, from->entity.Position(), kHopTime).SetEase(Ease::Linear);

  // The body is hidden for the hop, and a separate flying figure crosses to the other cell while
  // the piece slides the opposite way.
  ObjHide->SetActive(false);
  SoundSFX::PlayCap(SFXIndex::CrowMove);
  Entity& flight = *SpawnStringGamePlaying::Show(Kind().hop, entity.Position(), kHopTime);
  flight.SetLocalScale({dir == Side::Right ? -1 : 1, 1});
  // The delay and the shorter move add up to kHopTime, so the bird lands just as the piece
  // arrives. For the plain crow that is 0.0833 of waiting, then the rest in flight.
  tween::Move(flight, to->entity.Position(), kHopTime - Kind().takeOffTime)
      .SetEase(Ease::Linear)
      .SetDelay(Kind().takeOffTime);
  co_await Seconds(kHopTime);

  // Runs before the check below, so the lock is released even when the exchange is called off and
  // the crow stays in its old cell.
  EndHop();
  ObjHide->SetActive(true);
  // A match that an earlier crow brought about may have taken the piece.
  if (!piece || piece->GetSlot() != to.Get() || piece->destroying || to->block) co_return;
  from->SetBlock(nullptr);
  from->SetChip(piece);
  // The cell left behind takes over the other cell's gravity, and the crow's new cell is closed to
  // falling pieces.
  from->gravity = std::exchange(to->gravity, false);
  // EndHop has killed the slide, which may have stopped short of the cell.
  piece->entity.SetPosition(from->entity.Position());
  to->SetBlock(this);
  slot = to;
  entity.SetLocalPosition({});
}

// Called at the end of a hop and by a hit, which may come when there is no partner at all.
void Crow::EndHop() {
  partnerMove.Kill();
  if (partner) partner->isLockOnCrowMove = false;
  partner = nullptr;
}

Routine Crow::RemoveCrow() {
  const BusyHold busy(&GameMain::matching);
  // Taken off the list at once, though the object lives on until the fright is over.
  std::erase_if(BoardManager::main->listCrowBlock, [this](const Crow* crow) { return crow == this; });
  if (Kind().criesWhenHit) SoundSFX::PlayCap(SFXIndex::CrowHit);
  GameMain::main->PrevThrowCollectItem(Kind().goal);
  ObjHide->SetActive(false);
  SpawnStringGamePlaying::Show(Kind().fright, entity.Position(), kFrightTime);

  co_await Seconds(kFrightTime);
  // Must come before Vanish, which destroys the entity whose position Escape reads.
  Escape();
  Vanish();
}

void Crow::Escape() const {
  GameMain& game = *GameMain::main;
  Entity& bird = *SpawnStringGamePlaying::Spawn(Kind().escape, entity.Position());
  CanvasGroup& fade = bird.GetOrAdd<CanvasGroup>();
  // An earlier escape may have faded the same bird to 0.
  fade.alpha = 1;

  const bool isWanted = game.countOfEachTargetCount[Kind().goal] > 0;
  SoundSFX::PlayCap(isWanted ? SFXIndex::CrowFly : SFXIndex::CrowFlyShort);
  // When the goal needs no more of them, the bird drifts to the top left and fades out during the
  // fright time.
  if (!isWanted) {
    tween::Fade(fade, 0, kFrightTime);
    tween::Move(bird, bird.Position() + BoardManager::SideStep(Side::TopLeft), kFrightTime);
    // Started on the game and not on the crow, which is destroyed right after this method.
    game.StartRoutine(Utils::LookAtTarget(bird, kFrightTime));
  }
  game.ThrowCollectItem(bird, Kind().goal, kThrowDelay);
}

Routine MagicalCrow::DoMoveCrow() {
  // Eating takes up the whole turn, and the crow stays in its cell.
  if (const Ref<Chip> prey = ChooseTarget(IsPrey)) {
    co_await Eat(prey);
    co_return;
  }
  // By then every other magical crow has chosen its prey.
  co_await NextFrame();
  co_await HopOnto(
      ChooseTarget([](const Chip& piece) { return !piece.isLockOnCrowMove && !piece.targetAttakMagicCrow; }));
}

Routine MagicalCrow::Eat(Ref<Chip> prey) {
  ++GameMain::main->magicalCrowHitCount;
  // Set before the first wait, so that magical crows choosing later see the mark and look
  // elsewhere.
  prey->targetAttakMagicCrow = this;
  ObjHide->SetActive(false);
  SpawnStringGamePlaying::Show(Prop::MagicalCrowAttack, entity.Position(), kAttackTime)
      ->SetLocalScale(ObjHide->LocalScale());

  // A piece that has been back to its pool has lost the mark.
  const auto isStillThere = [&] { return prey && prey->targetAttakMagicCrow.Get() == this && prey->GetSlot(); };
  co_await Seconds(kTimeToCry);
  SoundSFX::PlayCap(SFXIndex::CrowBoomBlock);
  co_await Seconds(kTimeToPeck);
  if (isStillThere())
    SpawnStringGamePlaying::Show(Prop::MagicalCrowAttackedBlock, prey->entity.Position(), kPeckEffectTime);
  co_await Seconds(kTimeToSwallow);
  // Checked again, since a match may have taken the prey between the peck and the swallow.
  if (isStillThere()) prey->HideChip(true);
  co_await Seconds(kTimeToSettle);
  ObjHide->SetActive(true);
}
