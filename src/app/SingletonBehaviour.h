#pragma once

#include "engine/core/Errors.h"
#include "engine/scene/Scenes.h"

/// The one instance of a component class: found in the loaded scenes or made on first use, and then kept, with the
/// whole tree that holds it, across scene loads. A second one destroys its object. Main thread only.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T& Instance() {
        if (!s_Instance)
            s_Instance = engine::scenes::FindComponent<T>();
        if (!s_Instance)
            s_Instance = &engine::Object::Create(engine::TypeName(typeid(T))).template Add<T>();
        return *s_Instance;
    }

    static bool ExistInstance() { return s_Instance; }

protected:
    /// Becomes the instance; false when another one is.
    bool InitInstance() {
        if (!s_Instance)
            s_Instance = static_cast<T*>(this);
        return s_Instance == this;
    }

    void OnCreated() override {
        if (!InitInstance()) {
            GetObject().Destroy();
            return;
        }
        GetObject().KeepAcrossScenes();
        OnAwake();
    }

    virtual void OnAwake() {}

private:
    static inline engine::Handle<T> s_Instance;
};
