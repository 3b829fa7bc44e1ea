/*
 * Both links are one localized text, which takes the pointer so that the LinkOpener beside it can
 * react to taps.
 */
#include "scenes/boot/policy_links.h"

#include "core/boot/start_screen.h"
#include "scenes/ui/kit.h"

void AddPolicyLinks(Entity& panel, double y) {
  const TextStyle style{.size = 18, .fill = Rgb(0x1b7fc4)};
  Text& links = ui::AddText(panel, "links", ui::Localized("policy_links"), style, {.at = {0, y}, .size = {480, 30}});
  links.takesPointer = true;
  links.entity.Add<LinkOpener>();
}
