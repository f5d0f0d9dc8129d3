#pragma once

#include "stage/ai/AIActionAttack.h"
#include "stage/ai/ShotSource.h"

class MagicShot;

/// The base of the attacks that fire projectiles with the character's own attack value and critical rate.
class AIActionShooter : public AIActionAttack {
public:
    void Bind(engine::Fields& fields) override;

protected:
    MagicShot& NewShot(const MagicShot& shotBase) const;
    MagicShot& Shoot(MagicShot& shot, engine::Vec2 start, engine::Vec2 direction, float speed, float spread) const;

    ShotSource m_Source;
};
