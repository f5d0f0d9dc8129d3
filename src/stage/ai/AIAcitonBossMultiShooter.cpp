/*
 * Swaps the base shot's single aimed fan for one fan at each shooter point, while the base class
 * keeps the timing and calls these hooks.
 */
#include "stage/ai/AIAcitonBossMultiShooter.h"

#include "engine/scene/Fields.h"
#include "stage/ai/AttackNotice.h"

REGISTER_COMPONENT(AIAcitonBossMultiShooter);

void AIAcitonBossMultiShooter::Bind(engine::Fields& fields) {
    AIActionBossShot::Bind(fields);
    BIND(m_Shooters);
}

void AIAcitonBossMultiShooter::InitNotice() {
    m_MultiShotNotices.clear();
    for (const auto& point : m_Shooters)
        m_MultiShotNotices.push_back(CreateFan(point->LocalPosition()));
}

void AIAcitonBossMultiShooter::OnNoticeAiming(const CharaCore&) {
    for (size_t i = 0; i < m_Shooters.size(); ++i) {
        const engine::Vec3 point = m_Shooters[i]->Position();
        // The target is straight below the point: facing right the fan centres on -90 degrees,
        // facing left on 90.
        SetAimingNotices(point, point - engine::Vec3(0, ShotAimLength(), 0), m_MultiShotNotices[i]);
    }
}

void AIAcitonBossMultiShooter::OnShot() {
    for (const Fan& fan : m_MultiShotNotices)
        Fire(fan);
}
