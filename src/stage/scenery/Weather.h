#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "rules/world/WeatherType.h"

namespace engine {
class Light;
class ParticleEmitter;
class SpriteRenderer;
} // namespace engine

/// How one weather looks through the day.
struct WeatherInfo {
    WeatherType weatherType = WeatherType::Sunny;
    engine::Sprite spiteNoon, spriteEvening, spriteNight;
    engine::Color colorNoon, colorEvening, colorNight;
    bool useCloud = false;
    bool useMist = false;

    void Bind(engine::Fields& fields);
};

/// Exactly one entry for each weather.
struct WeatherConfig {
    std::vector<WeatherInfo> weathers;

    void Bind(engine::Fields& fields);
    /// Throws for a weather that is missing or listed twice.
    const WeatherInfo& Find(WeatherType type) const;
};

/// The sky, the light and the clouds, mist and rain of a weather at a time of day. `t` is the fraction of the day.
class Weather : public engine::Component {
public:
    enum class DayStep { Noon, Evening, Night };

    static constexpr float TimeSkyFade = 3.0f;
    static constexpr std::array RandomWeathers = {WeatherType::Sunny, WeatherType::Cloudy, WeatherType::Rainy};

    static DayStep NormalizeTimeToDayStep(float t);

    void Bind(engine::Fields& fields) override;
    WeatherType weatherType() const { return m_WeatherType; }
    void SetWeather(WeatherType type, float t, float fadeTime);
    /// Fades when `t` lies in another step of the day. Every new noon draws a new weather.
    void SetNormalizeTime(float t, float fadeTime);

protected:
    void OnCreated() override { SetWeather(WeatherType::Sunny, 0, 0); }

private:
    /// The sky keeps in front of the camera.
    void OnLateUpdate() override;
    void SetupWeather(float fadeTime);
    void SetFalling(engine::ParticleEmitter& effect, bool isOn) const;

    engine::Handle<engine::Object> tfSky;
    engine::Handle<engine::SpriteRenderer> skyBack, skyFront;
    /// Seen under a clear sky only.
    engine::Handle<engine::SpriteRenderer> imgSun, imgMoon, imgStars;
    engine::Handle<engine::ParticleEmitter> effCloud, effMist, effRain, effRainFar;
    engine::Handle<engine::Light> lightDir;
    WeatherConfig weaderConfigs;

    WeatherType m_WeatherType = WeatherType::Sunny;
    DayStep m_DayStep = DayStep::Noon;
    engine::Tween m_Fade;
};
