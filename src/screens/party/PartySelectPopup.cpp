#include "screens/party/PartySelectPopup.h"

#include "app/TimeEvent.h"
#include "data/player/DBTParty.h"
#include "engine/scene/Fields.h"
#include "screens/tutorial/TutorialManager.h"

REGISTER_COMPONENT(PartySelectPopup);

void PartySelectPopup::Bind(engine::Fields& fields) {
    PartyDeckPopup::Bind(fields);
    BIND(btnDecide, btnParty, pnlNoGuard);
}

void PartySelectPopup::SetupEvent() {
    PartyDeckPopup::SetupEvent();
    HideOnClick(btnClose, doneAction, DoneAction::None);
    HideOnClick(btnDecide, doneAction, DoneAction::Decide);
    btnParty->onClick.Add(this, [this] { onShowParty(PartyNo()); });
}

void PartySelectPopup::ShowExploreParty(UIView* parent, int nowPartyNo, std::vector<PartyInfo> parties,
                                        engine::Callback<DoneAction, int> onClose) {
    m_Parties = std::move(parties);
    SetPartyDeck(nowPartyNo);

    const bool isTutorial = TutorialManager::Instance().IsNowStep(TutorialStep::Tuto_Explore01);
    if (isTutorial)
        TimeEvent::DelayCall(WaitShowTransition(), {this, &PartySelectPopup::PointTheWay});
    ShowModal(parent, {this, [this, isTutorial, onClose] {
                           if (isTutorial)
                               TutorialManager::Instance().Hide();
                           onClose(doneAction, PartyNo());
                       }});
}

void PartySelectPopup::OnUnlockModal() {
    // The popup that has closed may have edited this deck, or dismissed one of its members.
    SetPartyMembers();
    PointTheWay();
}

void PartySelectPopup::SetPartyMembers() {
    PartyDeckPopup::SetPartyMembers();
    const bool isEmpty = ShownMembers().empty();
    btnDecide->SetIsInteractable(!isEmpty);
    pnlNoGuard->SetActive(isEmpty);
}

void PartySelectPopup::SetPartyDeck(int partyNo) {
    PartyDeckPopup::SetPartyDeck(partyNo);
    // Flipped while open: the deck now on show may have nobody to send.
    if (IsVisible())
        PointTheWay();
}

void PartySelectPopup::PointTheWay() const {
    TutorialManager& tutorial = TutorialManager::Instance();
    if (!tutorial.IsNowStep(TutorialStep::Tuto_Explore01))
        return;
    if (HasGuards(PartyNo()))
        return tutorial.ShowPointer(btnDecide->GetObject().Position(), TutoOffsetButton, ArrowDir::Top);
    // A greyed Confirm takes no tap: the hand shows the way to the nearest deck that has guards, or nothing. The
    // arrows are pinned at their outer edges.
    const auto middle = [](const UISoundButton& button) {
        return button.GetObject().LocalToWorld(engine::Vec3(button.GetObject().LocalRect().Center(), 0));
    };
    for (int step = 1; step < DBTParty::MaxParties; ++step) {
        if (HasGuards(PartyNo() - step))
            return tutorial.ShowPointer(middle(*btnPrev), TutoOffsetFlip, ArrowDir::Left);
        if (HasGuards(PartyNo() + step))
            return tutorial.ShowPointer(middle(*btnNext), -TutoOffsetFlip, ArrowDir::Right);
    }
    tutorial.Hide();
}

bool PartySelectPopup::HasGuards(int partyNo) const {
    return partyNo >= 1 && partyNo <= int(m_Parties.size()) && !m_Parties[size_t(partyNo - 1)].members().empty();
}
