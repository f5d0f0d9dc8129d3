/*
 * Registers the avatar part and binds its authored fields; isLoadFromAsset is left out because
 * AvatarMaterial sets it on loading.
 */
#include "stage/avatar/AvatarParts.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(AvatarParts);

void AvatarParts::Bind(engine::Fields& fields) {
    BIND(partType, texture, texColorMap, isHideHair, yPosHideHair, posBack, isUseBack, posFront, isUseFront);
}
