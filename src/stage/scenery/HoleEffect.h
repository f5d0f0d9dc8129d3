/*
 * Holds the values that the hole is drawn from. The setters only store them, and they reach the
 * material when UpdateMaterial next runs.
 */
#pragma once

#include "stage/scenery/CustomImageEffect.h"

/// An iris over the picture, round a point of the viewport or following an object.
class HoleEffect : public CustomImageEffect {
public:
    void Bind(engine::Fields& fields) override;

    engine::Vec2 holeCenter() const { return m_Center; }
    // Lasts only until the next update while a target is set and a camera shows, since the
    // target's place then replaces it.
    void SetHoleCenter(engine::Vec2 center) { m_Center = center; }
    float holeSize() const { return m_Size; }
    void SetHoleSize(float size) { m_Size = size; }
    float animationTime() const { return m_Time; }
    void SetAnimationTime(float time) { m_Time = time; }
    engine::Object* target() const { return refTarget; }
    void SetTarget(engine::Object* target) { refTarget = target; }

protected:
    std::string shaderName() const override { return "Custom/PostEffect/Hole"; }
    void UpdateMaterial() override;

private:
    engine::Vec2 m_Center{0};
    float m_Size = 0;
    float m_Time = 0;
    engine::Handle<engine::Object> refTarget;
};
