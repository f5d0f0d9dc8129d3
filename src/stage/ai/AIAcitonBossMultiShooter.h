#pragma once

#include "stage/ai/AIActionBossShot.h"

/// A boss shot that rains straight down from several points above the field, wherever the leader is.
class AIAcitonBossMultiShooter : public AIActionBossShot {
public:
    void Bind(engine::Fields& fields) override;
    int CountShooters() const { return static_cast<int>(m_Shooters.size()); }

protected:
    void InitNotice() override;
    void OnNoticeAiming(const CharaCore& target) override;
    void OnShot() override;

private:
    std::vector<engine::Handle<engine::Object>> m_Shooters;
    /// One fan for each shooter point.
    std::vector<Fan> m_MultiShotNotices;
};
