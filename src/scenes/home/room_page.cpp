/*
 * Builds the room chooser of the home as a hidden overlay and wires it to its view. `AddRoomPage`
 * makes the dimmed list, the rays and fireflies behind the pictures and the controls around them,
 * and stores each in a field of the view. It builds no page itself: it hands the view `BuildPage`,
 * which turns an empty entity into one page with its own element component.
 */
#include "core/text/localization_text.h"
#include "decor/hud/room_page_element.h"
#include "decor/hud/room_scroll_page_view.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/paged_list.h"
#include "scenes/home/home_views.h"
#include "scenes/ui/kit.h"

namespace home {
namespace {

constexpr double kPictureSize = 250;
// Each frame is 250 + 40 = 290 wide, so a step of 325 leaves 35 between the frames of neighbouring
// pages.
constexpr double kPageStep = 325;
// Shared by the rays, the fireflies and the pages, which keeps the light centred behind the
// picture at rest.
constexpr Vec2 kPagesCentre{0, 26};

void BuildPage(Entity& page) {
  const ui::ButtonParts parts = ui::AddBareButton(page, "room", {.size = Vec2{kPictureSize + 30}});
  auto& element = parts.button->entity.Add<Decor::RoomPageElement>();
  element.button = parts.button;
  ui::OnTap(element.button, element, &Decor::RoomPageElement::OnPress);
  element.graymaterial = Material::Make(Shader::Grey);
  element.roomImage = ui::AddImage(*parts.face, "picture", {}, {.size = Vec2{kPictureSize}});
  element.circleImage = ui::AddImage(*parts.face, "frame", "home/room_frame", {.size = Vec2{kPictureSize + 40}});
  element.lockImage = ui::AddIcon(*parts.face, "lock", "icons/lock", {}, 96);

  // The pill's centre is at y = -125, half the picture's size, so it straddles the picture's lower
  // edge.
  const ui::Indicator count = ui::AddPill(*parts.face, "count", {{8, -kPictureSize / 2}, {118, 38}}, "icons/brush");
  element.unlockCountText = count.text;
}

// The fireflies loop but do not start on enable, so showing the page is not enough: they have to
// be played through the view's `particleSystems`. Each swells to full size by 30% of its life and
// shrinks to nothing, so none pops in or out.
ParticleSystem& AddFireflies(Entity& parent) {
  return parent.AddChild("fireflies", {.at = kPagesCentre})
      .Add<ParticleSystem>(ParticleSettings{
          .sprites = {"ui/sparkle"},
          .colors = {kWhite, ui::kSunshine},
          .rate = 14,
          .loop = true,
          .playOnEnable = false,
          .lifetime = {0.9, 1.6},
          .size = {14, 30},
          .speed = {12, 36},
          .radius = {140, 165},
          .sizeOverLife = {{0, 0}, {0.3, 1}, {1, 0}},
      });
}

}  // namespace

Decor::RoomScrollPageView& AddRoomPage(Entity& canvas) {
  Entity& object = canvas.AddChild("room_page").Stretch();
  auto& view = object.Add<Decor::RoomScrollPageView>();

  // The dim layer is part of the list, so that a drag anywhere turns the pages.
  Entity& list = object.AddChild("list").Stretch();
  ui::AddDim(list, ui::kDim.WithAlpha(0.86));
  view.lightImage = ui::AddRays(list, kPagesCentre, 560);
  view.particleSystems = {AddFireflies(list)};
  view.pagesParent = list.AddChild("pages", {.at = kPagesCentre});
  // The list is given `pagesParent` here, so that field has to be filled first.
  view.scroll = list.Add<PagedList>(view.pagesParent, kPageStep);
  view.sampleRoomPage = BuildPage;

  Entity& heading = object.AddChild("heading", {.at = {0, 228}});
  view.roomNameText = ui::AddRibbon(heading, "", 420).entity.Add<LocalizationText>();
  TextStyle description = ui::OutlinedStyle(21);
  description.wrap = true;
  view.descriptionText =
      ui::AddText(object, "description", "", description, {{0, -153}, {720, 50}}).entity.Add<LocalizationText>();

  view.enterButton =
      ui::AddButton(object, "enter", {{0, -218}, {210, 66}}, {.label = ui::Localized("home_room_enter")}).button;
  view.exitButton = ui::AddCloseButton(object, {-42, -40});
  object.SetActive(false);
  return view;
}

}  // namespace home
