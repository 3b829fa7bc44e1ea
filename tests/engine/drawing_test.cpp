/*
 * Draws small scenes on a simulated screen and reads pixels back, to check sorting, clipping,
 * fills, masks, blur, outlines and particles. Most drawing tests share a fixture in which a world
 * unit is a pixel, and each colour check draws a fresh frame, so a change made just before it is
 * seen. The later tests look at the atlas and at the list of first uses instead, where the order
 * of emptying the list and drawing a frame decides what is measured. The last one builds a driver
 * of its own for each run.
 */
#include <gmock/gmock.h>

#include "engine/base/first_use.h"
#include "engine/draw/camera.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/render_texture.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/render/graphics.h"
#include "engine/ui/text.h"
#include "playtest/driver/driver.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Vec2 kScreen{320, 180};

MATCHER_P(Looks, expected, "") {
  *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
  // The worst channel decides, and 0.03 allows about 7 steps of 255 for rounding and filtering.
  // Alpha is not compared.
  return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) < 0.03;
}

/// A black screen on which a world unit is a pixel.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    // The size is half the visible height: 90 units up and 90 down fill the 180 pixels.
    camera.orthographicSize = kScreen.y / 2;
    camera.clearColor = kBlack;
  }

  static Image& Patch(Color color, Vec2 at, Vec2 size = {40, 40}, Entity* parent = nullptr) {
    auto& image = Entity::Create("patch", parent).Place({.at = at, .size = size}).Add<Image>();
    image.color = color;
    return image;
  }

  Color At(Vec2 point) {
    driver.GetDisplay().DrawFrame();
    // World y grows upwards from the centre and pixel rows grow downwards from the top, so y is
    // negated: {0, 30} is read at (160, 60).
    const glm::ivec2 pixel(Vec2{point.x, -point.y} + (kScreen / 2.0));
    const Pixel seen = Graphics::Current()->ReadScreen().At(pixel.x, pixel.y);
    return {seen.r / 255.0, seen.g / 255.0, seen.b / 255.0, 1};
  }

  // Declared before the camera, because members are built in this order and the camera's entity is
  // created with the driver already there.
  Driver driver{{.screenSize = kScreen, .draw = true}};
  Camera& camera = Entity::Create("camera").Add<Camera>();
};

TEST_F(Drawing, LayersOrdersAndDepthsDecideWhatIsInFrontAndAGroupSortsAsOne) {
  Image& red = Patch(kRed, {});
  Image& green = Patch(kGreen, {});
  // With everything equal, the patch created later is in front. The steps below then show the
  // ranking: depth breaks that tie, order beats depth, and layer beats order.
  EXPECT_THAT(At({}), Looks(kGreen));
  red.entity.depth = -1;
  EXPECT_THAT(At({}), Looks(kRed));
  green.sorting.order = 1;
  EXPECT_THAT(At({}), Looks(kGreen));
  red.sorting = {SortingLayer::GameEffect, -5};
  EXPECT_THAT(At({}), Looks(kRed));

  Entity& group = Entity::Create("group");
  group.Add<SortingGroup>();
  red.entity.SetParent(&group);
  // Inside a group, red's own layer counts only among its siblings. The group competes as a whole
  // with its default sorting, which is behind green's order of 1.
  EXPECT_THAT(At({}), Looks(kGreen));
  // The camera does not look at this view layer, so green is no longer drawn at all.
  green.entity.viewLayer = 1;
  EXPECT_THAT(At({}), Looks(kRed));
}

TEST_F(Drawing, AncestorsFadeAndClipAndAdditiveLightSharesTheirDrawCall) {
  Entity& window = Entity::Create("window").Place({.at = {0, 30}, .size = {40, 40}});
  window.Add<RectMask>();
  window.Add<CanvasGroup>().alpha = 0.5;
  Patch(kRed, {}, {100, 100}, &window);
  Patch(kBlue, {}, {100, 100}, &window).material = Material::Make(Shader::Additive);

  // Half-faded red over black gives 0.5 red, and the additive blue, faded by the same ancestor,
  // adds 0.5 blue without covering it. The window reaches from y = 10 to 50, so the next point
  // lies outside it.
  EXPECT_THAT(At({0, 30}), Looks(Color{0.5, 0, 0.5}));
  EXPECT_THAT(At({0, 0}), Looks(kBlack));
  EXPECT_EQ(driver.GetDisplay().DrawFrame().drawCalls, 1);
}

