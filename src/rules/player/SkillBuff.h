#pragma once

#include "data/master/DBMSkill.h"

#include <vector>

/// One timed buff.
struct SkillBuffInfo {
    DBMSkill::BuffType buffType{};
    /// When it ends, in game time.
    double tt = 0;
    int percent = 0;
};

/// The timed percent buffs on one stat. They run on game time, so they wait while the game is stopped.
class SkillBuff {
public:
    void Clear() { m_BuffInfos.clear(); }
    /// Includes buffs that have ended since the last `AddBuff` or `RemoveTimeOver`.
    int CountBuff() const { return static_cast<int>(m_BuffInfos.size()); }
    SkillBuffInfo AddBuff(DBMSkill::BuffType buffType, int percent, int time);
    void RemoveTimeOver() const;

    int GetPercentBuff() const;
    /// Each buff adds its percent of the unbuffed value; the integer form truncates each addition.
    int ApplyBuff(int value) const;
    float ApplyBuff(float value) const;

    static int CalcPercent(int val, int percent);
    static float CalcPercent(float val, int percent);

private:
    /// Reading a stat drops the buffs that have ended.
    mutable std::vector<SkillBuffInfo> m_BuffInfos;
};
