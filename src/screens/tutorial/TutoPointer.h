#pragma once

#include "engine/tween/Tween.h"
#include "ui/base/UIPanel.h"

/// A bouncing hand that a scene places by itself.
class TutoPointer : public UIPanel {
public:
    void Bind(engine::Fields& fields) override;

    void Show() override;
    void Hide() override;

private:
    engine::Handle<engine::Object> imgHand;
    engine::Handle<engine::Object> effPointer;
    engine::Tween m_PointerSequence;
};