TEST_F(Drawing, FillsGrowFromTheLeftFromTheBottomAndClockwise) {
  struct Case {
    Image::Fill fill;
    Vec2 filled;
    Vec2 empty;
  };
  Image& image = Patch(kRed, {});
  // Of 40 units, 0.3 fills 12, from -20 to -8: -10 is filled and -6 is not. Radially it is 108
  // degrees clockwise from the top, which takes in {18, 18} at 45 degrees but not {10, -10} at
  // 135.
  image.fillAmount = 0.3;
  for (const Case& each :
       {Case{Image::Fill::Horizontal, {-10, 0}, {-6, 0}}, Case{Image::Fill::Vertical, {0, -10}, {0, -6}},
        Case{Image::Fill::Radial, {18, 18}, {10, -10}}}) {
    image.fill = each.fill;
    EXPECT_THAT(At(each.filled), Looks(kRed));
    EXPECT_THAT(At(each.empty), Looks(kBlack));
  }
}

TEST_F(Drawing, AMaskKeepsASpriteInsideOrOutsideItsShape) {
  auto& sheet = Entity::Create("sheet").Add<SpriteRenderer>("ui/rounded");
  sheet.size = kScreen;
  sheet.color = kRed;
  sheet.mask = Entity::Create("mask").SetPosition({0, 30}).Add<SpriteMask>("ui/disc");
  sheet.mask->size = {40, 40};
  EXPECT_THAT(At({0, 30}), Looks(kRed));
  // This point is in the mask's square but not in its disc: it is about 25 units from the centre,
  // and the radius is 20.
  EXPECT_THAT(At({18, 48}), Looks(kBlack));

  sheet.maskInteraction = MaskInteraction::VisibleOutside;
  EXPECT_THAT(At({0, 30}), Looks(kBlack));
  EXPECT_THAT(At({18, 48}), Looks(kRed));
  // A mask that is switched off no longer limits the sprite; otherwise the middle would stay
  // black.
  sheet.mask->entity.SetActive(false);
  EXPECT_THAT(At({0, 30}), Looks(kRed));
}

TEST_F(Drawing, ABlurShowsWhatItsCameraSeesInTheSameFrameAndTheRightWayUp) {
  Patch(kWhite, {0, 45}, {320, 90});
  camera.targetTexture = RenderTexture::Make(80, 45);
  Entity::Create("front camera").Add<Camera>().viewLayer = 1;
  auto& shown = Entity::Create("blurred").Place({.size = {960, 540}}).Add<RawImage>();
  shown.entity.viewLayer = 1;
  shown.texture = RenderTexture::Make(80, 45);

  Material blur(Shader::Blur);
  blur.SetVector("_TexelSize", {1.0 / 80, 1.0 / 45});
  {
    // This texture is gone before the first frame is drawn, so the blits must not depend on the
    // object still existing by then. They also have to run after the camera has filled its texture
    // in that frame.
    RenderTexture between(80, 45);
    RenderTexture::Blit(*camera.targetTexture, between, blur, 0);
    RenderTexture::Blit(between, *shown.texture, blur, 1);
  }
  EXPECT_THAT(At({0, 60}), Looks(kWhite));
  EXPECT_THAT(At({0, -60}), Looks(kBlack));
  // A texel covers 320 / 80 = 4 pixels, so this point is two texels above the edge, where the blur
  // has mixed in some black but white still prevails.
  EXPECT_THAT(At({0, 8}).r, testing::AllOf(testing::Gt(0.6), testing::Lt(0.9)));
}

TEST_F(Drawing, AnOutlineSurroundsItsLetters) {
  Entity::Create("text").Add<Text>("|", TextStyle{.size = 100, .fill = kRed, .outline = 8, .outlineColor = kBlue});
  EXPECT_THAT(At({0, 0}), Looks(kRed));
  EXPECT_THAT(At({-10, 0}), Looks(kBlue));
  EXPECT_THAT(At({10, 0}), Looks(kBlue));
  EXPECT_THAT(At({20, 0}), Looks(kBlack));
}

