/*
 * Registers two scene components: one hands the interface camera to its bound canvases when it
 * first becomes active, the other keeps a global material keyword switched on from its creation to
 * its destruction.
 */
#include "app/SceneSettings.h"

#include "app/CameraManager.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Canvas.h"

REGISTER_COMPONENT(CanvasController);
REGISTER_COMPONENT(CaptureWorkSetting);

void CanvasController::Bind(engine::Fields& fields) {
    BIND(m_Canvases);
}

void CanvasController::OnFirstActive() {
    for (const auto& canvas : m_Canvases)
        canvas->SetCamera(CameraManager::Instance().uiCamera());
}

void CaptureWorkSetting::OnCreated() {
    engine::Material::SetKeyword("NO_OUTLINE", true);
}
void CaptureWorkSetting::OnDestroyed() {
    engine::Material::SetKeyword("NO_OUTLINE", false);
}
