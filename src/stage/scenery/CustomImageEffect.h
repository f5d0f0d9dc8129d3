#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

/// Passes its camera's picture through a material of its own, which a subclass brings up to date for each frame.
class CustomImageEffect : public engine::ImageEffect {
public:
    void Bind(engine::Fields& fields) override;
    const engine::Material* PrepareEffect() override;
    engine::Material& material() { return refMaterial.value(); }

protected:
    /// For the material, unless the scene gives one.
    virtual std::string shaderName() const = 0;
    virtual void UpdateMaterial() = 0;
    void OnCreated() override;

private:
    std::optional<engine::Material> refMaterial;
};

/// Passes its camera's picture through the material that the scene gives.
class CameraPostEffect : public engine::ImageEffect {
public:
    void Bind(engine::Fields& fields) override;
    const engine::Material* PrepareEffect() override { return &material; }

    engine::Material material;
};
