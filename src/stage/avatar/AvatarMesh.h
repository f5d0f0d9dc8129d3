#pragma once

#include "stage/avatar/AvatarParts.h"

/// Gives the mesh renderer beside it the quads of an avatar. A part's picture is two by two cells, and each quad shows
/// one cell and follows one bone.
class AvatarMesh : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

protected:
    void OnCreated() override;

private:
    struct Quad {
        /// The first of its four vertices. Quads are listed, and drawn, by rising number.
        int vertex = 0;
        AvatarPartType part = AvatarPartType::Head;
        /// Across, then down.
        int cell = 0;
        engine::Handle<engine::Object> bone;

        void Bind(engine::Fields& fields);
    };

    /// In the avatar's own space.
    engine::Rect m_Area;
    std::vector<Quad> m_Quads;
};
