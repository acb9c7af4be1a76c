#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace eng {

/// Base of everything a Ref can point at.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

private:
    template <class>
    friend class Ref;

    // A counter that outlives the object and moves on when it dies.
    uint64_t* generation_;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A weak handle: reads as empty once its target is destroyed. Dereferencing an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
        if (!target) return;
        counter_ = static_cast<const Object*>(target)->generation_;
        generation_ = *counter_;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return counter_ && *counter_ == generation_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        T* target = get();
        if (!target) ThrowEmptyRef(typeid(Ref));
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    const uint64_t* counter_ = nullptr;
    uint64_t generation_ = 0;
};

}  // namespace eng
