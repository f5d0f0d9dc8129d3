#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

class CharaCore;
class GenericAnimation;

/// Where an action's shots start: at a point of its own, or else at the weapon in the character's right hand, or else
/// at the character.
class ShotSource {
public:
    void Bind(engine::Fields& fields);

    const engine::Object& shooter(const CharaCore& chara) const;
    engine::Vec2 ShootOffset(const CharaCore& chara) const;
    engine::Vec3 Muzzle(const CharaCore& chara) const;

private:
    engine::Handle<engine::Object> m_Shooter;
    engine::Vec2 m_ShootOffset{0};
};

/// Plays one shot of `bow`, or without one of the weapon in the character's right hand, and then lets it rest.
void DrawBow(GenericAnimation* bow, const CharaCore& chara, engine::AnimatorId trigger);
