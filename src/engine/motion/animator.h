#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/curve.h"
#include "engine/scene/entity.h"

namespace engine {

class CanvasGroup;
class Renderer;

/// What a track drives, relative to the rest pose that the template gave: X, Y and Rotation are added to it, the
/// scales multiply it. Alpha replaces the alpha of the object's `CanvasGroup` or, without one, of its renderer.
enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

struct Track {
  std::string path;  ///< Of a descendant, such as "body/arm"; empty for the animator's own object.
  Property property = Property::X;
  Curve curve;
};

/// Something that happens at a moment of a clip, such as a change of picture. It is given the animator's object.
struct ClipEvent {
  double time = 0;
  std::function<void(Entity&)> run;
};

/// One state of an animator. What it has no track for stays in the rest pose.
struct Clip {
  std::string name;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
  double length = 0;  ///< 0 for the time of its last key or event.
  bool loop = false;
  std::string next;  ///< The state that follows; without one the last pose is held.
};

struct Transition {
  std::string trigger;
  std::string to;
  std::string from;  ///< Empty for any state.
};

/// The states that copies of a template share. The first clip is the state they begin in.
struct AnimatorGraph {
  std::vector<Clip> clips;
  std::vector<Transition> transitions;
};

/// Plays clips on an object and its descendants. Parts nested in one another make a jointed character.
/// It goes back to its first state whenever its object is deactivated.
class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorGraph> graph);
  explicit Animator(AnimatorGraph graph);

  /// Takes the first transition with this trigger that leaves the current state; without one, nothing happens.
  void SetTrigger(std::string_view trigger);
  /// Starts a state from its beginning, blending over from the present pose. False when there is no such state.
  bool Play(std::string_view state, double crossFadeSeconds = 0);

  const std::string& State() const { return clip->name; }
  bool IsPlaying() const { return playing; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  double speed = 1;

 private:
  static constexpr std::size_t kPropertyCount = 7;
  using Values = std::array<double, kPropertyCount>;

  /// An object that some clip drives.
  struct Binding {
    std::string_view path;
    Ref<Entity> target;
    Ref<CanvasGroup> group;
    Ref<Renderer> renderer;
    Vec2 restPosition;
    Vec2 restScale;
    double restRotation = 0;
    Values rest{};
    Values shown{};
    Values blendFrom{};
    std::array<const Curve*, kPropertyCount> curves{};  ///< In the current clip.

    void Show(const Values& values);
  };

  const Clip* FindClip(std::string_view name) const;
  void Bind();
  void Enter(const Clip& next, double crossFadeSeconds);
  void Pose();
  /// False when an event has changed the state.
  bool RunEvents(double from, double to);

  std::shared_ptr<const AnimatorGraph> graph;
  std::vector<Binding> bindings;
  const Clip* clip = nullptr;
  double length = 0;
  double time = 0;
  double blendSeconds = 0;
  double blendTime = 0;
  int entries = 0;  ///< How often a state has been entered.
  bool bound = false;
  bool playing = false;
};

}  // namespace engine
