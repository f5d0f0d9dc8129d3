/*
 * Keeps a list of percent buffs with their end times and sums or applies those still running.
 * Expiry needs no timer: adding, summing and applying first drop what has ended. The buff type is
 * only stored, and all entries count together whatever their type.
 */
#include "rules/player/SkillBuff.h"

#include "app/Saturate.h"
#include "engine/core/Time.h"

SkillBuffInfo SkillBuff::AddBuff(DBMSkill::BuffType buffType, int percent, int time) {
    RemoveTimeOver();
    m_BuffInfos.push_back({buffType, engine::GameTime() + time, percent});
    return m_BuffInfos.back();
}

void SkillBuff::RemoveTimeOver() const {
    // A buff still counts at the exact moment of its end.
    std::erase_if(m_BuffInfos, [](const SkillBuffInfo& buff) { return engine::GameTime() > buff.tt; });
}

int SkillBuff::GetPercentBuff() const {
    RemoveTimeOver();
    int percent = 0;
    for (const SkillBuffInfo& buff : m_BuffInfos)
        percent = SaturateAdd(percent, buff.percent);
    return percent;
}

int SkillBuff::ApplyBuff(int value) const {
    RemoveTimeOver();
    int buffed = value;
    // Each percentage is taken of the original value, so buffs do not compound. Two buffs of 10
    // percent on 15 add 1 each and give 17, where the float form gives 18.
    for (const SkillBuffInfo& buff : m_BuffInfos)
        buffed = SaturateAdd(buffed, CalcPercent(value, buff.percent));
    return buffed;
}

float SkillBuff::ApplyBuff(float value) const {
    RemoveTimeOver();
    float buffed = value;
    for (const SkillBuffInfo& buff : m_BuffInfos)
        buffed += CalcPercent(value, buff.percent);
    return buffed;
}

int SkillBuff::CalcPercent(int val, int percent) {
    // The cast selects the float overload. Without it this function would call itself forever.
    return Saturate(CalcPercent(static_cast<float>(val), percent));
}

float SkillBuff::CalcPercent(float val, int percent) {
    // The percent becomes a float before the division, since integer division would turn anything
    // below 100 into 0.
    return static_cast<float>(percent) / 100 * val;
}
