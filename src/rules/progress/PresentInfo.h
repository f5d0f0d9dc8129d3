#pragma once

#include "data/master/DBMPresent.h"
#include "data/master/DBMPresentDetail.h"
#include "data/player/DBTPresent.h"

#include <cstdint>
#include <vector>

/// A present with its rewards, waiting or received.
struct PresentInfo {
    /// The id with which the screens ask for all waiting presents.
    static constexpr int AllId = -1;

    DBMPresent rec;
    std::vector<DBMPresentDetail> details;
    DBTPresent::State state = DBTPresent::State::CanObtain;
    int64_t last_ut = 0;

    bool CanObtain() const { return state == DBTPresent::State::CanObtain; }
};
