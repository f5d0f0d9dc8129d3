#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Tells whether the thing it was taken from still exists, and identifies it even after it is gone.
class LifeToken {
public:
    bool IsAlive() const { return m_Alive && *m_Alive; }
    bool operator==(const LifeToken&) const = default;

private:
    friend class Tracked;
    std::shared_ptr<bool> m_Alive;
};

/// Base of everything that can be held through a `Handle` or own a callback: objects, components, and any plain
/// class that derives from it. Main thread only.
class Tracked {
public:
    Tracked() { m_Token.m_Alive = std::make_shared<bool>(true); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const LifeToken& Token() const { return m_Token; }

protected:
    ~Tracked() { Expire(); }
    /// Empties all handles ahead of the destructor.
    void Expire() { *m_Token.m_Alive = false; }

private:
    LifeToken m_Token;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A weak reference that reads as empty once its target is gone. Using an empty one through `->` or `*` throws.
/// It converts to and from a plain pointer: store handles, pass pointers or references.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : m_Target(target), m_Token(target ? target->Token() : LifeToken()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : m_Target(other.Get()), m_Token(other.Token()) {}
    /// Refers to `target`, which need not be tracked itself, for as long as `life` lasts.
    Handle(T* target, LifeToken life) : m_Target(target), m_Token(std::move(life)) {}

    T* Get() const { return m_Token.IsAlive() ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_Token.IsAlive())
            ThrowEmptyHandle(typeid(Handle));
        return m_Target;
    }

    const LifeToken& Token() const { return m_Token; }

private:
    T* m_Target = nullptr;
    LifeToken m_Token;
};

} // namespace engine