TEST_F(Drawing, ParticlesFlyAndDieAndDrawingThemChangesNothing) {
  auto& sparks = Entity::Create("sparks").Add<ParticleSystem>(ParticleSettings{.colors = {kGreen},
                                                                               .burst = 3,
                                                                               .lifetime = 2,
                                                                               .speed = 50,
                                                                               .direction = 0,
                                                                               .gravity = {0, -60},
                                                                               .worldSpace = true});
  driver.Run(1);
  // The sparks live in world space, so moving their source after they have flown must not carry
  // them along.
  sparks.entity.SetPosition({-100, 0});
  // Taken after the move and before drawing, so only the drawing could change it.
  const std::uint64_t hash = driver.GetEngine().StateHash();
  const std::uint64_t cosmetic = Random::Cosmetic().State();

  // After one second at speed 50 a spark is at x = 50, and gravity has pulled it down by 60 / 2 =
  // 30.
  EXPECT_THAT(At({50, -30}), Looks(kGreen));
  EXPECT_EQ(driver.GetEngine().StateHash(), hash);
  EXPECT_EQ(Random::Cosmetic().State(), cosmetic);
  driver.Run(1.1);
  EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(Drawing, TheAtlasGivesUpIdlePagesOverItsBudgetButNeverOneInUse) {
  Atlas atlas;
  const Atlas::Region used = atlas.Add(Bitmap({600, 600}));
  const Atlas::Region idle = atlas.Add(Bitmap({600, 600}));
  // With a budget of 0 every idle page is over it, yet both pictures were added in this frame and
  // so count as in use. Only the second frame, in which one is used, can give up the other.
  atlas.EndFrame(0);
  atlas.Use(used);
  atlas.EndFrame(0);

  EXPECT_NE(atlas.Use(used), nullptr);
  // A region can outlive its page, so whoever keeps one must expect null.
  EXPECT_EQ(atlas.Use(idle), nullptr);
}

TEST_F(Drawing, TheAtlasKeepsOneEmptyPageReadyWithinItsBudget) {
  Atlas atlas;
  EXPECT_FALSE(atlas.MakeSpare(1U << 20U));
  EXPECT_TRUE(atlas.MakeSpare(16U << 20U));
  // Nothing is made while an empty page is still waiting. The first picture below takes that page,
  // which is why the next call makes another.
  EXPECT_FALSE(atlas.MakeSpare(16U << 20U));

  atlas.Add(Bitmap({20, 20}));
  EXPECT_TRUE(atlas.MakeSpare(16U << 20U));
  atlas.Add(Bitmap({20, 20}));
  EXPECT_FALSE(atlas.MakeSpare(16U << 20U)) << "the second picture shares the first one's page";
}

TEST_F(Drawing, AFirstUseIsTimedOnceAndNamed) {
  FirstUses::Watch();
  auto& icon = Entity::Create("icon").Add<SpriteRenderer>();
  icon.sprite = Sprite("icons/pin");
  // Empties the list of whatever setting up the sprite has cost, so that it holds only the costs
  // of the first drawn frame.
  FirstUses::Take();

  driver.GetDisplay().DrawFrame();
  const std::vector<FirstUses::Cost> first = FirstUses::Take();
  driver.GetDisplay().DrawFrame();

  EXPECT_THAT(first, testing::Contains(testing::Field(&FirstUses::Cost::what, "picture icons/pin")));
  EXPECT_THAT(FirstUses::Take(), testing::IsEmpty());
}

TEST_F(Drawing, PreloadedPicturesAreReadyBeforeTheyAreFirstDrawn) {
  FirstUses::Watch();
  Sprite::PreloadAll("icons/coins_");
  // Preloading is spread over frames, so it gets plenty of them before the icon is created.
  for (int frame = 0; frame < 100; ++frame) driver.GetDisplay().DrawFrame();
  auto& icon = Entity::Create("icon").Add<SpriteRenderer>();
  icon.sprite = Sprite("icons/coins_4");
  FirstUses::Take();

  driver.GetDisplay().DrawFrame();

  EXPECT_THAT(FirstUses::Take(), testing::IsEmpty());
}

TEST(Sprite, IsHitOnlyWhereItIsDrawnAndAnUnknownNameIsReported) {
  const Sprite pin("icons/pin");
  const Rect bounds = pin.Bounds();
  // A third of the width to the side is within the pin's broad upper part but beside its narrow
  // lower end, though both points are inside the bounds.
  const double aside = bounds.Size().x / 3;
  EXPECT_TRUE(pin.OutlineContains({aside, Lerp(bounds.min.y, bounds.max.y, 0.65)}));
  EXPECT_FALSE(pin.OutlineContains({aside, Lerp(bounds.min.y, bounds.max.y, 0.1)}));

  EXPECT_FALSE(Sprite("icons/unicorn"));
  EXPECT_THAT(Failures::Take(), testing::ElementsAre(testing::HasSubstr("icons/unicorn")));
}

}  // namespace

// What loads in which frame decides where a picture lands in the atlas, and so how its pixels are filtered.
TEST(PictureStore, PreloadsTheSamePicturesInTheSameFramesOnEveryRun) {
  const auto loadsByFrame = [] {
    // Each run starts with a new driver; pictures still loaded from the run before would make the
    // second list shorter.
    Driver driver{{.screenSize = kScreen, .draw = true}};
    FirstUses::Watch();
    Sprite::PreloadAll("ui/");
    std::vector<std::vector<std::string>> frames;
    for (int frame = 0; frame < 6; ++frame) {
      driver.GetDisplay().DrawFrame();
      std::vector<std::string>& loads = frames.emplace_back();
      for (const FirstUses::Cost& cost : FirstUses::Take()) {
        if (cost.what.starts_with("picture ")) loads.push_back(cost.what);
      }
    }
    return frames;
  };

  const std::vector<std::vector<std::string>> first = loadsByFrame();
  // If the last frame loaded nothing, the comparison would say little about how the loads are
  // spread.
  EXPECT_FALSE(first.back().empty()) << "the folder takes more than a few frames";
  EXPECT_EQ(loadsByFrame(), first);
}
