/*
 * Converts between integer channels of 0 to 255 and float vectors of 0 to 1, and defines the
 * default colours.
 */
#include "data/player/DBTAvatarColor.h"

#include "app/Saturate.h"

const DBTAvatarColor DBTAvatarColor::ColorDefHair{92, 92, 122};
const DBTAvatarColor DBTAvatarColor::ColorDefSkinLight{255, 202, 148};
const DBTAvatarColor DBTAvatarColor::ColorDefSkinDark{100, 40, 0};
const DBTAvatarColor DBTAvatarColor::ColorDefEye{48, 48, 48};

glm::vec4 DBTAvatarColor::ToColor(float alpha) const {
    // The alpha is added after the division, so it is not scaled by 255.
    return glm::vec4(r, g, b, 0) / 255.0f + glm::vec4(0, 0, 0, alpha);
}

void DBTAvatarColor::SetColor(const glm::vec4& color) {
    r = Saturate(color.r * 255);
    g = Saturate(color.g * 255);
    b = Saturate(color.b * 255);
}
