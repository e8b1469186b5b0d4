#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Thrown when code follows an empty handle. The world catches it around every callback, logs it
// with the component that failed, and carries on with the next callback.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A weak handle to an object or component. It reads as empty once the target has been taken out
// of the world, so nothing ever follows a dangling pointer, even from a static field that outlives
// the scene.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : target_(target) {}
    explicit Ref(std::weak_ptr<T> target) : target_(std::move(target)) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.weak()) {}

    T* get() const noexcept { return target_.lock().get(); }
    explicit operator bool() const noexcept { return !target_.expired(); }
    bool empty() const noexcept { return target_.expired(); }

    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }

    T& require() const {
        T* target = get();
        if (target == nullptr) throw MissingReferenceError("followed an empty reference");
        return *target;
    }

    void reset() noexcept { target_.reset(); }
    const std::weak_ptr<T>& weak() const noexcept { return target_; }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }

private:
    std::weak_ptr<T> target_;
};

// A handle to something that lives in the world, from a plain pointer to it (or an empty handle).
template <class T>
Ref<T> refTo(T* target) {
    if (target == nullptr) return {};
    return Ref<T>(std::static_pointer_cast<T>(target->shared_from_this()));
}

}  // namespace engine
