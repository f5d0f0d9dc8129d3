/*
 * Plays a banner message as a single tween sequence, from fade-in to fade-out, then tells the
 * caller.
 */
#include "screens/banner/FlowMessagePanel.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/widget/Text.h"

namespace tween = engine::tween;
using engine::Ease;

REGISTER_COMPONENT(FlowMessagePanel);

void FlowMessagePanel::Bind(engine::Fields& fields) {
    BIND(rtOffset, lblMessage);
}

void FlowMessagePanel::ShowFlowMessage(std::string text, engine::Callback<> onComplete) {
    lblMessage->SetText(std::move(text));
    // Position and alpha are reset before Show, so the banner does not flash where the last
    // message ended.
    rtOffset->SetLocalPosition({OffsetFromX, rtOffset->LocalPosition().y, 0});
    SetAlpha(0);
    Show();

    tween::Sequence(this)
        .Append(tween::Fade(*this, 1, FadeTime))
        .Join(tween::LocalMove(*rtOffset, tween::Axis::X, 0, FadeTime))
        .AppendInterval(HoldTime)
        .Append(tween::Fade(*this, 0, FadeTime).SetEase(Ease::InQuad))
        .Join(tween::LocalMove(*rtOffset, tween::Axis::X, OffsetToX, FadeTime).SetEase(Ease::InQuad))
        .OnComplete([this, onComplete] {
            // Hiding comes first, so that a callback which shows another message does not have it
            // hidden again.
            Hide();
            onComplete();
        })
        .OnRealTime();
}
