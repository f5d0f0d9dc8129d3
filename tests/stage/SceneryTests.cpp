#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "stage/driver/TimeBonusAction.h"
#include "stage/scenery/PostEffectRoundHorizon.h"
#include "stage/scenery/Weather.h"
#include "tests/stage/Fight.h"

using engine::Vec2;

TEST(TimeBonus, IsTappedOnceWhereTheBentPictureShowsIt) {
    Fight fight;
    int taken = 0;
    fight.gm->onShowTimeBonus = {&fight, [&] { ++taken; }};
    fight.gm->SetTimeBonus({});
    fight.runtime.Run(2);
    engine::SetTimeScale(0);

    const TimeBonusAction& token = *fight.gm->timeBonusAction();
    const engine::Camera& camera = *engine::Camera::Showing(engine::Layer());
    const auto tap = [&](Vec2 offset) {
        const Vec2 flat = camera.WorldToViewport(token.GetObject().Position() + engine::Vec3(offset, 0));
        const Vec2 seen = PostEffectRoundHorizon::Instance().ViewportToDestUV(flat, camera.Aspect());
        for (const auto type : {engine::PointerInput::Type::Down, engine::PointerInput::Type::Up}) {
            engine::input::Post({type, camera.ViewportToScreen({seen, 0})});
            fight.runtime.Step();
        }
    };
    tap({0.56f, 0});
    EXPECT_EQ(taken, 0);
    tap({0.54f, 0});
    tap({0, 0});
    EXPECT_EQ(taken, 1);
    fight.runtime.Run(5.6f);
    EXPECT_FALSE(token.IsVisible());
}

TEST(Weather, StaysRedUntilTheNextNoon) {
    Fight fight;
    Weather& weather = *fight.gm->weather();
    weather.SetWeather(WeatherType::Red, 0, 0);
    for (const float t : {0.2f, 0.5f, 0.9f}) {
        weather.SetNormalizeTime(t, Weather::TimeSkyFade);
        EXPECT_EQ(weather.weatherType(), WeatherType::Red) << t;
    }
    weather.SetNormalizeTime(0, Weather::TimeSkyFade);
    EXPECT_NE(weather.weatherType(), WeatherType::Red);
}
