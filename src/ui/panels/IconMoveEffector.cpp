/*
 * Builds each flight as one tween sequence: the delay, an optional straight leg with a wait, then
 * the curve to the goal. Both Show methods begin with TakeOff and end in Finish, which adds the
 * curve and the fade and has Land called on completion. Delay and fade are read while the sequence
 * is built, so they must be set before Show.
 */
#include "ui/panels/IconMoveEffector.h"

#include "engine/scene/Fields.h"

namespace {

// White with no alpha, so that the fade from white changes the opacity alone.
constexpr engine::Color ColorZero{1, 1, 1, 0};

} // namespace

REGISTER_COMPONENT(IconMoveEffector);

void IconMoveEffector::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(m_Icon);
}

IconMoveEffector& IconMoveEffector::SetIcon(const engine::Sprite& sprite) {
    if (m_Icon)
        m_Icon->SetSprite(sprite);
    return *this;
}

IconMoveEffector& IconMoveEffector::SetIconNativeSize() {
    if (m_Icon)
        m_Icon->SetNativeSize();
    return *this;
}

IconMoveEffector& IconMoveEffector::Show(engine::Vec3 posFrom, engine::Vec3 posTo, float time,
                                         engine::Callback<> onClose) {
    return Finish(TakeOff(posFrom), posTo, time, std::move(onClose));
}

IconMoveEffector& IconMoveEffector::Show(engine::Vec3 posFrom, engine::Vec3 posRelay, engine::Vec3 posTo, float time,
                                         float wait, engine::Callback<> onClose) {
    // The wait is taken out of the time if something remains: time 1 and wait 0.2 give 0.8, so the
    // leg takes 0.4, the wait 0.2 and the curve 0.8. Otherwise the full time is used, which keeps
    // the duration from falling to 0 or below.
    const float duration = time > wait ? time - wait : time;
    const engine::Tween flight = TakeOff(posFrom);
    flight.Append(engine::tween::Move(GetObject(), posRelay, duration / 2).SetEase(engine::Ease::InOutQuad))
        .AppendInterval(wait);
    return Finish(flight, posTo, duration, std::move(onClose));
}

IconMoveEffector& IconMoveEffector::Finish(const engine::Tween& flight, engine::Vec3 posTo, float time,
                                           engine::Callback<> onClose) {
    flight.Append(FlickTo(posTo, time));
    if (m_Icon) {
        // An earlier flight may have left the icon faded out.
        m_Icon->SetTint(engine::White);
        // Joined to the curve just appended, so the icon fades during that part and not on the way
        // to the relay point.
        if (IsFadeOut())
            flight.Join(engine::tween::Tint(*m_Icon, ColorZero, time).SetEase(engine::Ease::InOutQuad));
    }
    // Land hides the effector and resets its settings before it runs onClose, so the callback can
    // start the next flight on this same effector.
    flight.OnComplete([this, onClose] { Land(onClose); }).OnRealTime();
    return *this;
}
