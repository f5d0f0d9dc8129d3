#pragma once

#include "tools/content/check/DesignData.h"

#include <algorithm>
#include <set>

// The rules of the design data that the game would not complain of, but quietly play wrong. Each check adds to the
// data's findings, and passes over a broken reference, which is for `CheckReferences` to report.

/// Every id names a row, and the rows exist that the code or the server setting asks for.
void CheckReferences(DesignData& data);
/// Numbers are within their ranges, and level tables have no gaps.
void CheckValues(DesignData& data);
/// Worlds can be unlocked and generated, and every area has enemies for every level it can have.
void CheckWorlds(DesignData& data);
/// Industries can be unlocked, and everything can be made or built from what can be had before it.
void CheckEconomy(DesignData& data);
/// Quests and titles can be attained, and each reward pays exactly one thing.
void CheckGoals(DesignData& data);
/// Every language has every key, with the placeholders that the code fills, and all its help pages; Japanese and
/// Chinese double their ellipses.
void CheckTexts(DesignData& data);

/// All of the above. They need nothing baked.
inline void CheckDesign(DesignData& data) {
    for (const auto check : {CheckReferences, CheckValues, CheckWorlds, CheckEconomy, CheckGoals, CheckTexts})
        check(data);
}

/// The font can draw every character of the texts.
void CheckGlyphs(DesignData& data);
/// The baked content has every sprite that a table names.
void CheckTableSprites(DesignData& data);
/// The baked content has every template that a table names.
void CheckTableTemplates(DesignData& data);
/// The baked content has every sprite, template and sound that the code asks for by name.
void CheckCodeNames(DesignData& data);
/// Every text key that a scene or template gives a label exists, and every table column whose words it declares.
void CheckSceneTexts(DesignData& data);

/// The ids of the rows that pass `isOpen`, which is asked again whenever more have passed. What is left over depends on
/// itself, or on something that is never there.
template <class IsOpen>
std::set<int> Unlockable(const DesignData::Rows& rows, IsOpen isOpen) {
    std::set<int> open;
    for (bool grew = true; grew;) {
        grew = false;
        for (const DesignData::Row& row : rows) {
            if (!open.contains(row.Id()) && isOpen(row, open))
                grew = open.insert(row.Id()).second;
        }
    }
    return open;
}
