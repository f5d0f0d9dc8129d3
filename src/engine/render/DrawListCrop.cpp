#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

constexpr int ArchSteps = 12;
/// In screen widths: the four pixels of an ink outline.
constexpr float RimWidth = 4.f / 720;

/// What the camera may paint, in fractions of the screen: the two lower corners, then the top edge from the left.
std::vector<Vec2> PaintedArea(const Camera& camera) {
    const Vec2 min = glm::max(camera.Viewport().Min(), camera.Crop().Min());
    const Vec2 max = glm::max(min, glm::min(camera.Viewport().Max(), camera.Crop().Max()));
    std::vector<Vec2> polygon{{max.x, min.y}, min};
    const int steps = camera.CropArch() > 0 ? ArchSteps : 1;
    for (int i = 0; i <= steps; ++i) {
        const float along = float(i) / float(steps), fromMiddle = along * 2 - 1;
        polygon.emplace_back(Lerp(min.x, max.x, along), max.y - camera.CropArch() * fromMiddle * fromMiddle);
    }
    return polygon;
}

} // namespace

void DrawList::PushCrop() {
    std::vector<Vec2> area = PaintedArea(*m_Camera);
    if (area == std::vector<Vec2>{{1, 0}, {0, 0}, {0, 1}, {1, 1}})
        return;
    for (Vec2& point : area)
        point = point * 2.f - 1.f;
    PushClipPlanes(area);
}

void DrawList::AddCropRim() {
    m_ClipPlanes.clear();
    BeginScreen();
    // Three bands: the line, and a pixel on either side over which it fades, since nothing else smooths an edge.
    const float half = RimWidth * screen::Size().x / 2;
    const float offsets[] = {half + 0.5f, half - 0.5f, 0.5f - half, -0.5f - half};
    const std::vector<Vec2> area = PaintedArea(*m_Camera);
    const auto vertex = [&](std::size_t point, int row) {
        return Vertex{.position = {area[point].x, area[point].y + offsets[row] / screen::Size().y, 0},
                      .color = row == 0 || row == 3 ? Clear : m_Camera->CropRim()};
    };
    for (std::size_t i = 2; i + 1 < area.size(); ++i)
        for (int row = 0; row < 3; ++row)
            AddQuad({}, {vertex(i, row), vertex(i + 1, row), vertex(i, row + 1), vertex(i + 1, row + 1)});
}

} // namespace engine
