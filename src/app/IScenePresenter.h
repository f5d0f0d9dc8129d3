#pragma once

#include <any>

/// How the scene loader and the application manager talk to the presenter of a scene.
class IScenePresenter {
public:
    /// The scene counts as prepared from 1 on.
    virtual float LoadProgress() const = 0;
    /// The scene cannot be prepared; the loader then goes back to the last one.
    virtual bool IsLoadFailure() const = 0;
    virtual void OnPrepareWith(const std::any& param) = 0;
    virtual void OnPrepare() = 0;
    virtual void OnStart() = 0;
    /// The fade has gone.
    virtual void OnReady() = 0;
    /// The application goes to the background.
    virtual void OnSuspend() = 0;
    /// The application has the focus again.
    virtual void OnResume() = 0;

protected:
    ~IScenePresenter() = default;
};
