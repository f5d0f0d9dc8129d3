#pragma once

#include "engine/core/Handle.h"

#include <vector>

/// Ends all plain singletons, newest first, as the end of the process would. For programs and tests that start the
/// game afresh.
class Singletons {
public:
    static void Reset() {
        while (!s_Destroyers.empty()) {
            const auto destroy = s_Destroyers.back();
            s_Destroyers.pop_back();
            destroy();
        }
    }

private:
    template <class>
    friend class SingletonBase;
    static inline std::vector<void (*)()> s_Destroyers;
};

/// The process-wide instance of a plain class, made on first use. `T` needs a public default constructor and does its
/// set-up in `OnInit`, during which `Instance()` already answers. Main thread only.
template <class T>
class SingletonBase : public engine::Tracked {
public:
    static T& Instance() {
        if (!s_Instance)
            Create();
        return *s_Instance;
    }

    static bool ExistInstance() { return s_Instance != nullptr; }
    virtual ~SingletonBase() = default;

protected:
    virtual void OnInit() {}

private:
    static void Create() {
        s_Instance = new T();
        try {
            static_cast<SingletonBase*>(s_Instance)->OnInit();
        } catch (...) {
            Destroy();
            throw;
        }
        Singletons::s_Destroyers.push_back(&Destroy);
    }

    static void Destroy() {
        delete s_Instance;
        s_Instance = nullptr;
    }

    static inline T* s_Instance = nullptr;
};
