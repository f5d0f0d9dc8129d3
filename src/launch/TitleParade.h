#pragma once

#include "engine/scene/Component.h"

/// The march behind the title: the figures below it walk on the spot while the scenery slides past. The camera stays
/// where it is, because the next scene takes it over before this one has gone.
class TitleParade : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

protected:
    void OnFirstActive() override;

private:
    /// Scenery that repeats every `width` units.
    struct Strip {
        engine::Handle<engine::Object> object;
        float speed = 0;
        float width = 6;

        void Bind(engine::Fields& fields);
    };

    void OnUpdate() override;

    std::vector<Strip> strips;
};
