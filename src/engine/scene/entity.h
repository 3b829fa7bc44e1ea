#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {

/// An object template: a function that builds a tree under the fresh entity it is given and sets its fields.
/// No hook runs until it has returned.
using Template = std::function<void(Entity&)>;

/// Points of a rectangle, as fractions of its size.
namespace anchor {
constexpr Vec2 kCentre{0.5, 0.5};
constexpr Vec2 kLeft{0, 0.5};
constexpr Vec2 kRight{1, 0.5};
constexpr Vec2 kTop{0.5, 1};
constexpr Vec2 kBottom{0.5, 0};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// Where a rectangle lies in its parent's: its `pivot` is `at` away from the parent's `anchor`.
struct Placement {
  Vec2 at;
  Vec2 size;
  Vec2 anchor = anchor::kCentre;
  Vec2 pivot = anchor::kCentre;
  Vec2 stretch;  ///< The share of the parent's size that is added to `size`.
};

/// A scene object: a name, a place in the tree, a transform, a rectangle for the interface, and components.
/// The scene owns it; keep it in a `Ref`.
class Entity final : public Tracked {
 public:
  /// An empty, active object under `parent`, or at the top of the scene.
  static Entity& Create(std::string name, Entity* parent = nullptr);
  /// A copy of a template. Its creation hooks have run on return, if it is active.
  static Entity& Instantiate(std::string name, const Template& build, Entity* parent = nullptr);
  ~Entity() override;

  /// Takes effect at the end of the frame; until then the object goes on as before.
  void Destroy();
  /// This object or an ancestor will be destroyed at the end of the frame.
  bool IsBeingDestroyed() const;
  /// Moves the object to the top of the tree, where scene loads leave it alone.
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const;

  std::string name;

  // Activity

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }

  // Components

  /// On an active object the creation hook runs at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    addingTo = this;
    std::unique_ptr<Component> component(new T(std::forward<Args>(args)...));
    component->started = requires { requires std::same_as<decltype(&T::Start), void (Component::*)()>; };
    component->hasUpdate = !requires { requires std::same_as<decltype(&T::Update), void (Component::*)()>; };
    component->hasLateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), void (Component::*)()>; };
    return static_cast<T&>(Attach(std::move(component)));
  }

  /// The first component that is a `T`, or nothing.
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(FindComponent(&Is<T>));
  }
  template <class T>
  T& GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  /// Looks at this object, then at its ancestors.
  template <class T>
  Ref<T> GetInParent() const {
    const Ref<T> own = Get<T>();
    return own || parent == nullptr ? own : parent->GetInParent<T>();
  }
  /// Looks at this object, then at its descendants, depth first.
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    return static_cast<T*>(VisitComponents(includeInactive, &Is<T>));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    VisitComponents(includeInactive, [&](Component& component) {
      if (Is<T>(component)) found.emplace_back(static_cast<T*>(&component));
      return false;
    });
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // The tree

  Entity& AddChild(std::string childName) { return Create(std::move(childName), this); }
  Entity& AddChild(std::string childName, const Placement& placement) {
    return AddChild(std::move(childName)).Place(placement);
  }
  /// Nothing for an object at the top of the scene.
  Ref<Entity> Parent() const;
  /// Becomes the last child of `newParent`, or a top object for null, keeping its place in the world or its local one.
  void SetParent(Entity* newParent, bool keepWorldTransform = true);
  /// Changes while objects are made or moved; copy it before doing either in a loop.
  const std::vector<Entity*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws for an index that is out of range.
  Entity& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
  /// The child with this name, or the descendant along a path such as "panel/title", active or not.
  Ref<Entity> Find(std::string_view path) const;
  int SiblingIndex() const;
  /// Clamped to the number of siblings. On a canvas, later siblings are in front.
  void SetSiblingIndex(int index);
  /// True for `ancestor` itself, too.
  bool IsWithin(const Entity& ancestor) const;
  /// The names from the top of the scene down, for messages.
  std::string Path() const;

  // The transform. Angles are degrees anticlockwise.

  Vec2 LocalPosition() const { return localPosition; }
  Entity& SetLocalPosition(Vec2 position);
  Vec2 LocalScale() const { return localScale; }
  Entity& SetLocalScale(Vec2 scale);
  Entity& SetLocalScale(double scale) { return SetLocalScale({scale, scale}); }
  double LocalRotation() const { return localRotation; }
  Entity& SetLocalRotation(double degrees);

  Vec2 Position() const { return ToWorld().origin; }
  Entity& SetPosition(Vec2 worldPosition);
  double Rotation() const;
  Entity& SetRotation(double worldDegrees);
  Vec2 WorldScale() const;
  const Affine& ToWorld() const {
    if (worldIsStale) UpdateWorld();
    return toWorld;
  }

  /// Added up down the tree. Among renderers of one sorting layer and order, the smaller depth is in front.
  double depth = 0;

  /// Each camera shows one view layer. An object is on its parent's unless it is given its own; the top is on 0.
  static constexpr int kParentsViewLayer = -1;
  int viewLayer = kParentsViewLayer;
  int EffectiveViewLayer() const;

  // The rectangle. It follows its anchor, and stretches, when the parent's rectangle changes.

  Entity& Place(const Placement& placement);
  /// Fills the parent's rectangle, less a margin on each side.
  Entity& Stretch(Vec2 margin = {}) { return Place({.size = margin * -2.0, .stretch = {1, 1}}); }
  Vec2 AnchoredPosition() const { return localPosition - anchorPoint; }
  Entity& SetAnchoredPosition(Vec2 position) { return SetLocalPosition(anchorPoint + position); }
  Vec2 Size() const { return size; }
  Entity& SetSize(Vec2 newSize);
  Vec2 Pivot() const { return pivot; }
  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-size * pivot, size * (1.0 - pivot)}; }
  Rect WorldRect() const { return ToWorld().Apply(LocalRect()); }

 private:
  friend class Component;
  friend class detail::World;

  Entity(std::string name, Entity* parent);

  template <class T>
  static bool Is(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
  }
  Component& Attach(std::unique_ptr<Component> component);
  Component* FindComponent(bool (*matches)(Component&)) const;
  /// Visits components until `stop` answers true, and returns that one.
  Component* VisitComponents(bool includeInactive, const std::function<bool(Component&)>& stop) const;

  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& changed);
  void MarkWorldStale();
  void UpdateWorld() const;
  void FollowParentRect();

  static inline Entity* addingTo = nullptr;

  mutable Affine toWorld;
  mutable bool worldIsStale = true;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool heldInactive = false;  ///< While its template is built, and while it is destroyed.
  bool doomed = false;

  Entity* parent = nullptr;
  std::vector<Entity*> children;  ///< Owned.
  std::vector<std::unique_ptr<Component>> components;

  Vec2 localPosition;
  Vec2 localScale{1, 1};
  double localRotation = 0;

  Vec2 anchorFraction = anchor::kCentre;
  Vec2 anchorPoint;
  Vec2 pivot = anchor::kCentre;
  Vec2 stretch;
  Vec2 ownSize;
  Vec2 size;
};

}  // namespace engine
