#pragma once
/// Base of everything that lives in a scene, and `Ref<T>`, the weak reference between such things.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

/// Scene objects and components. Owned by the world; everything else refers to them by `Ref<T>`.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// True once Destroy was asked for; the object still exists until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class World;
    friend class GameObject;
    bool destroyRequested_ = false;
};

/// Thrown when code reaches through an empty `Ref`; the frame loop catches and logs it.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A reference to a scene object or component (or to an interface a component implements) that
/// reads empty once its target is destroyed. Cheap to copy; never keeps its target alive. Main
/// thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    void Reset(T* target) {
        if (!target) return;
        // An interface that a component implements reaches its object by a cross-cast.
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>)
            object = static_cast<const Object*>(target);
        else
            object = &dynamic_cast<const Object&>(*target);
        life_ = std::weak_ptr<const Object>(object->shared_from_this());
        ptr_ = target;
    }
    T& Checked() const {
        T* p = get();
        if (!p)
            throw MissingReferenceError("a reference was used after its object was destroyed or never set");
        return *p;
    }

    std::weak_ptr<const Object> life_;
    T* ptr_ = nullptr;
};
