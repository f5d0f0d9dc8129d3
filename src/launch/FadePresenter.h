#pragma once

#include "app/ScenePresenter.h"

class FadeView;

/// The presenter of the overlay scene: closes the screen as it starts, and opens it when the loader asks.
class FadePresenter : public ScenePresenter<FadePresenter>, public ISceneFade {
public:
    void Bind(engine::Fields& fields) override;

    bool IsFadeIn() const override;
    bool IsFadeOut() const override;
    void OnProgress(float) override {}
    void StartFadeOut() override;
    void OnStart() override {}

protected:
    void OnFirstActive() override;

private:
    engine::Handle<FadeView> fadeView;
};
