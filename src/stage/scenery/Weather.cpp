/*
 * Shows a weather at a step of the day and blends from one look to the next. SetWeather and
 * SetNormalizeTime both lead to SetupWeather, which switches the particles at once and fades the
 * sky, the light, the sun, the moon and the stars. OnLateUpdate fits the sky to the camera apart
 * from any fade.
 */
#include "stage/scenery/Weather.h"

#include "app/XORandom.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(Weather);

void WeatherInfo::Bind(engine::Fields& fields) {
    BIND(weatherType, spiteNoon, spriteEvening, spriteNight, colorNoon, colorEvening, colorNight, useCloud, useMist);
}

void WeatherConfig::Bind(engine::Fields& fields) {
    BIND(weathers);
}

const WeatherInfo& WeatherConfig::Find(WeatherType type) const {
    // Counted first, so the search below is sure to find an entry.
    if (std::ranges::count(weathers, type, &WeatherInfo::weatherType) != 1)
        throw std::runtime_error("need exactly one entry for weather " + std::to_string(static_cast<int>(type)));
    return *std::ranges::find(weathers, type, &WeatherInfo::weatherType);
}

void Weather::Bind(engine::Fields& fields) {
    BIND(tfSky, skyBack, skyFront, imgSun, imgMoon, imgStars, effCloud, effMist, effRain, effRainFar, lightDir,
         weaderConfigs);
}

Weather::DayStep Weather::NormalizeTimeToDayStep(float t) {
    // Night is asked first, because the evening test has no upper bound of its own.
    return WorldDay::IsNight(t) ? DayStep::Night : t >= WorldDay::StartEvening ? DayStep::Evening : DayStep::Noon;
}

void Weather::SetWeather(WeatherType type, float t, float fadeTime) {
    m_WeatherType = type;
    m_DayStep = NormalizeTimeToDayStep(t);
    SetupWeather(fadeTime);
}

void Weather::SetNormalizeTime(float t, float fadeTime) {
    const DayStep step = NormalizeTimeToDayStep(t);
    // Calls within one step change nothing, so the time may be passed on as often as it moves.
    if (step == m_DayStep)
        return;
    const int count = RandomWeathers.size();
    // Evening and night keep the weather of the moment; the draw at noon may give the same one
    // again.
    SetWeather(step == DayStep::Noon ? RandomWeathers[XORandom::RandRange(0, count)] : m_WeatherType, t, fadeTime);
}

void Weather::SetupWeather(float fadeTime) {
    const WeatherInfo& info = weaderConfigs.Find(m_WeatherType);
    SetFalling(*effCloud, info.useCloud);
    SetFalling(*effMist, info.useMist);
    SetFalling(*effRain, m_WeatherType == WeatherType::Rainy);
    SetFalling(*effRainFar, m_WeatherType == WeatherType::Rainy);

    const auto step = static_cast<size_t>(m_DayStep);
    // The back takes over the old sprite before the front gets its new one; the other way round,
    // both would show the new sky.
    skyBack->SetSprite(skyFront->GetSprite());
    // The order of the array must follow DayStep: Noon 0, Evening 1, Night 2.
    skyFront->SetSprite(std::array{info.spiteNoon, info.spriteEvening, info.spriteNight}[step]);
    const engine::Color light = std::array{info.colorNoon, info.colorEvening, info.colorNight}[step];
    const bool isClear = m_WeatherType == WeatherType::Sunny;
    // The alphas to reach: (1, 0) on a sunny noon or evening, (0, 1) on a sunny night and (0, 0)
    // in any other weather.
    const engine::Vec2 sunAndMoon(isClear && m_DayStep != DayStep::Night, isClear && m_DayStep == DayStep::Night);
    const engine::Vec2 sunAndMoonBefore(imgSun->GetColor().a, imgMoon->GetColor().a);
    // Captures by value, since the tween goes on calling it after this method has returned. `from`
    // and the alphas before are what shows now, so light, sun and moon go on from there even when
    // a fade is cut short.
    const auto blend = [=, this, from = lightDir->GetColor()](float share) {
        const engine::Vec2 alpha = engine::Lerp(sunAndMoonBefore, sunAndMoon, share);
        imgSun->SetColor(engine::White.WithAlpha(alpha.x));
        imgMoon->SetColor(engine::White.WithAlpha(alpha.y));
        imgStars->SetColor(engine::White.WithAlpha(alpha.y));
        lightDir->SetColor(engine::Lerp(from, light, share));
        skyFront->SetColor(engine::White.WithAlpha(share));
        skyBack->SetEnabled(share < 1);
    };
    // The old fade must end first, or it would go on writing the same colours.
    m_Fade.Kill();
    blend(fadeTime > 0 ? 0 : 1);
    if (fadeTime > 0)
        m_Fade = engine::tween::Float(this, 0, 1, fadeTime, blend).SetEase(engine::Ease::Linear);
}

void Weather::SetFalling(engine::ParticleEmitter& effect, bool isOn) const {
    // Outdoors what is already in the air drifts away; indoors it must not be seen at all.
    effect.GetObject().SetActive(isOn || m_WeatherType != WeatherType::Dungeon);
    if (isOn)
        effect.Play();
    else
        effect.Stop();
}

void Weather::OnLateUpdate() {
    const engine::Camera* camera = engine::Camera::Showing(GetObject().GetLayer());
    if (!camera)
        return;
    tfSky->SetPosition({engine::Vec2(camera->GetObject().Position()), tfSky->Position().z});
    // The orthographic size is half the height of the view: a size of 5 at an aspect of 1.6 gives
    // 16 by 10.
    const engine::Vec2 view = 2 * camera->OrthographicSize() * engine::Vec2(camera->Aspect(), 1);
    skyBack->SetSize(view);
    skyFront->SetSize(view);
}
