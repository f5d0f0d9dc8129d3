#pragma once

#include "data/master/DBMBuffTime.h"
#include "data/player/DBTBuffTime.h"

#include <optional>

/// A timed buff and its last start. Times are seconds against the game clock's now.
struct BuffTimeInfo {
    DBMBuffTime m_buff_time;
    std::optional<DBTBuffTime> t_buff_time;

    bool InActive() const;
    int RestActiveTime() const;
    /// The length of the current or last activation.
    int FullActiveTime() const;
    /// It is not running, and neither its waiting time nor its daily limit forbids a start.
    bool IsReady() const;
};
