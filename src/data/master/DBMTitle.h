#pragma once

#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

/// A title, earned by reaching a goal, which grants an enchantment.
struct DBMTitle {
    enum class TitleType {
        PlayerLv = 1,
        MoveDistance,
        ObtainMaterial,
        Contract,
        Invest,
        BeginnerQuest,
        ExploreAllArea,
        BuildRoad,
        DailyQuest,
        WeeklyQuest,
    };

    int title_id = 0;
    std::string name_key;
    std::string info_key;
    int title_type = 0;
    /// The world in which the goal counts; 0 for any.
    int cond_world = 0;
    int cond_value1 = 0;
    int cond_value2 = 0;
    int cond_value3 = 0;
    int enchant_id = 0;

    RECORD_FIELDS(title_id, name_key, info_key, title_type, cond_world, cond_value1, cond_value2, cond_value3,
                  enchant_id)
    RECORD_KEY(int, title_id)

    TitleType titleType() const { return static_cast<TitleType>(title_type); }
};

class DBMTitleCache : public CacheMaster<int, DBMTitle> {
public:
    DBMTitleCache() : CacheMaster("dbm_title") {}

    /// The titles of a type by ascending id.
    std::vector<DBMTitle> FindByTitleType(DBMTitle::TitleType titleType) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMTitle> m_KVTitleTypes;
};
