#pragma once

#include "engine/widget/Image.h"
#include "ui/panels/MoveEffector.h"

/// Flies an icon along a curve, on real time.
class IconMoveEffector : public MoveEffector<IconMoveEffector> {
public:
    void Bind(engine::Fields& fields) override;

    engine::Image* icon() const { return m_Icon; }
    IconMoveEffector& SetIcon(const engine::Sprite& sprite);
    IconMoveEffector& SetIconNativeSize();

    IconMoveEffector& Show(engine::Vec3 posFrom, engine::Vec3 posTo, float time, engine::Callback<> onClose = {});
    /// First goes straight to `posRelay` and waits there. That leg takes half as long as the curve, on top of `time`.
    IconMoveEffector& Show(engine::Vec3 posFrom, engine::Vec3 posRelay, engine::Vec3 posTo, float time, float wait = 0,
                           engine::Callback<> onClose = {});

private:
    IconMoveEffector& Finish(const engine::Tween& flight, engine::Vec3 posTo, float time, engine::Callback<> onClose);

    engine::Handle<engine::Image> m_Icon;
};
