/*
 * Checks what the stage shows around a fight: the time bonus token, the weather and above all the
 * damage numbers. Most tests take the PlayEffector of a Fight's scene, show numbers on it and read
 * back the rectangles of their ink as time runs or stands still. The spacing tests rest on the
 * marks functions Gap and ClosestPair, whose own arithmetic is checked at the end.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "stage/driver/TimeBonusAction.h"
#include "stage/scenery/PlayEffector.h"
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
    // Stops game time, so the token stays put between taps and has to take them even so.
    engine::SetTimeScale(0);

    const TimeBonusAction& token = *fight.gm->timeBonusAction();
    const engine::Camera& camera = *engine::Camera::Showing(engine::Layer());
    // Taps at an offset from the token in the world. The point goes through the same bend as the
    // picture, so the tap falls where the player sees that spot and not where the flat camera
    // would put it.
    const auto tap = [&](Vec2 offset) {
        const Vec2 flat = camera.WorldToViewport(token.GetObject().Position() + engine::Vec3(offset, 0));
        const Vec2 seen = PostEffectRoundHorizon::Instance().ViewportToDestUV(flat, camera.Aspect());
        for (const auto type : {engine::PointerInput::Type::Down, engine::PointerInput::Type::Up}) {
            engine::input::Post({type, camera.ViewportToScreen({seen, 0})});
            // A step after each event, so that press and release reach the game separately.
            fight.runtime.Step();
        }
    };
    // The edge of the token lies between 0.54 and 0.56 from its middle. The miss comes first,
    // since a hit uses the token up: the later tap at its very middle must not count again.
    tap({0.56f, 0});
    EXPECT_EQ(taken, 0);
    tap({0.54f, 0});
    tap({0, 0});
    EXPECT_EQ(taken, 1);
    // Game time is still stopped here, so the token has to leave on real time.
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
    // Going from 0.9 back to 0 begins a new day, and there the red must end.
    weather.SetNormalizeTime(0, Weather::TimeSkyFade);
    EXPECT_NE(weather.weatherType(), WeatherType::Red);
}

TEST(DamageNumbers, AnEffectorWithoutItsBasesShowsNothing) {
    engine::Runtime runtime;
    // A bare object that was given none of the templates that numbers and effects are made from.
    // Each call has to return without leaving an ink or a child behind.
    PlayEffector& effector = engine::Object::Create("effector").Add<PlayEffector>();
    runtime.Step();
    effector.ShowDamage({1, 0, 0}, 120, DamageState::Critical);
    effector.ShowCure({1, 0, 0}, 30);
    effector.ShowCharaDying({1, 0, 0});
    effector.ShowBossDying({1, 0, 0});
    effector.ShowRange({1, 0, 0}, 1, RangeEffect::ColorAttack);
    runtime.Step();
    EXPECT_TRUE(effector.ShowingInks().empty());
    EXPECT_TRUE(effector.GetObject().Children().empty());
}

namespace {

// Keeps the rectangles alone, so that two moments can be compared as a whole.
std::vector<engine::Rect> Rects(const std::vector<marks::Ink>& inks) {
    std::vector<engine::Rect> rects;
    for (const marks::Ink& ink : inks)
        rects.push_back(ink.rect);
    return rects;
}

} // namespace

TEST(DamageNumbers, ALoneOneRisesFromWhereTheBlowLandsAndFades) {
    const std::function<void(PlayEffector&, engine::Vec3)> shows[] = {
        [](PlayEffector& effector, engine::Vec3 at) { effector.ShowCure(at, 30); },
        [](PlayEffector& effector, engine::Vec3 at) { effector.ShowDamage(at, 0, DamageState::Miss); },
        [](PlayEffector& effector, engine::Vec3 at) { effector.ShowDamage(at, 0, DamageState::Death); },
        [](PlayEffector& effector, engine::Vec3 at) { effector.ShowDamage(at, 1480, DamageState::Critical); },
    };
    for (int kind = 0; const auto& show : shows) {
        Fight fight;
        PlayEffector& effector = *engine::scenes::FindComponent<PlayEffector>();
        show(effector, {1, 0.5f, 0});
        fight.runtime.Step();
        const std::vector<engine::Rect> first = Rects(effector.ShowingInks());
        ASSERT_EQ(first.size(), 1u) << kind;
        EXPECT_NEAR(first[0].Center().x, 1, 0.05f) << kind;
        // The middle of the ink starts 0.55 above the blow, whichever kind of number it is.
        EXPECT_NEAR(first[0].Center().y, 0.5f + 0.55f, 0.05f) << kind;
        EXPECT_GT(first[0].height, 0.2f) << kind;
        fight.runtime.Run(0.95f);
        ASSERT_EQ(effector.ShowingInks().size(), 1u) << kind;
        // After 0.95 the number has all but finished its rise and is still there; 0.1 later it is
        // gone, so it lasts about 1.
        EXPECT_NEAR(effector.ShowingInks()[0].rect.y - first[0].y, DamageEffect::MoveUp.y, 0.02f) << kind;
        fight.runtime.Run(0.1f);
        EXPECT_TRUE(effector.ShowingInks().empty()) << kind++;
    }
}

// Game time stops for the run's end with numbers on show, which rise and fade on real time to their end from there.
TEST(DamageNumbers, FinishOnRealTimeOnceGameTimeStops) {
    Fight fight;
    PlayEffector& effector = *engine::scenes::FindComponent<PlayEffector>();
    effector.ShowDamage({1, 0.5f, 0}, 120, DamageState::None);
    fight.runtime.Run(0.3f);
    engine::SetTimeScale(0);
    fight.runtime.Step();
    const std::vector<engine::Rect> stopped = Rects(effector.ShowingInks());
    ASSERT_EQ(stopped.size(), 1u);
    // Half a unit of real time passes with game time stopped, and the number may not move yet.
    fight.runtime.Run(0.5f);
    EXPECT_EQ(Rects(effector.ShowingInks()), stopped);
    // From here the number goes on at the age of 0.3 at which it stopped. With 0.4 more it is at
    // 0.7, still rising; with another 0.35 it is at 1.05 and gone. Had the stopped 0.5 counted, it
    // would have ended before the first look.
    effector.FinishNumbers();
    fight.runtime.Run(0.4f);
    const std::vector<engine::Rect> rising = Rects(effector.ShowingInks());
    ASSERT_EQ(rising.size(), 1u);
    EXPECT_GT(rising[0].y, stopped[0].y);
    fight.runtime.Run(0.35f);
    EXPECT_TRUE(effector.ShowingInks().empty());
}

// A number's ink is what its text draws, with its outline and rim, whatever its digits and its sign.
TEST(DamageNumbers, TheInkOfANumberIsWhatItsTextDraws) {
    Fight fight;
    PlayEffector& effector = *engine::scenes::FindComponent<PlayEffector>();
    // Short and long, with and without a sign, and with the narrow digit 1, since each changes the
    // width of the ink.
    for (const int amount : {7, -7, 1480, -1234567890, 11})
        effector.ShowDamage({1, 0.5f, 0}, amount, DamageState::None);
    effector.ShowCure({1, 0.5f, 0}, 30);
    const std::vector<marks::Ink> inks = effector.ShowingInks();
    const std::vector<engine::WorldText*> texts = effector.GetObject().GetAllInChildren<engine::WorldText>();
    ASSERT_EQ(inks.size(), 6u);
    ASSERT_EQ(texts.size(), inks.size());
    // Pairs inks and texts by index, so both lists must come in the order in which the numbers
    // were shown.
    for (size_t i = 0; i < texts.size(); ++i) {
        const engine::Object& object = texts[i]->GetObject();
        const std::optional<engine::Rect> own = texts[i]->Ink();
        ASSERT_TRUE(own) << texts[i]->Text();
        // Takes the text's own corners into the world and sorts them by axis, so the rectangle is
        // valid however the object is turned or flipped.
        const Vec2 a(object.LocalToWorld({own->Min(), 0})), b(object.LocalToWorld({own->Max(), 0}));
        const engine::Rect drawn = engine::Rect::FromCorners(glm::min(a, b), glm::max(a, b));
        EXPECT_NEAR(glm::distance(inks[i].rect.Min(), drawn.Min()), 0, 1e-4f) << texts[i]->Text();
        EXPECT_NEAR(glm::distance(inks[i].rect.Max(), drawn.Max()), 0, 1e-4f) << texts[i]->Text();
    }
}

// Every blow's number shows at once, by its blow, however fast they land: in front of those before it, and apart from
// them where there is room, as there is when they come a few a second. Blows on one foe and on foes that stand close
// together.
TEST(DamageNumbers, ShowAtOnceByTheirBlowAndApartWhereThereIsRoom) {
    const struct Case {
        float interval;
        std::vector<Vec2> foes;
        bool isApart;
    } cases[] = {{0.3f, {{1, 0}}, true},
                 {0.1f, {{1, 0}}, false},
                 {0.03f, {{1, 0}}, false},
                 {0.08f, {{0.5f, 0}, {0.8f, 0.1f}, {1.1f, 0}}, false}};
    for (const Case& test : cases) {
        const std::string name = fmt::format("{} s between blows on {} foes", test.interval, test.foes.size());
        Fight fight;
        PlayEffector& effector = *engine::scenes::FindComponent<PlayEffector>();
        marks::Closest closest;
        for (int blow = 0; blow < 60; ++blow) {
            const Vec2 foe = test.foes[blow % test.foes.size()];
            // Taken right before the blow, with no step in between: older numbers have not moved,
            // so an unknown rectangle must be the new one.
            const std::vector<engine::Rect> before = Rects(effector.ShowingInks());
            switch (blow % 5) {
            case 0: effector.ShowDamage({foe, 0}, 0, DamageState::Miss); break;
            case 1: effector.ShowDamage({foe, 0}, 23, DamageState::None); break;
            case 2: effector.ShowDamage({foe, 0}, 1480, DamageState::Critical); break;
            case 3: effector.ShowDamage({foe, 0}, -7, DamageState::None); break;
            default: effector.ShowCure({foe, 0}, 30); break;
            }
            // The new one is the ink that was not there before, or all of them when it took over the oldest.
            const std::vector<marks::Ink> after = effector.ShowingInks();
            const auto fresh = std::ranges::find_if(
                after, [&](const marks::Ink& ink) { return std::ranges::find(before, ink.rect) == before.end(); });
            ASSERT_NE(fresh, after.end()) << name << ", blow " << blow;
            const engine::Rect& ink = fresh->rect;
            // The clamp gives the point of the ink nearest to the foe, or the foe itself when the
            // ink covers it, which makes the distance 0.
            EXPECT_LE(glm::distance(foe, glm::clamp(foe, ink.Min(), ink.Max())),
                      marks::ReachOfDigits * fresh->digitWidth)
                << name << ", blow " << blow;
            // Steps until the interval has passed and looks at every step, keeping the pair with
            // the least margin of the whole run. Numbers rise and fade between blows, so a look at
            // each blow alone could miss the tightest moment.
            for (const float end = float(engine::GameTime()) + test.interval; engine::GameTime() < end;) {
                fight.runtime.Step();
                if (const marks::Closest now = marks::ClosestPair(effector.ShowingInks());
                    now.Margin() < closest.Margin())
                    closest = now;
            }
        }
        // Without a pair ever measured, the gap below would mean nothing.
        EXPECT_TRUE(closest.seen) << name;
        // Works both ways: slow blows must keep a third of a digit between them, and fast ones
        // must really be crowded, or the case would not test crowding.
        EXPECT_EQ(closest.gap >= closest.digit / 3, test.isApart) << name << ": digits " << closest.digit << " tall";
        EXPECT_GT(closest.digit, 0.2f) << name;
    }
}

// The measure that every check of the marks relies on: inks edge to edge, apart on a slant, overlapping, and seen
// through a picture that stretches them.
TEST(DamageNumbers, GapIsMeasuredBetweenTheNearestInkAsSeen) {
    using engine::Rect;
    EXPECT_FLOAT_EQ(marks::Gap({0, 0, 1, 1}, {1, 0.5f, 1, 1}), 0);
    EXPECT_FLOAT_EQ(marks::Gap({0, 0, 1, 1}, {1.3f, 0.2f, 1, 1}), 0.3f);
    // Apart by 0.3 across and 0.4 up, which makes 0.5 on the slant.
    EXPECT_FLOAT_EQ(marks::Gap({0, 0, 1, 1}, {1.3f, 1.4f, 1, 1}), 0.5f);
    // Overlapping by 0.1 across and 0.5 up: the smaller overlap counts, as a negative gap.
    EXPECT_FLOAT_EQ(marks::Gap({0, 0, 1, 1}, {0.9f, 0.5f, 1, 1}), -0.1f);

    // Three numbers in a row, the last two closer than a third of the smaller's digit, until the picture widens them.
    const std::vector<marks::Ink> row{{{0, 0, 1, 0.9f}, 0.9f}, {{1.4f, 0, 1, 0.9f}, 0.9f}, {{2.55f, 0, 1, 0.6f}, 0.6f}};
    // The first two are 0.4 apart and need 0.3, a third of 0.9. The last two are 0.15 apart and
    // need 0.2, a third of the smaller 0.6, so they are the pair reported.
    const marks::Closest flat = marks::ClosestPair(row);
    EXPECT_TRUE(flat.seen);
    EXPECT_NEAR(flat.gap, 0.15f, 1e-5f);
    EXPECT_NEAR(flat.clearance, 0.2f, 1e-5f);
    EXPECT_NEAR(flat.digit, 0.6f, 1e-5f);
    EXPECT_FALSE(flat.IsClear());
    // Twice as wide, the last two are 0.3 apart and still need 0.2, since the digits' height has
    // not changed.
    const marks::Closest wide = marks::ClosestPair(row, [](Vec2 point) { return Vec2(point.x * 2, point.y); });
    EXPECT_NEAR(wide.gap, 0.3f, 1e-5f);
    EXPECT_TRUE(wide.IsClear());
    const marks::Closest tall = marks::ClosestPair(row, [](Vec2 point) { return Vec2(point.x, point.y * 3); });
    // Grown three times as tall, the first two fall shortest of their clearance.
    EXPECT_NEAR(tall.gap, 0.4f, 1e-5f);
    // Digits of 2.7 need 0.9 and have 0.4, short by 0.5; the last two need 0.6 and have 0.15,
    // short by 0.45. The pair is chosen by what it lacks and not by the smallest gap.
    EXPECT_NEAR(tall.clearance, 0.9f, 1e-5f);
    // A single ink has no partner, so nothing is seen.
    EXPECT_FALSE(marks::ClosestPair(std::span(row).first(1)).seen);
}
