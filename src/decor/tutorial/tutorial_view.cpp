/*
 * Shows the tutorial overlay and keeps its hole, trigger button and hand on their targets. The
 * setters only store a target and switch objects on; LateUpdate reads the target's bounds anew and
 * does the placing, so a target that moves or scrolls is followed. HideHints forgets the targets,
 * after which LateUpdate only fits the dim layer to the overlay.
 */
#include "decor/tutorial/tutorial_view.h"

#include <algorithm>

#include "core/text/localization_text.h"
#include "core/ui/character.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/button.h"

namespace Decor {

void TutorialView::SetInvisibleActive() {
  tween::Kill(*panelRenderer);
  panelRenderer->color = panelColor.WithAlpha(0);
  panelRenderer->SetEnabled(false);
  HideHints();
  entity.SetActive(true);
}

void TutorialView::Show() {
  entity.SetActive(true);
  character->SetActive(true);
  panelRenderer->SetEnabled(true);
  // Stops a fade-out begun by Hide, whose completion would otherwise switch the layer, or the
  // whole overlay, off again under the new hint.
  tween::Kill(*panelRenderer);
  tween::Tint(*panelRenderer, panelColor, fadeTime);
}

// The hints vanish at once, but the layer takes fadeTime to fade. Even with `active` false the
// overlay stays active until then.
void TutorialView::Hide(bool active) {
  HideHints();
  tween::Kill(*panelRenderer);
  tween::Fade(*panelRenderer, 0, fadeTime).OnComplete(this, [this, active] {
    panelRenderer->SetEnabled(false);
    if (!active) entity.SetActive(false);
  });
}

void TutorialView::HideHints() {
  triggerButton->entity.SetActive(false);
  character->SetActive(false);
  handRoot->SetActive(false);
  highlight = {};
  handTarget = nullptr;
}

void TutorialView::HighlightTarget(Entity& target, Vec2 margin, Vec2 offset, Hole shape) {
  Aim({.rectangle = target, .margin = margin, .offset = offset, .shape = shape});
}

void TutorialView::HighlightTarget(SpriteRenderer& target, Vec2 margin, Vec2 offset, Hole shape) {
  Aim({.picture = target, .margin = margin, .offset = offset, .shape = shape});
}

void TutorialView::Aim(const Highlight& target) {
  // Replaces the whole record, so only one of rectangle and picture is set, and LateUpdate can
  // tell the two kinds apart.
  highlight = target;
  triggerButton->entity.SetActive(true);
}

void TutorialView::SetHand(Entity& target, Vec2 offset, double turn) {
  handTarget = target;
  handOffset = offset;
  handTurn = turn;
  handRoot->SetActive(true);
}

void TutorialView::SetText(const std::string& key) {
  tutorialText->ApplyTextWithKey(key);
  PopBubble();
}

void TutorialView::SetTextColor(const std::string& key, std::string_view colorHex) {
  tutorialText->ApplyTextColorWithKey(key, colorHex);
  PopBubble();
}

void TutorialView::PopBubble() {
  tween::Kill(*textBaseImage);
  tween::Scale(textBaseImage->SetLocalScale(0.8), 1, 0.2).SetEase(baseTextAnimCur);
  speaker->TalkFor(1.5);
}

void TutorialView::LateUpdate() {
  constexpr double kTriggerSlack = 24.8;  // Canvas units around the hole that still count as a hit.
  panelRenderer->size = entity.Size();
  if (handTarget) PlaceHand();
  if (!highlight.rectangle && !highlight.picture) return;

  const Rect area = highlight.picture ? highlight.picture->WorldBounds() : highlight.rectangle->WorldRect();
  const Vec2 centre = area.Centre() + highlight.offset;
  // The margin is a total, half of it on each side. A target of 3 by 2 with margin {1, 1}, in an
  // overlay scaled by 0.01, gives 400 by 300 canvas units; a round hole takes the shorter side and
  // becomes 300 by 300.
  Vec2 size = (area.Size() + highlight.margin) / entity.WorldScale();
  spriteMask->entity.SetPosition(centre);
  if (highlight.shape == Hole::Round) {
    size = Vec2(std::min(size.x, size.y));
    spriteMask->sprite = roundHole;
    spriteMask->size = size * roundHoleScale;
  } else {
    spriteMask->sprite = roundedHole;
    spriteMask->size = size + 2 * roundedHoleSpread;
  }
  // Uses the size of the hole and not of the larger mask. The slack is shared by both sides, so
  // 12.4 units reach past each edge.
  triggerButton->entity.SetSize(size + kTriggerSlack).SetPosition(centre);
}

// The hand hangs down and to the right of its fingertip, unless that would put it off the screen.
void TutorialView::PlaceHand() const {
  constexpr Vec2 kReach{70, 95};
  const Vec2 tip = handRoot->SetPosition(handTarget->Position() + handOffset).LocalPosition();
  handRoot->SetLocalRotation(handTurn);
  if (handTurn != 0) {
    // Undoes a mirroring left over from an earlier target.
    handRoot->SetLocalScale(1);
    return;
  }
  const Rect screen = entity.LocalRect();
  // With the right edge at 640 and the tip at 600, 600 + 70 passes the edge, so the hand is
  // mirrored to hang to the left. The lower edge is tested the same way with 95.
  handRoot->SetLocalScale({tip.x + kReach.x > screen.max.x ? -1 : 1, tip.y - kReach.y < screen.min.y ? -1 : 1});
}

void TutorialView::OnDisable() { tween::Kill(*textBaseImage); }

}  // namespace Decor
