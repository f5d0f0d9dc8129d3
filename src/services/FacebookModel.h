#pragma once

#include "app/SingletonBase.h"

/// The game's side of the social network's app events.
class FacebookModel : public SingletonBase<FacebookModel> {
public:
    /// Applies both consents and then records the opening of the game, once the client has started.
    static void Initialize(bool enableAutoLogAppEvents, bool enableAdvertiserIDCollection);
    /// Records an opening only as long as `Initialize` has not run.
    static void OnResumeApp();

    static void SetAutoLogAppEventState(bool isEnabled);
    static void SetAdvertiserIDCollectState(bool isEnabled);
    static void SetAdvertiserTrackingState(bool isEnabled);

private:
    bool m_IsInitializeCalled = false;
};
