#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Draws the stage camera smoothly after its own object, the leader's point of focus. It lives and dies with its
/// scene; while two scenes are loaded the newest is the instance, and only that one moves the camera.
class AttractCamera2D : public engine::Component {
public:
    static bool ExistInstance() { return s_Instance; }
    /// Throws when there is none.
    static AttractCamera2D& Instance() { return *s_Instance; }

    void Bind(engine::Fields& fields) override;

    /// The one that shows the stage, unless another is set.
    engine::Camera* targetCamera();
    float Smoothing() const { return m_Smoothing; }
    void SetSmoothing(float smoothing) { m_Smoothing = smoothing; }
    /// Where the camera stands, seen from the followed point.
    engine::Vec3 offset() const { return m_Offset; }
    void SetOffset(engine::Vec3 offset) { m_Offset = offset; }
    float orthographicSize();
    void SetOrthographicSize(float size);

    /// An axis along which the area has no extent stays free.
    void SetMoveArea(const engine::Rect& area) { m_MoveArea = area; }
    void ClearMoveArea() { m_MoveArea = {}; }
    /// Puts the camera and the synchronised objects there, as far as the move area allows.
    void AdjustPosition(engine::Vec3 movePosition);
    /// Catches up at once.
    void ForceAdjust();
    void AddSyncObject(engine::Object& object);
    void RemoveSyncObject(engine::Object& object);
    void Shake();

protected:
    void OnCreated() override { m_Predecessor = std::exchange(s_Instance, this); }
    void OnDestroyed() override;

private:
    void OnUpdate() override;

    static inline engine::Handle<AttractCamera2D> s_Instance;

    /// It takes over again if this one's scene fails to load.
    engine::Handle<AttractCamera2D> m_Predecessor;
    engine::Handle<engine::Camera> m_TargetCamera;
    bool m_IsAdjustScrool = true;
    float m_Smoothing = 10;
    engine::Vec3 m_Offset{0};
    engine::Rect m_MoveArea;
    std::vector<engine::Handle<engine::Object>> m_SyncObjects;
};
