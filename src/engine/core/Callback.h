#pragma once

#include "engine/core/Handle.h"

#include <functional>

namespace engine {

template <class Signature>
class BoundFunction;

/// A function that ends with its owner: once the owner is gone it reads as empty, and calling an empty one does
/// nothing (and answers `R()`). It may be replaced or cleared while it runs. Errors reach the caller.
///
///     popup->Show({this, [this](DoneAction answer) { ... }});   // a lambda may leave out all the arguments
///     status.onChange = {this, &SkillCard::Refresh};
template <class R, class... Args>
class BoundFunction<R(Args...)> {
public:
    BoundFunction() = default;
    BoundFunction(std::nullptr_t) {}

    template <std::derived_from<Tracked> Owner, class Function>
    BoundFunction(Owner* owner, Function function) {
        if constexpr (!std::is_member_function_pointer_v<Function>)
            Set(owner->Token(), std::move(function));
        else if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
            Set(owner->Token(), std::bind_front(function, owner));
        else
            Set(owner->Token(), [owner, function] { return (owner->*function)(); });
    }

    /// For a function that refers to nothing that can go away before it is called.
    template <class Function>
    static BoundFunction Unowned(Function function) {
        BoundFunction bound;
        bound.Set({}, std::move(function));
        return bound;
    }

    explicit operator bool() const { return m_Function && (m_Owner == LifeToken() || m_Owner.IsAlive()); }

    R operator()(Args... args) const {
        if (!*this)
            return R();
        const auto running = m_Function;
        return (*running)(std::forward<Args>(args)...);
    }

    bool IsOwnedBy(const Tracked* owner) const { return m_Owner == owner->Token(); }

    /// Clears a shared slot, unless someone else has taken it since.
    void ClearIfOwnedBy(const Tracked* owner) {
        if (IsOwnedBy(owner))
            *this = {};
    }

private:
    using Stored = std::function<R(Args...)>;

    template <class Function>
    void Set(LifeToken owner, Function function) {
        m_Owner = std::move(owner);
        if constexpr (std::is_invocable_v<Function&, Args...>)
            m_Function = std::make_shared<Stored>(std::move(function));
        else
            m_Function =
                std::make_shared<Stored>([function = std::move(function)](Args...) mutable { return function(); });
    }

    LifeToken m_Owner;
    std::shared_ptr<Stored> m_Function;
};

template <class... Args>
using Callback = BoundFunction<void(Args...)>;

} // namespace engine
