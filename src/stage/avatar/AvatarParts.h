#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

enum class AvatarPartType { Head, Body, HeadExt, Cloak, Muffler, Count };

/// One part of an avatar, held by a template below "Avatars/". All pictures of one avatar have the same size.
class AvatarParts : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

    AvatarPartType partType = AvatarPartType::Head;
    engine::Sprite texture;
    engine::Sprite texColorMap;
    /// A head extension hides the hair, and also the back and front pieces from this height up.
    bool isHideHair = false;
    float yPosHideHair = 0;
    /// A head's hair pieces.
    engine::Vec3 posBack{0};
    bool isUseBack = true;
    engine::Vec3 posFront{0};
    bool isUseFront = false;
    bool isLoadFromAsset = false;
};
