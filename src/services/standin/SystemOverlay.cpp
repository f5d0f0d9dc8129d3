#include "services/standin/SystemOverlay.h"

#include "engine/scene/Scenes.h"

engine::Object& SystemOverlay::CloneTemplate(const std::string& name) {
    const engine::Object* original = engine::templates::Find("Prefabs/StandIns/" + name);
    if (!original)
        throw std::runtime_error("no stand-in template " + name);
    engine::Object& canvas = original->Clone(nullptr);
    canvas.KeepAcrossScenes();
    return canvas;
}

void SystemOverlay::Present(engine::Callback<bool> onClose) {
    const auto onHidden = [this, onClose] {
        GetObject().Parent()->Destroy();
        onClose(m_IsAccepted);
    };
    Show({this, onHidden});
}
