/*
 * Runs a talk as one extra animation, with the flag raised until its end or until the person is
 * hidden.
 */
#include "stage/chara/NPCAction.h"

#include "engine/scene/Fields.h"
#include "stage/chara/CharaAnimation.h"

REGISTER_COMPONENT(NPCAction);

void NPCAction::Talk(engine::Vec3 pos, engine::Callback<> onTalkEnded) {
    if (!charaAnim() || !IsActiveAndEnabled())
        return;
    m_IsTalkNow = true;
    // The facing is captured here, before the turn below changes it.
    const auto finish = [this, wasRight = IsFacingRight(), onTalkEnded] {
        m_IsTalkNow = false;
        charaAnim()->SetIsRight(wasRight);
        charaAnim()->ToIdle();
        onTalkEnded();
    };
    charaAnim()->SetIsRight(pos.x > positionXY().x);
    charaAnim()->ToExtra({this, finish});
}
