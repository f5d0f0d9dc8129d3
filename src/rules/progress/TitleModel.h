#pragma once

#include "app/SingletonBase.h"
#include "data/master/DBMTitle.h"
#include "data/player/DBTTitle.h"
#include "rules/progress/TitleInfo.h"

#include <map>
#include <vector>

/// Titles: earned once, by the player's and the current world's counters, and never lost.
class TitleModel : public SingletonBase<TitleModel> {
public:
    /// By id.
    std::vector<DBMTitle> GetMasterTitles() const;
    std::vector<DBMTitle> GetMasterTitlesByType(DBMTitle::TitleType type) const;
    std::map<int, DBTTitle> GetTitleKeyValue() const;
    std::map<int, DBTTitle> GetEaenedTitles() const;
    std::vector<TitleInfo> GetAllTitles(bool isEarnedOnly) const;

    /// Marks the current world for the titles that ask for a completed day or week of quests.
    void SetDailyQuestAchieved(bool isAchieved);
    void SetWeeklyQuestAchieved(bool isAchieved);

    /// Stores the titles that have just been earned and gives them as they were listed before.
    std::vector<TitleInfo> CheckTitleEarn(int world_id);
    bool CheckCondAchieved(const TitleInfo& title, int world_id) const;
    void SaveAchievedTitle(const TitleInfo& title);
};
