/*
 * Passes the two consents and the openings of the game on to the social events client. Both
 * `Initialize` and `OnResumeApp` go through `WhenInitialized`, which runs the action at once on a
 * started client and otherwise hands it to the client's own start.
 */
#include "services/FacebookModel.h"

#include "services/clients/Clients.h"

namespace {

void WhenInitialized(const engine::Callback<>& action) {
    if (Clients::SocialEvents().IsInitialized())
        action();
    else
        Clients::SocialEvents().Initialize(action);
}

} // namespace

// A resume may have started the client already; the consents must reach it all the same.
void FacebookModel::Initialize(bool enableAutoLogAppEvents, bool enableAdvertiserIDCollection) {
    // Consents go in ahead of `ActivateApp`, so the opening is recorded under them.
    const auto activate = [=] {
        SetAutoLogAppEventState(enableAutoLogAppEvents);
        SetAdvertiserIDCollectState(enableAdvertiserIDCollection);
        SetAdvertiserTrackingState(enableAdvertiserIDCollection);
        Clients::SocialEvents().ActivateApp();
    };
    // Set before the client is asked, so a resume during the start adds no activation of its own.
    Instance().m_IsInitializeCalled = true;
    WhenInitialized({&Instance(), activate});
}

void FacebookModel::OnResumeApp() {
    if (!Instance().m_IsInitializeCalled)
        WhenInitialized({&Instance(), [] { Clients::SocialEvents().ActivateApp(); }});
}

void FacebookModel::SetAutoLogAppEventState(bool isEnabled) {
    Clients::SocialEvents().SetAutoLogAppEvents(isEnabled);
}

void FacebookModel::SetAdvertiserIDCollectState(bool isEnabled) {
    Clients::SocialEvents().SetAdvertiserIDCollection(isEnabled);
}

void FacebookModel::SetAdvertiserTrackingState(bool isEnabled) {
    Clients::SocialEvents().SetAdvertiserTracking(isEnabled);
}
