#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Pixels.h"
#include "engine/render/Ray.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "home/map/MapCell.h"
#include "home/map/MapHex.h"
#include "home/map/WorldMap.h"
#include "tools/drive/MapFinger.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <iomanip>
#include <iostream>
#include <map>

namespace {

/// How far a locked tile must stand from a cleared one of its kind: in luma, as a share of the brighter one's, or in
/// saturation, as a share of the whole scale. A share of the cleared tile's own saturation would make a near-grey kind
/// pass on a shift that nobody sees.
constexpr double MinLumaContrast = 1.0 / 3;
constexpr double MinSaturationShift = 0.2;
/// Of the top face, what is sampled: the rim, with its outline, is left out.
constexpr float SampledRadius = 0.8f;
/// The face is compared square by square, in squares of this side in units, where both tiles show.
constexpr float SquareSide = 0.02f;
constexpr int SquaresAcross = 40;
/// Two tiles are compared when both show this share of the squares.
constexpr double MinShared = 0.1;
constexpr int MaxReveals = 40;

/// The colours seen on each square of a tile's top face.
struct Face {
    /// Red, green and blue summed, and the count of pixels.
    std::vector<engine::Vec4> squares = std::vector<engine::Vec4>(SquaresAcross * SquaresAcross);
    int shown = 0;
    /// How many squares the sampled part of the face covers.
    double squaresInFace = 0;
};

struct Look {
    double luma = 0, saturation = 0;
};

using Kind = std::pair<std::string, bool>;

Kind KindOf(const MapCell& cell) {
    return {cell.mapAreaInfo().area->asset_hex, cell.IsUnlocked()};
}

engine::MeshRenderer* TopOf(const MapCell& cell) {
    if (cell.IsFogCell() || !cell.mapAreaInfo().area || !cell.GetObject().IsActiveInHierarchy())
        return nullptr;
    const MapHex* hex = cell.GetObject().GetInChildren<MapHex>();
    return hex ? hex->GetObject().Get<engine::MeshRenderer>() : nullptr;
}

/// The middle of the top face and its radius.
std::pair<engine::Vec3, float> FaceOf(const engine::MeshRenderer& top) {
    std::vector<engine::Vertex> vertices = top.PosedVertices();
    const float height =
        std::ranges::max(vertices, {}, [](const engine::Vertex& v) { return v.position.y; }).position.y;
    std::erase_if(vertices, [height](const engine::Vertex& v) { return v.position.y < height - 1e-4f; });
    engine::Vec3 middle(0);
    for (const engine::Vertex& vertex : vertices)
        middle += vertex.position / float(vertices.size());
    return {middle, glm::length(vertices.front().position - middle)};
}

/// The pixels of a tile's top face are those that turn black when the face is painted black: whatever stands or lies
/// on it, covers it or shines through it stays as it was, and so is left out.
std::map<const MapCell*, Face> SeeFaces(Session& session, const WorldMap& map) {
    const engine::Pixels shown = session.Draw().ReadPixels();
    std::vector<std::pair<engine::MeshRenderer*, engine::Color>> painted;
    for (const MapCell* cell : map.Cells()) {
        if (engine::MeshRenderer* top = TopOf(*cell)) {
            painted.emplace_back(top, top->GetColor());
            top->SetColor(engine::Color{0, 0, 0, 1});
        }
    }
    const engine::Pixels black = session.Draw().ReadPixels();
    for (const auto& [top, color] : painted)
        top->SetColor(color);

    const engine::Camera& camera = map.Camera();
    const engine::Vec2 scale = engine::Vec2(shown.width, shown.height) / engine::screen::Size();
    const auto toPicture = [&](engine::Vec3 world) {
        const engine::Vec2 point = camera.WorldToScreen(world);
        return engine::Vec2(point.x * scale.x, (engine::screen::Height() - point.y) * scale.y);
    };
    std::map<const MapCell*, Face> faces;
    for (const MapCell* cell : map.Cells()) {
        const engine::MeshRenderer* top = TopOf(*cell);
        if (!top)
            continue;
        const auto [middle, radius] = FaceOf(*top);
        const float sampled = radius * SampledRadius;
        engine::Vec2 from = toPicture(middle), to = from;
        for (const engine::Vec3 corner : {engine::Vec3(-1, 0, -1), {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}) {
            from = glm::min(from, toPicture(middle + corner * sampled));
            to = glm::max(to, toPicture(middle + corner * sampled));
        }
        Face face{.squaresInFace = 1.5 * std::sqrt(3.0) * sampled * sampled / (SquareSide * SquareSide)};
        for (int y = std::max(0, int(from.y)); y < std::min(shown.height, int(to.y) + 1); ++y) {
            for (int x = std::max(0, int(from.x)); x < std::min(shown.width, int(to.x) + 1); ++x) {
                const std::uint32_t pixel = shown.At(x, y) & 0xffffff;
                if ((black.At(x, y) & 0xffffff) != 0 || pixel == 0)
                    continue;
                const engine::Vec2 point((x + 0.5f) / scale.x, engine::screen::Height() - (y + 0.5f) / scale.y);
                const engine::Ray ray = camera.ScreenPointToRay(point);
                const std::optional<float> hit = ray.HitHexagon(middle, sampled);
                if (!hit)
                    continue;
                const engine::Vec3 offset = ray.PointAt(*hit) - middle;
                const glm::ivec2 square = glm::clamp(
                    glm::ivec2(glm::floor(engine::Vec2(offset.x, offset.z) / SquareSide)) + SquaresAcross / 2, 0,
                    SquaresAcross - 1);
                face.squares[square.y * SquaresAcross + square.x] +=
                    engine::Vec4(pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff, 255) / 255.f;
            }
        }
        face.shown = int(std::ranges::count_if(face.squares, [](engine::Vec4 sum) { return sum.w > 0; }));
        if (face.shown > 0)
            faces[cell] = face;
    }
    return faces;
}

/// Mean luma and saturation over the squares that both faces show, or nothing when they share too few.
std::optional<std::pair<Look, Look>> Compare(const Face& a, const Face& b) {
    std::pair<Look, Look> looks;
    int shared = 0;
    const auto add = [](Look& look, engine::Vec4 sum) {
        const engine::Vec3 color = engine::Vec3(sum) / sum.w;
        const float most = std::max({color.r, color.g, color.b}), least = std::min({color.r, color.g, color.b});
        look.luma += 0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b;
        look.saturation += most > 0 ? (most - least) / most : 0;
    };
    for (size_t i = 0; i < a.squares.size(); ++i) {
        if (a.squares[i].w > 0 && b.squares[i].w > 0) {
            add(looks.first, a.squares[i]);
            add(looks.second, b.squares[i]);
            ++shared;
        }
    }
    if (shared == 0 || shared < MinShared * a.squaresInFace)
        return std::nullopt;
    for (Look* look : {&looks.first, &looks.second}) {
        look->luma /= shared;
        look->saturation /= shared;
    }
    return looks;
}

/// The kinds of area of which the map shows both cleared and locked tiles, and those tiles.
std::map<std::string, std::vector<const MapCell*>> PairedKinds(const WorldMap& map) {
    std::map<std::string, std::vector<const MapCell*>> kinds;
    for (const MapCell* cell : map.Cells()) {
        if (!cell->IsFogCell() && cell->mapAreaInfo().area)
            kinds[KindOf(*cell).first].push_back(cell);
    }
    std::erase_if(kinds, [](const auto& kind) {
        const auto cleared = std::ranges::count_if(kind.second, &MapCell::IsUnlocked);
        return cleared == 0 || cleared == std::ssize(kind.second);
    });
    return kinds;
}

/// For each kind and state, the face that shows best, dragging the map to other tiles until the two can be compared.
std::map<Kind, Face> FindBestFaces(Session& session, const WorldMap& map,
                                   const std::map<std::string, std::vector<const MapCell*>>& kinds) {
    std::map<Kind, Face> best;
    const auto take = [&] {
        for (const auto& [cell, face] : SeeFaces(session, map)) {
            if (Face& kept = best[KindOf(*cell)]; face.shown > kept.shown)
                kept = face;
        }
    };
    take();
    int reveals = 0;
    for (const auto& [kind, cells] : kinds) {
        for (const MapCell* cell : cells) {
            if (Compare(best[{kind, true}], best[{kind, false}]))
                break;
            if (++reveals > MaxReveals)
                return best;
            if (finger::RevealCell(session, map, *cell)) {
                session.Wait(0.5f);
                take();
            }
        }
    }
    return best;
}

void CheckTileContrast(Session& session, const Words& required) {
    session.WaitUntil("the map", [] {
        const engine::Object* window = finger::Find(finger::MapWindow);
        return window && finger::IsReady(*window) && engine::scenes::FindComponent<WorldMap>();
    });
    session.Wait(0.3f);
    const WorldMap& map = *engine::scenes::FindComponent<WorldMap>();
    const auto kinds = PairedKinds(map);
    std::map<Kind, Face> best = FindBestFaces(session, map, kinds);

    std::string faults;
    for (const std::string& kind : required.All()) {
        if (!kinds.contains(kind))
            faults += "; the map has no cleared and locked " + kind + " to compare";
    }
    if (kinds.empty())
        faults += "; the map shows no kind of area both cleared and locked";
    const auto percent = [](double share) { return std::to_string(int(std::round(100 * share))) + " %"; };
    std::cout << std::fixed << std::setprecision(3);
    for (const auto& [kind, cells] : kinds) {
        const auto looks = Compare(best[{kind, true}], best[{kind, false}]);
        if (!looks) {
            faults += "; no cleared and locked " + kind + " show enough of their faces";
            continue;
        }
        const auto [cleared, locked] = *looks;
        // Two black faces differ in nothing.
        const double brighter = std::max(cleared.luma, locked.luma);
        const double luma = brighter > 0 ? std::abs(cleared.luma - locked.luma) / brighter : 0;
        const double saturation = std::abs(cleared.saturation - locked.saturation);
        std::cout << kind << ": luma " << cleared.luma << " locked " << locked.luma << " (" << percent(luma)
                  << "), saturation " << cleared.saturation << " locked " << locked.saturation << " ("
                  << percent(saturation) << " of the scale)\n";
        if (luma < MinLumaContrast && saturation < MinSaturationShift)
            faults += "; a locked " + kind + " looks too much like a cleared one (luma " + percent(luma) +
                      ", saturation " + percent(saturation) + " of the scale)";
    }
    if (!faults.empty())
        throw std::runtime_error(faults.substr(2));
}

} // namespace

void AddMapContrastCommands(Script& script) {
    script.Add("tile-contrast [KIND...]",
               "fail unless the map shows a kind of area both cleared and locked, and of each such kind a locked tile "
               "differs from a cleared one by a third in mean luma or a fifth of the scale in saturation, and unless "
               "the kinds named are among them; print the figures",
               [&session = script.session](const Words& words) { CheckTileContrast(session, words); });
}
