#pragma once

#include "screens/reward/ChestBox.h"
#include "ui/base/UIPanel.h"

/// A treasure chest that fades in over the screen, opens and fades out again, on real time.
class TreasurePanel : public UIAlphaPanel {
public:
    static constexpr float FadeTime = 0.5f;
    static constexpr float OpenTime = 1.0f;
    static constexpr float HoldTime = 1.5f;

    void Bind(engine::Fields& fields) override;
    /// `onBoxOpen` receives the chest's place on the canvas.
    void ShowTreasure(engine::Callback<engine::Vec3> onBoxOpen, engine::Callback<> onComplete);

protected:
    void OnCreated() override { HideHalo(); }

private:
    void HideHalo();

    engine::Handle<engine::Object> rtEffect;
    engine::Handle<ChestBox> chestBox;
    engine::Handle<engine::ParticleEmitter> effHalo;
};
