#pragma once

#include "data/master/Interpolation.h"
#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

/// A guard's skill.
struct DBMSkill {
    enum class SkillKind { None, Kind11 = 11, Kind12, Kind13, Kind14, Kind15, Kind16, Kind17, Kind18 };
    enum class SkillType { None, Attack, Cure, Buff };
    enum class TargetType { None, One, Range, All };
    enum class BuffType { None, Attack, Evation, Defence, Move, Agility, Drop, Critical, Cure };

    int skill_id = 0;
    /// The pool it is drawn from.
    int skill_kind = 0;
    std::string name_key;
    std::string info_key;
    std::string icon_key;
    int skill_type = 0;
    int target_type = 0;
    std::string asset_name;
    int cool_min = 0;
    int cool_max = 0;
    int target_range = 0;
    /// Strength in percent: of the attack, of the cure or of the buff.
    int effect_rate = 0;
    int hit_count = 0;
    int buff_type = 0;
    /// Seconds the buff lasts.
    int time = 0;

    RECORD_FIELDS(skill_id, skill_kind, name_key, info_key, icon_key, skill_type, target_type, asset_name, cool_min,
                  cool_max, target_range, effect_rate, hit_count, buff_type, time)
    RECORD_KEY(int, skill_id)

    SkillKind skillKind() const { return static_cast<SkillKind>(skill_kind); }
    SkillType skillType() const { return static_cast<SkillType>(skill_type); }
    TargetType targetType() const { return static_cast<TargetType>(target_type); }
    BuffType buffType() const { return static_cast<BuffType>(buff_type); }
    int GetCoolTime(int lv) const { return LevelLine(cool_min, cool_max, lv); }
};

class DBMSkillCache : public CacheMaster<int, DBMSkill> {
public:
    DBMSkillCache() : CacheMaster("dbm_skill") {}

    /// The skills of a pool by ascending id.
    std::vector<DBMSkill> FindByKind(DBMSkill::SkillKind kind) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMSkill> m_KVKindSkills;
};
