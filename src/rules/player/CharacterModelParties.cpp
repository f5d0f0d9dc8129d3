/*
 * Keeps party membership in two places at once: rows in the party table, and in-memory lists of
 * the roster's own status pointers. Loading turns rows into lists, while adding or removing a
 * member changes both and then recomputes the party flag on the statuses. The roster must be
 * loaded before the parties, since rows are resolved through `GetCharaStatus`.
 */
#include "data/DBModel.h"
#include "rules/Lookup.h"
#include "rules/player/CharacterModel.h"

#include <algorithm>

namespace {

DBTPartyCache& PartyRows() {
    return DBModel::Instance().dbTPartyCache();
}

} // namespace

void CharacterModel::LoadParties() {
    for (int i = 0; i < DBTParty::MaxParties; ++i)
        m_Parties.emplace_back(DBTParty::StartPartyNo + i);
    // Rows naming an unknown party or an unloaded guard, and rows beyond the member limit, are
    // passed over but stay in the table.
    for (const DBTParty& row : PartyRows().Records()) {
        const auto party = GetParty(row.party_no);
        const CharaStatusPtr status = GetCharaStatus(row.character_uid);
        if (party && status && party->MemberCount() < DBTParty::MaxPartyMembers)
            party->m_Members->push_back(status);
    }
}

// Gives a copy, yet callers change the party through it: the copy has to share the list behind
// `m_Members`.
std::optional<PartyInfo> CharacterModel::GetParty(int partyNo) const {
    const auto party = std::ranges::find(m_Parties, partyNo, &PartyInfo::PartyNo);
    return party != m_Parties.end() ? std::optional(*party) : std::nullopt;
}

std::optional<PartyInfo> CharacterModel::ApplyCurrentParty(int partyNo) {
    if (m_Parties.empty())
        return std::nullopt;
    // Throws before the number is assigned, so a bad number leaves the current party as it was.
    PartyInfo party = Require(GetParty(partyNo), "party not found:", partyNo);
    m_CurrentPartyNo = partyNo;
    RefreshCurrentPartyMember();
    return party;
}

void CharacterModel::RefreshCurrentPartyMember() {
    // With no current party, every flag is cleared.
    const auto party = GetCurrentParty();
    for (const CharaStatusPtr& status : m_Characters)
        status->SetIsPartyMember(party && std::ranges::count(party->members(), status) > 0);
}

bool CharacterModel::SetPartyMember(int partyNo, int64_t characterUId) {
    const auto party = GetParty(partyNo);
    if (!party || party->MemberCount() >= DBTParty::MaxPartyMembers)
        return false;
    // After every other row, so that the party is read back in the order in which it was put together.
    PartyRows().Append(GetPreparedPartyMember(partyNo, characterUId));
    if (const CharaStatusPtr status = GetCharaStatus(characterUId))
        party->m_Members->push_back(status);
    RefreshCurrentPartyMember();
    return true;
}

void CharacterModel::UnsetPartyMember(int partyNo, int64_t characterUId) {
    PartyRows().Delete({partyNo, characterUId});
    // An unloaded guard gives null here, which matches nothing because null is never put in a
    // list.
    if (const auto party = GetParty(partyNo))
        std::erase(*party->m_Members, GetCharaStatus(characterUId));
    RefreshCurrentPartyMember();
}

std::optional<DBTParty> CharacterModel::GetPartyMember(int partyNo, int64_t characterUId) const {
    return PartyRows().Find({partyNo, characterUId});
}

DBTParty CharacterModel::GetPreparedPartyMember(int partyNo, int64_t characterUId) const {
    return GetPartyMember(partyNo, characterUId).value_or(DBTParty{partyNo, characterUId});
}
