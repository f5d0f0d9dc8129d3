/*
 * Keeps an end time for each buff type and cycles the icon through those still running. Adding a
 * buff wakes a hidden display, and the late update switches icons when the wait is over and hides
 * the display when no buff is left.
 */
#include "stage/chara/CharaBuffDisplay.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "rules/player/SkillBuff.h"

REGISTER_COMPONENT(CharaBuffDisplay);

void CharaBuffDisplay::Bind(engine::Fields& fields) {
    BIND(m_IconRenderer, m_BuffIcons);
}

void CharaBuffDisplay::AddSkillBuff(const SkillBuffInfo& buff) {
    m_BuffTimes.resize(m_BuffIcons.size());
    // Type 0 and types beyond the icon list are ignored. A repeated buff keeps the later end, so a
    // shorter one never cuts it.
    if (const auto type = static_cast<size_t>(buff.buffType); type > 0 && type < m_BuffTimes.size())
        m_BuffTimes[type] = std::max(m_BuffTimes[type], buff.tt);
    if (!IsVisible()) {
        m_IndexDisplay = 0;
        SetIsVisible(NextBuffDisplay());
    }
}

bool CharaBuffDisplay::NextBuffDisplay() {
    // Searches from the type after the present one and tries the present one last, so a lone buff
    // stays visible. With 4 types and index 2 the order is 3, 0, 1, 2.
    for (size_t step = 1; step <= m_BuffTimes.size(); ++step) {
        const size_t type = (m_IndexDisplay + step) % m_BuffTimes.size();
        const auto rest = static_cast<float>(m_BuffTimes[type] - engine::GameTime());
        if (rest > 0 && m_BuffIcons[type]) {
            // A buff with 0.4 left is shown for 0.4 and not for the full switch time.
            m_WaitDisplay = std::min(rest, TimeDisplaySwitch);
            m_IconRenderer->SetSprite(m_BuffIcons[type]);
            m_IndexDisplay = type;
            return true;
        }
    }
    return false;
}

void CharaBuffDisplay::OnLateUpdate() {
    SetAbsoluteFlip();
    m_WaitDisplay -= engine::DeltaTime();
    if (m_WaitDisplay <= 0 && !NextBuffDisplay())
        SetIsVisible(false);
}
