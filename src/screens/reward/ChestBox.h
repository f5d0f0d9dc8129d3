#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "engine/widget/Image.h"

/// A chest that rattles and then springs open. It moves on real time, as game time stands still under a popup.
class ChestBox : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

    /// Takes the look of a box by its `icon_key`. An unknown one changes nothing.
    void SetLook(const std::string& iconKey);
    /// Shut, and at rest.
    void ToIdle();
    /// Rattles for that long, and opens.
    void ToOpen(float seconds);

private:
    void SetIsOpen(bool open);

    engine::Handle<engine::Object> body;
    engine::Handle<engine::Image> imgShut;
    engine::Handle<engine::Image> imgOpen;
    engine::Handle<engine::ParticleEmitter> effBurst;

    engine::Tween m_Opening;
};
