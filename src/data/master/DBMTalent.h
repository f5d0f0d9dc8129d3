#pragma once

#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct TalentInfo;

/// A talent a guard may be born with.
struct DBMTalent {
    /// The tens digit names the statistic; the units digit is 1 for an amount and 2 for a percentage.
    enum class TalentType {
        LifeValue = 11,
        LifePercent = 12,
        AttackValue = 21,
        AttackPercent = 22,
        DefenseValue = 31,
        DefensePercent = 32,
        CureValuePerSec = 41,
        CurePersentPerSec = 42,
        DrainValue = 51,
        DrainPercent = 52,
    };

    int talent_id = 0;
    /// The pool it is drawn from.
    int talent_kind = 0;
    int talent_type = 0;
    int value = 0;

    RECORD_FIELDS(talent_id, talent_kind, talent_type, value)
    RECORD_KEY(int, talent_id)

    TalentType talentType() const { return static_cast<TalentType>(talent_type); }
    TalentInfo ToTalentInfo() const;
    /// Whether a number names a TalentType.
    static bool IsTalentType(int type);
};

class DBMTalentCache : public CacheMaster<int, DBMTalent> {
public:
    DBMTalentCache() : CacheMaster("dbm_talent") {}

    /// The talents of a pool by ascending id.
    std::vector<DBMTalent> FindByKind(int kind) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMTalent> m_KVKindTalents;
};
