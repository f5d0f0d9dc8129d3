#pragma once

#include "app/RecordFields.h"

#include <glm/vec4.hpp>

/// A colour with channels from 0 to 255.
struct DBTAvatarColor {
    static const DBTAvatarColor ColorDefHair;
    static const DBTAvatarColor ColorDefSkinLight;
    static const DBTAvatarColor ColorDefSkinDark;
    static const DBTAvatarColor ColorDefEye;

    int r = 0;
    int g = 0;
    int b = 0;

    RECORD_FIELDS(r, g, b)

    glm::vec4 ToColor(float alpha = 1) const;
    glm::vec4 ToColor(const glm::vec4& alphaSource) const { return ToColor(alphaSource.a); }
    /// Drops the fractions and the alpha; does not clamp.
    void SetColor(const glm::vec4& color);
};
