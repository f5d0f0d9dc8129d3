/*
 * Shows and hides a hand that bounces downwards, with an effect beside it that a scene may leave
 * out.
 */
#include "screens/tutorial/TutoPointer.h"

#include "engine/scene/Fields.h"
#include "screens/tutorial/HandBounce.h"

REGISTER_COMPONENT(TutoPointer);

void TutoPointer::Bind(engine::Fields& fields) {
    BIND(imgHand);
    BIND_OPTIONAL(effPointer);
}

void TutoPointer::Show() {
    UIPanel::Show();
    if (effPointer)
        effPointer->SetActive(true);
    // Made once and then reused: a second tween made in mid-bounce would take the displaced hand
    // as its starting point.
    if (!m_PointerSequence)
        m_PointerSequence = BounceHand(*imgHand, {0, -1});
    m_PointerSequence.Play();
}

void TutoPointer::Hide() {
    m_PointerSequence.Pause();
    if (effPointer)
        effPointer->SetActive(false);
    UIPanel::Hide();
}
