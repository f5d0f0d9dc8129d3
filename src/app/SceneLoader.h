#pragma once

#include "app/IScenePresenter.h"
#include "app/SingletonBehaviour.h"

/// The presenter of the overlay that covers a change of scene.
class ISceneFade {
public:
    static constexpr const char* SceneName = "Fade";

    virtual bool IsFadeIn() const = 0;
    virtual bool IsFadeOut() const = 0;
    virtual void OnProgress(float progress) = 0;
    virtual void StartFadeOut() = 0;

protected:
    ~ISceneFade() = default;
};

/// Changes scenes behind the fade, one change at a time. The old scene stays until the new presenter is prepared, and
/// stays in charge when that fails.
class SceneLoader : public SingletonBehaviour<SceneLoader> {
public:
    using OnLoadFailure = engine::Callback<>;

    /// False, and nothing else, for an empty name or while another load runs.
    static bool Load(std::string sceneName, OnLoadFailure onFailure = {});
    static bool Load(std::string sceneName, std::any param, OnLoadFailure onFailure);
    static bool IsLoading() { return ExistInstance() && Instance().m_LoadCoroutine; }

    /// Of the scene that is shown, if any.
    IScenePresenter* activePresenter() const { return m_ActivePresenter; }
    void SetActivePresenter(engine::Handle<IScenePresenter> presenter);

private:
    engine::Routine WaitForLoading(std::string sceneName, std::any param, OnLoadFailure onFailure);
    engine::Routine WaitForAbort(std::string sceneName, OnLoadFailure onFailure);

    engine::Handle<IScenePresenter> m_ActivePresenter;
    engine::RoutineHandle m_LoadCoroutine;
};
