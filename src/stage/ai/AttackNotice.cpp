/*
 * Sizes a warning bar and shows it, setting the length before it becomes visible.
 */
#include "stage/ai/AttackNotice.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(AttackNotice);

void AttackNotice::Bind(engine::Fields& fields) {
    BIND(spriteRenderer, m_TipWidth, m_TileWidth);
}

void AttackNotice::Show(float length) {
    SetLength(length);
    SetIsVisible(true);
}

void AttackNotice::SetLength(float length) {
    // Rounds up to whole tiles: a length of 1.2 with tiles of 0.5 gives 1.5. A tile width of zero
    // leaves just the tip.
    const float body = m_TileWidth > 0 ? m_TileWidth * std::ceil(length / m_TileWidth) : 0;
    spriteRenderer->SetSize({body + m_TipWidth, spriteRenderer->Size().y});
}
