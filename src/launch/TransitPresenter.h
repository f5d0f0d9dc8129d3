#pragma once

#include "app/AppManager.h"
#include "app/ScenePresenter.h"

/// Base of the scenes that only do one job between two others, after a second of real time.
template <class T>
class TransitPresenter : public ScenePresenter<T> {
public:
    static constexpr float StaySeconds = 1;

    void OnStart() override {
        this->SetLoadProgress(1);
        this->StartRoutine(PassOn());
    }

protected:
    /// Does the job, and names the scene to go on to.
    virtual std::string Transit() = 0;

private:
    engine::Routine PassOn() {
        co_await engine::RealSeconds(StaySeconds);
        // The popup from which the player came here has stopped game time.
        AppManager::ResumeTimeScale();
        const std::string next = Transit();
        co_await engine::NextFrame();
        // On a slow device the load that brought this scene may not have ended, and would refuse the next.
        co_await engine::Until([] { return !SceneLoader::IsLoading(); });
        SceneLoader::Load(next);
    }
};
