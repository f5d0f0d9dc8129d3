#pragma once

#include "data/master/DBMEnchant.h"
#include "data/master/DBMTitle.h"
#include "data/player/DBTTitle.h"

#include <optional>

/// A title, with its enchant once the player has a row of it.
struct TitleInfo {
    DBMTitle m_title;
    std::optional<DBTTitle> t_title;
    std::optional<DBMEnchant> m_enchant;

    bool IsEarned() const { return t_title && t_title->state == static_cast<int>(DBTTitle::EarnState::Earned); }
};
