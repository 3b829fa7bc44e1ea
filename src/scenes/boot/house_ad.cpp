/*
 * Builds a full-screen ad out of a poster, a presenter, a countdown and two ways to leave.
 * BuildHouseAd picks the campaign, adds a HouseAd to the root and fills in its fields, which
 * Update reads without checking them, so they must be set before the first frame. Update then runs
 * the countdown and brings out the buttons at its end. Both buttons finish through Sheet::End,
 * which passes on the answer.
 */
#include "scenes/boot/house_ad.h"

#include <array>

#include "core/text/localization_text.h"
#include "scenes/boot/sheet.h"
#include "scenes/ui/kit.h"

using services::local::AdKind;

namespace {

struct Campaign {
  const char* key;  ///< Of its headline; with "_body", of its text.
  const char* picture;
  ui::Person presenter;
  Color top;
  Color bottom;
};

constexpr Campaign kCampaigns[] = {
    {"house_ad_wheel", "icons/wheel", ui::Person::Maya, Rgb(0x9a6be0), Rgb(0x4d2c8f)},
    {"house_ad_quests", "icons/chest_3_open", ui::Person::Theo, Rgb(0x45b8f5), Rgb(0x24509f)},
    {"house_ad_daily", "icons/calendar", ui::Person::Maya, Rgb(0xf7a060), Rgb(0xb8405c)},
};

/// How long an ad of a kind counts down, and what its status line says meanwhile and then. Only a rewarded one can be
/// closed before the end, and then pays nothing.
struct Showing {
  double seconds;
  const char* countdownKey;
  const char* doneKey;
  bool closesEarly = false;
};

/// In the order of `AdKind`.
constexpr std::array<Showing, 3> kShowings{{
    {3, "house_ad_close_in", "house_ad_done"},
    {5, "house_ad_reward_in", "house_ad_rewarded", true},
    {2, "house_ad_close_in", "house_ad_done"},
}};

// `at` throws for a kind that has no row, so a new kind needs a row in the table as well.
const Showing& ShowingOf(AdKind kind) { return kShowings.at(static_cast<std::size_t>(kind)); }

/// The poster's column, right of the presenter, whose wave must not reach the text.
constexpr double kPosterX = 160;

class HouseAd : public Sheet {
 public:
  using Sheet::Sheet;

  void Update() override {
    const Showing& showing = ShowingOf(kind);
    // Unscaled time keeps the countdown going when the game's clock is slowed or stopped. The
    // clamp makes `left` end at exactly 0, which the close button's handler compares against.
    left = std::max(left - Time::UnscaledDelta(), 0.0);
    progress->fillAmount = 1 - left / showing.seconds;
    if (left > 0) {
      // Rounding up keeps a 0 from showing while time remains. With 1.2 of 5 seconds left, the bar
      // is filled to 0.76 and the line says 2.
      return status->ApplyTextWithKey(showing.countdownKey, std::to_string(static_cast<int>(std::ceil(left))));
    }
    status->ApplyTextWithKey(showing.doneKey);
    close->SetActive(true);
    proceed->SetActive(true);
    progress->entity.Parent()->SetActive(false);
    // The end state needs no more frames, and this keeps the lines above from running again. The
    // buttons work through their own handlers.
    SetEnabled(false);
  }

  AdKind kind = AdKind::Interstitial;
  double left = 0;
  Ref<Image> progress;
  Ref<LocalizationText> status;
  Ref<Entity> close;
  Ref<Entity> proceed;
};

// Returns the part that grows when the ad opens. The backdrop and the presenter hang from the root
// instead, so they only fade in.
Entity& AddPoster(Entity& root, const Campaign& campaign) {
  ui::AddDim(root, kWhite).gradient = {campaign.top, campaign.bottom};
  Entity& poster = root.AddChild("poster");
  ui::AddRays(poster, {kPosterX, 92}, 400, ui::kCream.WithAlpha(0.55));
  ui::Bob(ui::AddIcon(poster, "picture", campaign.picture, {kPosterX, 92}, 200).entity);
  ui::AddTwinkles(poster, {kPosterX, 92}, {340, 200}, 7);
  ui::AddText(poster, "headline", ui::Localized(campaign.key), ui::NumberStyle(42),
              {.at = {kPosterX, -48}, .size = {560, 56}});
  TextStyle body = ui::OutlinedStyle(22);
  body.wrap = true;
  ui::AddText(poster, "body", ui::Localized(std::string(campaign.key) + "_body"), body,
              {.at = {kPosterX, -112}, .size = {480, 66}});

  const ui::CharacterLook look{
      .person = campaign.presenter, .scale = 1.12, .expression = Character::Expression::Happy, .wavesWhenShown = true};
  ui::AddCharacter(root, "presenter", {.at = {-300, 0}, .anchor = anchor::kBottom}, look);
  return poster;
}

}  // namespace

void BuildHouseAd(Entity& root, services::local::Answer answer, AdKind kind, int number) {
  // The remainder makes the campaigns take turns: with three of them, 0 shows the first, 4 the
  // second. `number` must not be negative.
  Entity& poster = AddPoster(root, kCampaigns[number % std::ssize(kCampaigns)]);
  auto& ad = root.Add<HouseAd>(poster, std::move(answer));
  ad.kind = kind;
  ad.left = ShowingOf(kind).seconds;

  Entity& mark =
      ui::AddImage(root, "mark", "ui/pill_dark", {.at = {80, -36}, .size = {120, 30}, .anchor = anchor::kTopLeft})
          .entity;
  ui::AddText(mark, "text", ui::Localized("house_ad_mark"), {.size = 16}, {.size = {104, 24}});
  const Placement corner{.at = {-76, -38}, .size = {400, 32}, .anchor = anchor::kTopRight, .pivot = anchor::kRight};
  ad.status = ui::AddText(root, "status", "", ui::OutlinedStyle(20, ui::kPlum, Align::Right), corner)
                  .entity.Add<LocalizationText>();

  const Vec2 foot{kPosterX, -200};
  ad.progress = ui::AddProgressBar(poster, "progress", {.at = foot, .size = {360, 26}}).fill;
  Button& proceed =
      *ui::AddButton(poster, "continue", {.at = foot, .size = {240, 64}}, {.label = ui::Localized("house_ad_continue")})
           .button;
  // This button can always answer yes, because it stays hidden until Update has counted down to 0.
  // It then takes the place of the progress bar.
  ad.AnswerOn(proceed, true);
  ad.proceed = proceed.entity;
  ad.proceed->SetActive(false);

  Button& close = ui::AddCloseButton(root, {-40, -38});
  // The answer depends on the moment of the tap: a rewarded ad closed with 2 seconds left answers
  // no, and after the countdown yes.
  close.onClick.Add(ad, [&ad] { ad.End(ad.left == 0); });
  ad.close = close.entity;
  ad.close->SetActive(ShowingOf(kind).closesEarly);
}
