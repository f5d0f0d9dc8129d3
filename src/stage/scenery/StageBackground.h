#pragma once

#include "stage/scenery/StageBackLayer.h"

/// The scenery of one kind of area: layers that scroll against the camera, each at its own rate, and fade as one.
class StageBackground : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

    bool IsVisible() const { return GetObject().IsActive(); }
    void SetIsVisible(bool isVisible) { GetObject().SetActive(isVisible); }
    float Alpha() const { return m_Alpha; }
    /// Takes effect at once.
    void SetAlpha(float alpha);
    void UpdateScroll() const;

protected:
    void OnCreated() override;

private:
    void OnLateUpdate() override { UpdateScroll(); }

    std::vector<engine::Handle<StageBackParts>> backParts;
    std::vector<StageBackLayer> backLayers;
    float m_Alpha = 1;
};
