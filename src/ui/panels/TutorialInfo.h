#pragma once

#include "app/AppText.h"
#include "engine/core/Math.h"

/// One message of the tutorial, and where it goes.
struct TutorialInfo {
    /// With `None` the message stays at the height of what it points at.
    enum class VAlign { None, Center, Bottom };

    /// The world position of the interface element it points at, and an offset from there in canvas units.
    engine::Vec3 pos{0};
    engine::Vec3 offsetUI{0};
    /// Text keys; either may be empty.
    std::string keyText = {};
    std::string keyTitle = {};
    VAlign valign = VAlign::None;

    std::string GetMessage() const { return AppText::GetStr(keyText); }
    std::string GetTitle() const { return AppText::GetStr(keyTitle); }
};
