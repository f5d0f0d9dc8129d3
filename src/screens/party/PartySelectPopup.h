#pragma once

#include "screens/party/PartyDeckPopup.h"

/// Asks which deck goes out on a run. It changes nothing itself, and reports once, after it has closed.
class PartySelectPopup : public PartyDeckPopup {
public:
    enum class DoneAction { None, Decide };

    /// From below, under the caption: from the side the hand would lie between Confirm and the button beside it.
    static constexpr engine::Vec3 TutoOffsetButton{0, -7, 0};
    /// Towards the hand that stands beside Prev, to leave the arrow in sight; Next takes it mirrored.
    static constexpr engine::Vec3 TutoOffsetFlip{4, 0, 0};

    void Bind(engine::Fields& fields) override;
    /// `onClose` also receives the deck that was on show, whatever the answer.
    void ShowExploreParty(UIView* parent, int nowPartyNo, std::vector<PartyInfo> parties,
                          engine::Callback<DoneAction, int> onClose);

    /// With the deck on show.
    engine::Callback<int> onShowParty;

protected:
    void SetupEvent() override;
    void OnUnlockModal() override;
    /// A deck without guards cannot go out: the merchant cannot win a fight alone. It may still be edited.
    void SetPartyMembers() override;
    void SetPartyDeck(int partyNo) override;

private:
    /// While the tutorial asks for a party: at Confirm, or, for a deck that has nobody to send, at the way to one that
    /// has.
    void PointTheWay() const;
    bool HasGuards(int partyNo) const;

    engine::Handle<UISoundButton> btnDecide;
    engine::Handle<UISoundButton> btnParty;
    engine::Handle<engine::Object> pnlNoGuard;
    DoneAction doneAction = DoneAction::None;
};
