#pragma once

#include "app/IScenePresenter.h"
#include "app/SceneLoader.h"

/// Base of the one presenter of each scene. It lives and dies with its scene, and starts on its own when that is opened
/// before there is a scene loader. A subclass that overrides `OnCreated` calls this one first.
template <class T>
class ScenePresenter : public SingletonBehaviour<T>, public IScenePresenter {
public:
    float LoadProgress() const override { return m_LoadProgress; }
    bool IsLoadFailure() const override { return m_IsLoadFailure; }
    /// No start-up chain has run, so the presenter must load the settings and the data itself.
    bool IsStartStandAlone() const { return m_IsStartStandAlone; }

    void OnPrepareWith(const std::any&) override {}
    void OnPrepare() override {}
    void OnReady() override {}
    void OnSuspend() override {}
    void OnResume() override {}

protected:
    void SetLoadProgress(float progress) { m_LoadProgress = progress; }
    void SetIsLoadFailure(bool failed) { m_IsLoadFailure = failed; }

    void OnCreated() override {
        if (!this->InitInstance() || SceneLoader::ExistInstance())
            return;
        m_IsStartStandAlone = true;
        SceneLoader::Instance().SetActivePresenter(static_cast<T*>(this));
        this->StartRoutine(WaitForSingleLoad());
    }

private:
    engine::Routine WaitForSingleLoad() {
        co_await engine::NextFrame();
        OnPrepare();
        OnStart();
        co_await engine::Until([this] { return LoadProgress() >= 1; });
        OnReady();
    }

    float m_LoadProgress = 0;
    bool m_IsLoadFailure = false;
    bool m_IsStartStandAlone = false;
};
