/*
 * Passes one finger's events on to the map and, late in each frame, places the pictures of the map
 * and the town by the page's alpha. The last viewport is remembered, so the map's camera is only
 * set when something changed.
 */
#include "home/map/WorldMapWindow.h"

#include "app/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/widget/AlphaGroup.h"
#include "engine/widget/Canvas.h"
#include "home/map/WorldMap.h"
#include "ui/base/UIReactionController.h"

REGISTER_COMPONENT(WorldMapWindow);

void WorldMapWindow::Bind(engine::Fields& fields) {
    BIND(worldMap, m_Page, m_ReactionController, m_TownClearance);
}

bool WorldMapWindow::IsFollowing(const engine::PointerEvent& event) const {
    // A new press takes over from the finger before it. Until the first press m_Finger is empty
    // and matches no event.
    return m_Finger == event.id && worldMap->IsVisible() && m_ReactionController->CanReaction();
}

void WorldMapWindow::OnPointerDown(const engine::PointerEvent& event) {
    m_Finger = event.id;
    worldMap->OnPointerDown(event);
}

void WorldMapWindow::OnDrag(const engine::PointerEvent& event) {
    if (IsFollowing(event))
        worldMap->OnDrag(event);
}

void WorldMapWindow::OnPointerUp(const engine::PointerEvent& event) {
    if (IsFollowing(event))
        worldMap->OnPointerUp(event);
}

void WorldMapWindow::OnLateUpdate() {
    const float screenHeight = engine::Canvas::ScreenSize().y;
    const float height = GetObject().Size().y / screenHeight;
    // With a height of 0.5 and an alpha of 0.5, shown is 0.5 and the map's viewport starts at
    // -0.25, half of it below the screen. A hidden map counts as 0.
    const float shown = worldMap->IsVisible() ? glm::smoothstep(0.0f, 1.0f, m_Page->Alpha()) : 0;
    if (const engine::Rect viewport{0, (shown - 1) * height, 1, height}; viewport != m_Viewport) {
        m_Viewport = viewport;
        worldMap->SetViewport(viewport);
    }

    // The stage camera has the road in the middle of its picture.
    m_TownCamera = CameraManager::Instance().mainCamera();
    // For a height of 0.6 and a clearance of 0.05 of the screen the lift is 0.15, which takes the
    // road from 0.5 to 0.65.
    const float lift = height + m_TownClearance / screenHeight - 0.5f;
    PlaceTown(shown * lift, std::max(shown * height - worldMap->Camera().CropArch(), 0.0f));
}

void WorldMapWindow::OnDisabled() {
    // Gives the town the whole screen again, as no later update would do it.
    PlaceTown(0, 0);
}

void WorldMapWindow::PlaceTown(float lift, float covered) const {
    if (!m_TownCamera)
        return;
    m_TownCamera->SetViewport({0, lift, 1, 1});
    m_TownCamera->SetCrop({0, covered, 1, 1 - covered});
}
