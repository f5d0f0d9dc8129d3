#include "launch/FadePresenter.h"

#include "engine/scene/Fields.h"
#include "launch/FadeView.h"

REGISTER_COMPONENT(FadePresenter);

void FadePresenter::Bind(engine::Fields& fields) {
    BIND(fadeView);
}

void FadePresenter::OnFirstActive() {
    fadeView->SetIsVisible(false);
    fadeView->Show();
    fadeView->Unlock();
    SetLoadProgress(1);
}

bool FadePresenter::IsFadeIn() const {
    return fadeView->IsFadeInNow();
}
bool FadePresenter::IsFadeOut() const {
    return fadeView->IsFadeOutNow();
}

void FadePresenter::StartFadeOut() {
    if (!IsFadeOut())
        fadeView->Hide();
}
