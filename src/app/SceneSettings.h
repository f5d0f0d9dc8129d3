#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

/// Has its canvases drawn by the interface camera, whatever their layer.
class CanvasController : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

protected:
    void OnFirstActive() override;

private:
    std::vector<engine::Handle<engine::Canvas>> m_Canvases;
};

/// While it exists, characters are drawn without their coloured outline.
class CaptureWorkSetting : public engine::Component {
protected:
    void OnCreated() override;
    void OnDestroyed() override;
};
