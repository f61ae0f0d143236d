#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

// A flag shared between an object and everything that refers to it. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : cell_(other.cell_) {
    if (cell_) ++cell_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  ~Lifeline();

  bool IsAlive() const { return cell_ && cell_->alive; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Object;
  struct Cell {
    int holders = 1;
    bool alive = true;
  };
  Cell* cell_ = nullptr;
};

// Anything a Ref can point at, and so anything that can own a tween, timer, routine or listener.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const Lifeline& Life() const { return life_; }

 protected:
  // Turns every Ref to this object null ahead of its destructor.
  void Expire() { life_.cell_->alive = false; }

 private:
  Lifeline life_;
};

[[noreturn]] void AbortOnNullRef();

// A pointer that reads null once its target is gone. T may be incomplete where a Ref is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), life_(target.Life()) {}
  Ref(T* target) : target_(target), life_(target ? target->Life() : Lifeline()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life_.IsAlive()) AbortOnNullRef();
    return *target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Lifeline life_;
};

// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto Guard(const Object& owner, Callback callback) {
  return [life = owner.Life(), callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
    if (life.IsAlive()) callback(std::forward<Args>(args)...);
  };
}
