#pragma once

#include "app/XORandom.h"
#include "engine/tween/Tweens.h"
#include "ui/base/UIComponent.h"

/// What the flying effects share. An effector is visible, and so busy, from `Show` until it lands; its delay and fade
/// hold for one flight. A flight starts from a point local to the parent; all other points are in the world.
template <class Effector>
class MoveEffector : public UIComponent<> {
public:
    /// A random point near the start, then the goal.
    static std::vector<engine::Vec3> GetFlickPath(engine::Vec3 posFrom, engine::Vec3 posTo) {
        const float reach = 0.25f * glm::distance(posFrom, posTo);
        const float x = XORandom::RandRange(-1.0f, 1.0f);
        const float y = XORandom::RandRange(-1.0f, 1.0f);
        return {posFrom + engine::Vec3(x, y, 0) * reach, posTo};
    }

    float DelayTime() const { return m_DelayTime; }
    Effector& SetDelay(float delay) {
        m_DelayTime = delay;
        return static_cast<Effector&>(*this);
    }

    bool IsFadeOut() const { return m_IsFadeOut; }
    Effector& SetFadeOut(bool fade) {
        m_IsFadeOut = fade;
        return static_cast<Effector&>(*this);
    }

    void SetDefault() {
        m_DelayTime = 0;
        m_IsFadeOut = false;
    }

protected:
    /// Appears at the start, and answers a sequence that begins with the delay.
    engine::Tween TakeOff(engine::Vec3 posFrom) {
        SetIsVisible(true);
        GetObject().SetLocalPosition(posFrom);
        const engine::Tween flight = engine::tween::Sequence(this);
        return m_DelayTime > 0 ? flight.AppendInterval(m_DelayTime) : flight;
    }

    engine::Tween FlickTo(engine::Vec3 posTo, float time) {
        return engine::tween::Path(GetObject(), GetFlickPath(GetObject().Position(), posTo), time)
            .SetEase(engine::Ease::InOutQuad);
    }

    void Land(const engine::Callback<>& onClose) {
        SetIsVisible(false);
        SetDefault();
        onClose();
    }

private:
    float m_DelayTime = 0;
    bool m_IsFadeOut = false;
};
