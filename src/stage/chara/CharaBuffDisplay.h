#pragma once

#include "engine/render/Sprite.h"
#include "stage/chara/InGameUIBase.h"

namespace engine {
class SpriteRenderer;
}

struct SkillBuffInfo;

/// The icon over a party member that shows its running buffs in turn.
class CharaBuffDisplay : public InGameUIBase {
public:
    static constexpr float TimeDisplaySwitch = 1.0f;

    void Bind(engine::Fields& fields) override;
    void AddSkillBuff(const SkillBuffInfo& buff);
    /// The buff type shown last.
    int IndexDisplay() const { return static_cast<int>(m_IndexDisplay); }

private:
    void OnLateUpdate() override;
    bool NextBuffDisplay();

    engine::Handle<engine::SpriteRenderer> m_IconRenderer;
    /// Both by buff type. A type without an icon is never shown.
    std::vector<engine::Sprite> m_BuffIcons;
    std::vector<double> m_BuffTimes;
    float m_WaitDisplay = 0;
    size_t m_IndexDisplay = 0;
};
