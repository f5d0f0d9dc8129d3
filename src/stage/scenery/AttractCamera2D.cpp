/*
 * Moves the stage camera towards the followed point each frame and puts the synchronised objects
 * at the same position. OnUpdate and ForceAdjust both end in AdjustPosition, which applies the
 * move area. The camera is looked up on demand, so methods call targetCamera() before they touch
 * m_TargetCamera.
 */
#include "stage/scenery/AttractCamera2D.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float ShakeTime = 0.5f;
constexpr float ShakeStrength = 0.5f;

} // namespace

REGISTER_COMPONENT(AttractCamera2D);

void AttractCamera2D::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(m_TargetCamera);
    BIND(m_IsAdjustScrool, m_Smoothing, m_Offset, m_MoveArea, m_SyncObjects);
}

engine::Camera* AttractCamera2D::targetCamera() {
    // The search is repeated on each call until a camera is found, then its result is kept.
    if (!m_TargetCamera)
        m_TargetCamera = engine::Camera::Showing(GetObject().GetLayer());
    return m_TargetCamera;
}

float AttractCamera2D::orthographicSize() {
    return targetCamera() ? m_TargetCamera->OrthographicSize() : 0;
}

void AttractCamera2D::SetOrthographicSize(float size) {
    if (targetCamera())
        m_TargetCamera->SetOrthographicSize(size);
}

void AttractCamera2D::OnDestroyed() {
    // An older instance that goes while a newer one is in charge must not take its place away.
    if (s_Instance == this)
        s_Instance = m_Predecessor;
}

void AttractCamera2D::OnUpdate() {
    if (s_Instance != this || !targetCamera())
        return;
    // At 60 frames a second a smoothing of 10 covers a sixth of the remaining way per frame. The
    // clamp keeps a frame longer than 0.1 seconds from overshooting.
    const float share = engine::Clamp01(m_Smoothing * engine::DeltaTime());
    AdjustPosition(engine::Lerp(m_TargetCamera->GetObject().Position(), GetObject().Position() + m_Offset, share));
}

void AttractCamera2D::AdjustPosition(engine::Vec3 movePosition) {
    if (!targetCamera())
        return;
    // The clamp acts on the camera's centre, not on the edges of its view.
    if (m_IsAdjustScrool && m_MoveArea.width > 0)
        movePosition.x = std::clamp(movePosition.x, m_MoveArea.Min().x, m_MoveArea.Max().x);
    if (m_IsAdjustScrool && m_MoveArea.height > 0)
        movePosition.y = std::clamp(movePosition.y, m_MoveArea.Min().y, m_MoveArea.Max().y);

    m_TargetCamera->GetObject().SetPosition(movePosition);
    for (engine::Object* object : m_SyncObjects) {
        // Entries may be empty and are skipped. The others take the whole position, z included.
        if (object)
            object->SetPosition(movePosition);
    }
}

void AttractCamera2D::ForceAdjust() {
    AdjustPosition(GetObject().Position() + m_Offset);
}

void AttractCamera2D::AddSyncObject(engine::Object& object) {
    // Adding an object twice has no effect, so one removal is enough.
    if (std::ranges::count(m_SyncObjects, &object, &engine::Handle<engine::Object>::Get) == 0)
        m_SyncObjects.emplace_back(&object);
}

void AttractCamera2D::RemoveSyncObject(engine::Object& object) {
    std::erase(m_SyncObjects, &object);
}

void AttractCamera2D::Shake() {
    // Only the camera's object is shaken; the synchronised ones are placed by AdjustPosition
    // alone.
    if (targetCamera())
        engine::tween::Shake(m_TargetCamera->GetObject(), ShakeTime, engine::Vec2(ShakeStrength)).BindTo(this);
}
