/*
 * Shows one deck out of m_Parties and steps to its neighbours. Every change of deck goes through
 * the virtual SetPartyDeck, which stores the number and then updates name, arrows and member
 * buttons from it. Derived popups fill m_Parties first and override the steps to add their own
 * controls.
 */
#include "screens/party/PartyDeckPopup.h"

#include "data/player/DBTParty.h"
#include "engine/scene/Fields.h"

void PartyDeckPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, btnPrev, btnNext, lblDeck, btnMemberBase);
}

void PartyDeckPopup::SetupEvent() {
    btnPrev->onClick.Add(this, [this] { Flip(-1); });
    btnNext->onClick.Add(this, [this] { Flip(1); });
}

void PartyDeckPopup::OnChangeLanguage(AppRes::Language) {
    ShowDeckName();
}

void PartyDeckPopup::RefreshStatus() {
    if (!IsVisible())
        return;
    for (CharacterButton* button : m_MemberButtonList)
        button->RefreshStatus();
}

void PartyDeckPopup::Flip(int step) {
    // A step past either end is ignored: from deck 1, a step of -1 gives 0 and nothing changes.
    if (const int partyNo = m_PartyNo + step; partyNo >= 1 && partyNo <= DBTParty::MaxParties)
        SetPartyDeck(partyNo);
}

void PartyDeckPopup::SetPartyDeck(int partyNo) {
    // Comes first, because ShowDeckName and ShownMembers both read it.
    m_PartyNo = partyNo;
    ShowDeckName();
    btnPrev->SetIsInteractable(partyNo > 1);
    btnNext->SetIsInteractable(partyNo < DBTParty::MaxParties);
    SetPartyMembers();
}

void PartyDeckPopup::ShowDeckName() {
    lblDeck->SetText(AppRes::ToFormat(AppRes::Str::deck, m_PartyNo));
}

const CharaStatusList& PartyDeckPopup::ShownMembers() const {
    // Deck 1 is at index 0. With fewer parties than the number asks for, at() throws, so m_Parties
    // has to be filled before a deck is set.
    return m_Parties.at(size_t(m_PartyNo - 1)).members();
}

void PartyDeckPopup::SetPartyMembers() {
    RebuildRows(btnMemberBase, m_MemberButtonList, ShownMembers(),
                [this](CharacterButton& button, const CharaStatusPtr& member) {
                    button.SetCharacterStatus(member);
                    button.SetIsBadgeVisible(false);
                    button.onClick.Add(this, [this, &button] { OnClickMember(button); });
                });
}

void PartyDeckPopup::OnClickMember(const CharacterButton& button) {
    onShowChara(button.charaStatus()->CharacterUId());
}
