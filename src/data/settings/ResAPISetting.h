#pragma once

#include "app/RecordFields.h"
#include "app/TimeUtil.h"

#include <optional>
#include <vector>

/// The wait between two advert draws of one loot box.
struct LootBoxAd {
    int bid = 0;
    /// Minutes.
    int ad = 0;

    RECORD_FIELDS(bid, ad)

    /// Seconds.
    int AdInterval() const { return TimeUtil::MinToSec(ad); }
};

/// The wait between two collections of one time bonus.
struct TimeBonusSpan {
    int tid = 0;
    /// Minutes.
    int ts = 0;

    RECORD_FIELDS(tid, ts)
};

/// A present that is on offer from `s` to `e`.
struct DistributingPresent {
    std::string s;
    std::string e;
    int pid = 0;

    RECORD_FIELDS(s, e, pid)
};

/// The server's reply at start-up. What is absent, empty text or not above 0 leaves the game's own value standing.
struct ResAPISetting {
    /// The latest version of the application.
    std::string v;
    /// The oldest version that may still be played.
    std::string nv;
    /// The version of the terms of use.
    int tv = 0;
    /// Minutes between any two adverts.
    int ad = 0;
    /// Minutes between two interstitial adverts.
    int adi = 0;
    std::optional<std::vector<LootBoxAd>> lbs;
    std::optional<std::vector<TimeBonusSpan>> tbs;
    /// Minutes between two guard drops.
    int di = 0;
    /// The chance of a guard drop, in percent.
    int dr = 0;
    /// Gems for a continue.
    int cng = 0;
    /// Minutes of a timed buff for each gem.
    int mpg = 0;
    std::optional<std::vector<DistributingPresent>> pre;

    RECORD_FIELDS(v, nv, tv, ad, adi, lbs, tbs, di, dr, cng, mpg, pre)
};
