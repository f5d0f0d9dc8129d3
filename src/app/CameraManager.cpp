/*
 * Remembers the stage camera's position on awaking, so that `ResetCamera` can undo later moves and
 * crops; without a stage camera both do nothing.
 */
#include "app/CameraManager.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(CameraManager);

void CameraManager::Bind(engine::Fields& fields) {
    BIND(m_MainCamera, m_UICamera);
}

void CameraManager::OnAwake() {
    if (m_MainCamera)
        m_MainCameraPosition = m_MainCamera->GetObject().Position();
}

void CameraManager::ResetCamera() {
    if (!m_MainCamera)
        return;
    m_MainCamera->GetObject().SetPosition(m_MainCameraPosition);
    m_MainCamera->SetCrop({0, 0, 1, 1});
}
