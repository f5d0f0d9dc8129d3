#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
}

class CharaCore;

/// Sits beside the collider of a character's body, and hands the character every attacker of another side that enters.
class HitListener : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    CharaCore* character() const { return m_Character; }

protected:
    void OnCreated() override;

private:
    void OnEnter(engine::Collider2D& other) const;

    engine::Handle<CharaCore> m_Character;
};
