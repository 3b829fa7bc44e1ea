/*
 * Builds a jointed figure from sprites and hands its moving parts to a `Character`. The entities
 * nest as root, figure, feet and hips, with the arm, body and head on the hips. Size and mirroring
 * are set on the figure, which leaves the root's scale free. A windowed figure is the same one
 * under a clipping parent.
 */
#include "scenes/ui/characters.h"

#include "engine/draw/renderer.h"
#include "scenes/ui/pictures.h"

namespace ui {
namespace {

// The joints, as assets/art/characters/figure.py draws them.
constexpr Vec2 kHips{0, 220};  // From the feet.
constexpr Vec2 kNeck{0, 195};  // From the hips.
constexpr Vec2 kShoulder{48, 159};
// At rest the forearm's pivot is thus 159 - 70 = 89 above the hips.
constexpr Vec2 kElbow{0, -70};  // From the shoulder.
constexpr Vec2 kUpperBodySize{240, 380};

std::string FolderOf(Person person) { return person == Person::Maya ? "characters/maya/" : "characters/theo/"; }

Character::Parts AddParts(Entity& figure, const std::string& folder) {
  const auto add = [&](Entity& parent, const std::string& part, Vec2 at = {}) -> SpriteRenderer& {
    return AddPivoted(parent, part, folder + part, at);
  };
  // The feet lie 220 below the figure's origin and the hips 220 above the feet, so the hips land
  // on the origin. Scaling the feet by 0.9 would leave the ground in place and lower the hips by
  // 22.
  Character::Parts parts{.body = figure.AddChild("feet", {.at = -kHips})};
  Entity& hips = parts.body->AddChild("hips", {.at = kHips});
  parts.backHair = add(hips, "back_hair", kNeck).entity;
  parts.shoulder = hips.AddChild("shoulder", {.at = kShoulder});
  parts.forearm = add(*parts.shoulder, "forearm", kElbow);
  add(*parts.shoulder, "upper_arm");
  add(hips, "body");
  parts.head = add(hips, "head", kNeck).entity;
  parts.eyes = AddPivoted(*parts.head, "eyes", {});
  parts.mouth = AddPivoted(*parts.head, "mouth", {});
  parts.brows = AddPivoted(*parts.head, "brows", {});
  add(*parts.head, "over_eyes");
  return parts;
}

}  // namespace

Character& AddCharacter(Entity& parent, std::string name, Placement hips, const CharacterLook& look) {
  // Replaces any size and pivot in the caller's placement, since the bottom edge has to be the
  // hips. A scale of 0.5 gives 120 x 190.
  hips.size = kUpperBodySize * look.scale;
  hips.pivot = anchor::kBottom;
  Entity& root = parent.AddChild(std::move(name), hips);
  root.Add<CanvasGroup>();
  Entity& figure = root.AddChild("figure", {.anchor = anchor::kBottom});
  // A negative x mirrors every part at once, about the hips.
  figure.SetLocalScale({look.facesLeft ? -look.scale : look.scale, look.scale});

  const std::string folder = FolderOf(look.person);
  auto& character = root.Add<Character>(folder, AddParts(figure, folder));
  character.SetExpression(look.expression);
  character.wavesWhenShown = look.wavesWhenShown;
  return character;
}

Character& AddCharacterInWindow(Entity& parent, std::string name, const Placement& window, double hipsBelow,
                                const CharacterLook& look) {
  Entity& frame = parent.AddChild("window", window);
  frame.Add<RectMask>();
  return AddCharacter(frame, std::move(name), {.at = {0, -hipsBelow}, .anchor = anchor::kBottom}, look);
}

Image& AddPortrait(Entity& parent, Person person, Vec2 at, double size) {
  return AddIcon(parent, "portrait", FolderOf(person) + "portrait", at, size);
}

}  // namespace ui
