#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// The base of whatever a `Ref` can point to and whatever can own a callback or a tween.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

 private:
  template <class T>
  friend class Ref;
  std::uint32_t trackedIndex;
};

namespace detail {
/// The generation of each index. It rises when the object there dies; index 0 stands for nothing.
extern std::uint32_t* generations;
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);
}  // namespace detail

/// A weak handle: false once its object is destroyed, and throwing, not dangling, when used then.
/// Whatever is kept across a frame, a wait or a callback is one of these. It converts to and from `T*`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : object(target) {
    if (target == nullptr) return;
    index = static_cast<const Tracked*>(target)->trackedIndex;
    generation = detail::generations[index];
  }

  template <class U>
    requires std::same_as<U, T> || std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The object, or null when there is none or it is gone.
  T* Get() const { return object != nullptr && detail::generations[index] == generation ? object : nullptr; }
  operator T*() const { return Get(); }

  T* operator->() const {
    T* live = Get();
    if (live == nullptr) detail::ThrowDeadRef(typeid(T*));
    return live;
  }
  T& operator*() const { return *operator->(); }

  /// The same object as a `U`, or nothing when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  T* object = nullptr;
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
};

}  // namespace engine
