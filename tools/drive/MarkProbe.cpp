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
    if (GapVsLeast() < 1)
        return fmt::format("two marks came {:.2f} units apart at {:.1f} s, closer than a third of a digit, {:.2f}",
                           closest.gap, closestAt, closest.digit * LeastGapOfDigit);
    return {};
}

double MarkProbe::Figures::GapVsLeast() const {
    return closest.seen && closest.digit > 0 ? closest.gap / (closest.digit * LeastGapOfDigit) : 0;
}
