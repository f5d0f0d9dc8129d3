#pragma once

#include "data/table/CacheMaster.h"

/// A present. The server setting says when it is on offer.
struct DBMPresent {
    enum class PresentKind { None, Distributing };

    int present_id = 0;
    int present_kind = 0;
    std::string name_key;
    std::string info_key;

    RECORD_FIELDS(present_id, present_kind, name_key, info_key)
    RECORD_KEY(int, present_id)

    PresentKind presentKind() const { return static_cast<PresentKind>(present_kind); }
};

class DBMPresentCache : public CacheMaster<int, DBMPresent> {
public:
    DBMPresentCache() : CacheMaster("dbm_present") {}
};
