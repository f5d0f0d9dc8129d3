#include "screens/party/PartySelectPopup.h"

#include "app/TimeEvent.h"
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
        TimeEvent::DelayCall(WaitShowTransition(), {this, &PartySelectPopup::PointAtDecide});
    ShowModal(parent, {this, [this, isTutorial, onClose] {
                           if (isTutorial)
                               TutorialManager::Instance().Hide();
                           onClose(doneAction, PartyNo());
                       }});
}

void PartySelectPopup::OnUnlockModal() {
    // The popup that has closed may have edited this deck, or dismissed one of its members.
    SetPartyMembers();
    if (TutorialManager::Instance().IsNowStep(TutorialStep::Tuto_Explore01))
        PointAtDecide();
}

void PartySelectPopup::SetPartyMembers() {
    PartyDeckPopup::SetPartyMembers();
    const bool isEmpty = ShownMembers().empty();
    btnDecide->SetIsInteractable(!isEmpty);
    pnlNoGuard->SetActive(isEmpty);
}

void PartySelectPopup::PointAtDecide() const {
    TutorialManager::Instance().ShowPointer(btnDecide->GetObject().Position(), TutoOffsetButton, ArrowDir::Right);
}
