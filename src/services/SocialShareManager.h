#pragma once

#include "app/SingletonBase.h"
#include "engine/core/Callback.h"
#include "engine/routine/Routine.h"

#include <string>

/// Hands a picture of the screen to the system's share sheet.
class SocialShareManager : public SingletonBase<SocialShareManager> {
public:
    static constexpr const char* FileName = "screen.png";
    static constexpr float CaptureTimeout = 5;

    /// `onDone` means that the sheet has opened. It is not called when no picture could be taken in time, or when
    /// another share takes this one's place first.
    void ShareScreen(std::string message, std::string link, engine::Callback<> onDone);

private:
    engine::RoutineHandle m_Capture;
};
