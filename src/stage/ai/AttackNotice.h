#pragma once

#include "stage/chara/InGameUIBase.h"

namespace engine {
class SpriteRenderer;
}

/// The bar that warns of a boss's dash or shot. It points left, and is a tip and as many whole tiles as it needs.
class AttackNotice : public InGameUIBase {
public:
    void Bind(engine::Fields& fields) override;

    void Show(float length);
    void Hide() { SetIsVisible(false); }
    void SetLength(float length);

private:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    float m_TipWidth = 0;
    float m_TileWidth = 0;
};
