#include "tools/drive/MarkProbe.h"

#include "app/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widget/Canvas.h"
#include "stage/scenery/PlayEffector.h"
#include "stage/scenery/PostEffectRoundHorizon.h"
#include "tools/drive/Session.h"

#include <fmt/format.h>

void MarkProbe::Measure(Session& session, const std::optional<std::filesystem::path>& busiestShot) {
    PlayEffector* effector = engine::scenes::FindComponent<PlayEffector>();
    const engine::Camera* camera = CameraManager::Instance().mainCamera();
    if (!effector || !camera)
        return;
    const float z = effector->GetObject().Position().z + PlayEffector::ZOffset;
    const float unitsPerPixel = engine::Canvas::Width / float(engine::screen::Width());
    // Where the player sees a point of the marks' plane, bent with the horizon, in canvas units.
    const marks::Seen seen = [&](engine::Vec2 point) {
        const engine::Vec3 world(point, z);
        const engine::Vec2 pixel = PostEffectRoundHorizon::ExistInstance()
                                       ? PostEffectRoundHorizon::Instance().WorldToScreenPoint(*camera, world)
                                       : engine::Vec2(camera->WorldToScreen(world));
        return pixel * unitsPerPixel;
    };
    const std::vector<marks::Ink> inks = effector->ShowingInks();
    // A mark must show whole: its ink within the screen, in canvas units.
    const engine::Vec2 screen = engine::Vec2(engine::screen::Size()) * unitsPerPixel;
    for (const marks::Ink& ink : inks) {
        const engine::Vec2 a = seen(ink.rect.Min()), b = seen(ink.rect.Max());
        const engine::Rect shown = engine::Rect::FromCorners(glm::min(a, b), glm::max(a, b));
        const bool isWhole =
            shown.Min().x >= 0 && shown.Min().y >= 0 && shown.Max().x <= screen.x && shown.Max().y <= screen.y;
        if (!isWhole && !m_Figures.offScreen)
            m_Figures.offScreen = Figures::OffScreen{session.PlayedSeconds(), shown};
    }
    if (const marks::Closest closest = marks::ClosestPair(inks, seen); closest.Margin() < m_Figures.closest.Margin())
        std::tie(m_Figures.closest, m_Figures.closestAt) = std::pair(closest, session.PlayedSeconds());
    if (std::ssize(inks) > m_Figures.mostOnShow) {
        m_Figures.mostOnShow = int(inks.size());
        if (busiestShot) {
            std::filesystem::create_directories(busiestShot->parent_path());
            session.Draw().SaveScreenshot(*busiestShot);
        }
    }
}

std::optional<std::string> MarkProbe::Figures::Fault(int least) const {
    if (mostOnShow < least)
        return fmt::format("at most {} marks showed at once, fewer than {}", mostOnShow, least);
    if (!closest.seen)
        return "no two marks showed at once";
    if (offScreen)
        return fmt::format("a mark ran off the screen at {:.1f} s: its ink at {:.1f}, {:.1f} to {:.1f}, {:.1f}",
                           offScreen->at, offScreen->ink.Min().x, offScreen->ink.Min().y, offScreen->ink.Max().x,
                           offScreen->ink.Max().y);
    if (GapVsLeast() < 1)
        return fmt::format("two marks came {:.2f} units apart at {:.1f} s, closer than a third of a digit, {:.2f}",
                           closest.gap, closestAt, closest.digit * LeastGapOfDigit);
    return {};
}

double MarkProbe::Figures::GapVsLeast() const {
    return closest.seen && closest.digit > 0 ? closest.gap / (closest.digit * LeastGapOfDigit) : 0;
}
