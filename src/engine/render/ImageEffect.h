#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Material;

/// A full-screen pass over the picture of the camera on the same object. Several run in the order of the components.
class ImageEffect : public Component {
public:
    /// Asked each time the camera is drawn: the material to pass the picture through as "_MainTex", or none.
    virtual const Material* PrepareEffect() = 0;
};

} // namespace engine
