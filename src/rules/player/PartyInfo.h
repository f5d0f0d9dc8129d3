#pragma once

#include "rules/player/CharaStatus.h"

#include <memory>

/// One of the player's parties. Copies share the member list, so they follow later changes.
class PartyInfo {
public:
    explicit PartyInfo(int number = 0) : partyNo(number) {}

    int PartyNo() const { return partyNo; }
    const CharaStatusList& members() const { return *m_Members; }
    int MemberCount() const { return static_cast<int>(m_Members->size()); }

private:
    friend class CharacterModel;

    int partyNo;
    std::shared_ptr<CharaStatusList> m_Members = std::make_shared<CharaStatusList>();
};
