#pragma once

#include "app/AppDef.h"
#include "engine/widget/Text.h"

/// Colours an outlined amount by whether the player has enough. Red is outlined in white, as it drowns in ink.
inline void ColorAmount(engine::Text& label, bool isEnough) {
    label.SetTint(isEnough ? AppDef::UIColorOK : AppDef::UIColorNG);
    label.SetOutlineColor(isEnough ? engine::TextPaint().outlineColor : engine::White);
}
