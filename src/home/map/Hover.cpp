#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// Bobs its object up and down about its parent's origin, on real time and in step with all others.
class Hover : public engine::Component {
public:
    void Bind(engine::Fields& fields) override { BIND(m_Height, m_Period); }

private:
    void OnUpdate() override {
        const auto phase = static_cast<float>(std::fmod(engine::RealTime(), m_Period)) / m_Period;
        GetObject().SetLocalPosition({0, m_Height * std::sin(glm::radians(360 * phase)), 0});
    }

    float m_Height = 0;
    float m_Period = 1;
};

REGISTER_COMPONENT(Hover);
