#include "tools/drive/MarkProbe.h"

#include "app/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "stage/scenery/PlayEffector.h"
#include "tools/drive/Session.h"

void MarkProbe::Measure(Session& session, const std::optional<std::filesystem::path>& busiestShot) {
    PlayEffector* effector = engine::scenes::FindComponent<PlayEffector>();
    const engine::Camera* camera = CameraManager::Instance().mainCamera();
    if (!effector || !camera)
        return;
    const float z = effector->GetObject().Position().z + PlayEffector::ZOffset;
    std::vector<engine::Rect> inks;
    for (const engine::Rect& ink : effector->ShowingInks()) {
        const engine::Vec2 low = camera->WorldToScreen({ink.Min(), z}), high = camera->WorldToScreen({ink.Max(), z});
        inks.push_back(engine::Rect::FromCorners(glm::min(low, high), glm::max(low, high)));
    }
    if (const float worst = marks::WorstOverlap(inks); worst > m_Figures.worstOverlap)
        std::tie(m_Figures.worstOverlap, m_Figures.worstAt) = std::pair(worst, session.PlayedSeconds());
    if (std::ssize(inks) > m_Figures.mostOnShow) {
        m_Figures.mostOnShow = int(inks.size());
        if (busiestShot) {
            std::filesystem::create_directories(busiestShot->parent_path());
            session.Draw().SaveScreenshot(*busiestShot);
        }
    }
}
