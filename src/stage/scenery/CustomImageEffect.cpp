/*
 * Hands the camera a material that is first brought up to date by the subclass, made from the
 * shader's name if none was bound.
 */
#include "stage/scenery/CustomImageEffect.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(CameraPostEffect);

void CustomImageEffect::Bind(engine::Fields& fields) {
    BIND(refMaterial);
}

void CustomImageEffect::OnCreated() {
    if (!refMaterial)
        refMaterial.emplace(shaderName());
}

const engine::Material* CustomImageEffect::PrepareEffect() {
    UpdateMaterial();
    return &material();
}

void CameraPostEffect::Bind(engine::Fields& fields) {
    BIND(material);
}
