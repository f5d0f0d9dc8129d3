#pragma once

#include "app/SingletonBehaviour.h"
#include "engine/render/Camera.h"

/// Holds the stage camera and the interface camera, which outlive all scenes.
class CameraManager : public SingletonBehaviour<CameraManager> {
public:
    void Bind(engine::Fields& fields) override;

    engine::Camera* mainCamera() const { return m_MainCamera; }
    engine::Camera* uiCamera() const { return m_UICamera; }
    /// Puts the stage camera back where it began, showing the whole screen.
    void ResetCamera();

protected:
    void OnAwake() override;

private:
    engine::Handle<engine::Camera> m_MainCamera;
    engine::Vec3 m_MainCameraPosition{0};
    engine::Handle<engine::Camera> m_UICamera;
};
