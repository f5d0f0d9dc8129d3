#pragma once

#include "data/table/CacheMaster.h"

/// A log-in bonus campaign.
struct DBMLoginBonus {
    int login_bonus_id = 0;
    std::string name_key;
    /// The period. An absent bound is open; one that is not a date, empty text too, closes the campaign.
    std::optional<std::string> open_dt;
    std::optional<std::string> close_dt;
    /// A campaign that must be completed first; 0 for none.
    int prev_login_bonus_id = 0;
    /// A campaign that names itself here repeats.
    int next_login_bonus_id = 0;

    RECORD_FIELDS(login_bonus_id, name_key, open_dt, close_dt, prev_login_bonus_id, next_login_bonus_id)
    RECORD_KEY(int, login_bonus_id)
};

class DBMLoginBonusCache : public CacheMaster<int, DBMLoginBonus> {
public:
    DBMLoginBonusCache() : CacheMaster("dbm_login_bonus") {}
};
