#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {
class AlphaGroup;
class Camera;
} // namespace engine
class UIReactionController;
class WorldMap;

/// The part of the screen, from the bottom edge up, in which the world map shows and is touched. As its page fades in
/// the map slides up into it and lifts the picture of the town, which is cut off where the map covers it.
class WorldMapWindow : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    void Bind(engine::Fields& fields) override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

protected:
    void OnDisabled() override;

private:
    void OnLateUpdate() override;
    bool IsFollowing(const engine::PointerEvent& event) const;
    void PlaceTown(float lift, float covered) const;

    engine::Handle<WorldMap> worldMap;
    engine::Handle<engine::AlphaGroup> m_Page;
    engine::Handle<UIReactionController> m_ReactionController;
    /// How far above the window the town's road runs, in canvas units.
    float m_TownClearance = 0;

    engine::Handle<engine::Camera> m_TownCamera;
    std::optional<engine::Rect> m_Viewport;
    /// The map follows one finger at a time.
    std::optional<int> m_Finger;
};
