#pragma once

#include "screens/party/PartyDeckPopup.h"

#include <map>

class UIScrollRect;
class UITabButton;
class UITabGroup;

/// The party editor: one deck above the whole roster. Every change is raised as an event, which the presenter answers
/// with `RefreshParty`. It keeps its tab between openings.
class PartyPopup : public PartyDeckPopup {
public:
    enum class TabPage { View, MemberChange };

    /// Right of the caption, with the hand beside the tab: from above it would hide the levels of the party's row.
    static constexpr engine::Vec3 TutoOffsetDeck{22, 0, 0};
    /// On the face, above the level that the portrait's foot shows.
    static constexpr engine::Vec3 TutoOffsetCharaButton{10, 8, 0};

    void Bind(engine::Fields& fields) override;

    /// Shows the deck `shownPartyNo`, and marks `nowPartyNo` as the party on duty. `onClose` learns whether any party
    /// was changed.
    void ShowParty(UIView* parent, int nowPartyNo, int shownPartyNo, std::vector<PartyInfo> parties,
                   const CharaStatusList& characters, int maxChara, engine::Callback<bool> onClose);
    void RefreshParty(int nowPartyNo, std::vector<PartyInfo> parties);
    void RefreshCharacters(const CharaStatusList& characters, int maxChara);
    void RefreshStatus() override;
    void OnChangePage(TabPage tabPage);
    void ShowTutorial_ShowParty();

    /// With the deck and the character's uid.
    engine::Callback<int, int64_t> onAddMember;
    engine::Callback<int, int64_t> onDelMember;
    /// The deck is to become the current party.
    engine::Callback<int> onChangeParty;

protected:
    void SetupEvent() override;
    void SetPartyDeck(int partyNo) override;
    void SetPartyMembers() override;
    void OnClickMember(const CharacterButton& button) override;
    void OnEndShowTransition() override;

private:
    bool IsMemberChange() const;
    bool IsTargetFullMember() const;
    void OnClickCharacter(const CharacterButton& button);
    void SetMemberBadge(bool isBadge);
    /// With badges, they mark who can be added, and nobody else can be tapped.
    void SetCharacterBadge(bool isBadge);
    void UnsetMemberCharaBadge();
    void PointAtFirstCharacter() const;

    engine::Handle<UITabGroup> tabParty;
    engine::Handle<UITabButton> btnDeck;
    engine::Handle<UISoundButton> btnSetParty;
    engine::Handle<engine::Image> imgNowParty;
    engine::Handle<engine::Text> lblCharaSpace;
    engine::Handle<CharacterButton> btnCharaBase;
    engine::Handle<UIScrollRect> scrCharas;

    RowList<CharacterButton> m_CharaButtonList;
    std::map<int64_t, engine::Handle<CharacterButton>> m_KVCharaButtons;
    int CurrentPartyNo = 1;
    bool m_ShowTutorial = false;
    bool IsModifyParty = false;
};
