#pragma once

#include "data/table/CacheTable.h"

struct KeyDBTParty {
    int party_no = 0;
    int64_t character_uid = 0;

    RECORD_FIELDS(party_no, character_uid)
    bool operator==(const KeyDBTParty&) const = default;
};

/// One member of one party. A guard may be in several parties.
struct DBTParty {
    static constexpr int MaxPartyMembers = 5;
    static constexpr int StartPartyNo = 1;
    static constexpr int MaxParties = 4;

    int party_no = 0;
    int64_t character_uid = 0;

    RECORD_FIELDS(party_no, character_uid)
    RECORD_KEY(KeyDBTParty, party_no, character_uid)
};

class DBTPartyCache : public CacheTable<KeyDBTParty, DBTParty> {
public:
    DBTPartyCache() : CacheTable("dbt_party") {}

    /// The party's members by ascending `character_uid`.
    std::vector<DBTParty> FindByPartyNo(int partyNo) const;
};
