#include "tools/drive/MarkProbe.h"

#include "app/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widget/Canvas.h"
#include "screens/effects/HomeEffectCache.h"
#include "stage/chara/CharaAnimation.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/GameMaster.h"
#include "stage/scenery/PlayEffector.h"
#include "stage/scenery/PostEffectRoundHorizon.h"
#include "tools/drive/Session.h"

#include <fmt/format.h>

#include <unordered_map>

using engine::Rect;
using engine::TracedShape;
using engine::Vec2;

namespace {

/// The outline of a rectangle, a few points a side: the bend turns its sides into curves.
std::vector<Vec2> Outline(const Rect& rect) {
    constexpr int Steps = 4;
    std::vector<Vec2> points;
    for (int i = 0; i <= Steps; ++i) {
        const float along = float(i) / Steps;
        for (const Vec2 point : {Vec2(along, 0), Vec2(along, 1), Vec2(0, along), Vec2(1, along)})
            points.push_back(rect.Min() + point * rect.Size());
    }
    return points;
}

/// The name of a control of a canvas, from the canvas down to the part that is drawn.
std::string ControlName(const engine::Object& part) {
    std::string name = part.Name();
    for (const engine::Object* parent = part.Parent(); parent && parent->Parent() && !parent->Get<engine::Canvas>();
         parent = parent->Parent())
        name = parent->Name() + "/" + name;
    return name;
}

} // namespace

void MarkProbe::KeepFightHeavy(std::optional<bool> right) {
    const engine::Handle<GameMaster> master = engine::scenes::FindComponent<GameMaster>();
    if (!master || master->Enemies().empty())
        throw std::runtime_error("there is no fight to keep heavy");
    master->FullCureGuards();
    master->player().charaHealth()->SetIsNoDamage(true);
    const engine::Vec3 player = master->player().GetObject().Position();
    const auto& enemy = static_cast<const EnemyAction&>(*master->Enemies().at(0));
    for (auto count = std::ssize(master->Enemies()); count <= GameMaster::LimitSpawn; ++count)
        master->SpawnAreaEnemy(player + engine::Vec3(InSight, 0, 0), 40, enemy);
    const engine::Camera* camera = CameraManager::Instance().mainCamera();
    if (right && camera && PostEffectRoundHorizon::ExistInstance()) {
        // The camera looks ahead of the leader, so it stands nearer the edge behind it.
        master->player().charaAnim()->SetIsRight(!*right);
        // Where that edge is on the row of a point, and where as far in as this from it.
        const PostEffectRoundHorizon& bend = PostEffectRoundHorizon::Instance();
        const auto within = [&](engine::Vec3 at, float in) {
            const float row = bend.WorldToScreenPoint(*camera, at).y;
            at.x = bend.ScreenToWorldPoint(*camera, {*right ? float(engine::screen::Width()) : 0.f, row}).x +
                   (*right ? -in : in);
            return at;
        };
        // Each foe just within the edge, far enough in that it is seen, and struck, whole; each guard in its reach.
        constexpr float Within = 0.3f, Reach = 0.8f, FarthestReach = 1;
        for (const engine::Handle<CharaCore>& each : master->Enemies())
            each->GetObject().SetPosition(within(each->GetObject().Position(), Within));
        for (const engine::Handle<CharaCore>& each : master->PlayerSides())
            if (each && !each->IsLeader())
                each->GetObject().SetPosition(within(each->GetObject().Position(),
                                                     Within + std::min(each->AttackRange() * Reach, FarthestReach)));
    } else {
        for (int i = 0; const engine::Handle<CharaCore>& each : master->Enemies()) {
            engine::Object& object = each->GetObject();
            engine::Vec3 at = object.Position();
            if (std::abs(at.x - player.x) > InSight)
                at.x = player.x + InSight * (0.5f + 0.5f * float(i) / GameMaster::LimitSpawn);
            object.SetPosition(at);
            ++i;
        }
    }
    if (std::ssize(master->Enemies()) <= GameMaster::LimitSpawn)
        throw std::runtime_error("the fight is not the heaviest");
}

const MarkProbe::Alpha* MarkProbe::AlphaOf(const engine::Texture& texture, bool afresh) {
    if (!texture)
        return nullptr;
    auto [found, isNew] = m_Alphas.try_emplace(texture.Shared().get());
    Alpha& alpha = found->second;
    if (isNew || afresh) {
        const engine::Pixels picture = texture.Read();
        alpha = {texture.Shared(), picture.width, picture.height, {}};
        alpha.values.reserve(picture.data.size());
        for (const std::uint32_t pixel : picture.data)
            alpha.values.push_back(std::uint8_t(pixel >> 24));
    }
    // A texture of layers has no single picture to look in.
    return alpha.height == texture.Height() && !alpha.values.empty() ? &alpha : nullptr;
}

// The shapes of a mark are upright quads, so the texels that it paints map onto the screen along its axes, by the map
// that takes the texture's coordinates of its first triangle to its corners.
std::optional<Rect> MarkProbe::InkOf(const TracedShape& shape) {
    if (shape.corners.size() < 3)
        return {};
    const Alpha* picture = AlphaOf(shape.texture, false);
    if (!picture)
        return shape.box;
    const Vec2 uv0 = shape.uvs[0], du = shape.uvs[1] - uv0, dv = shape.uvs[2] - uv0;
    const glm::mat2 fromUv = glm::mat2(shape.corners[1] - shape.corners[0], shape.corners[2] - shape.corners[0]) *
                             glm::inverse(glm::mat2(du, dv));
    if (!std::isfinite(fromUv[0][0]) || std::abs(glm::determinant(glm::mat2(du, dv))) < 1e-12f)
        return shape.box;
    Vec2 low = shape.uvs[0], high = shape.uvs[0];
    for (const Vec2 uv : shape.uvs) {
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    const auto inked = [&](const Alpha& in) -> std::optional<Rect> {
        const glm::ivec2 size(in.width, in.height);
        const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(low * Vec2(size))), glm::ivec2(0), size),
                         to = glm::clamp(glm::ivec2(glm::ceil(high * Vec2(size))), glm::ivec2(0), size);
        glm::ivec2 least = to, most = from;
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
                if (in.values[std::size_t(y) * in.width + x]) {
                    least = glm::min(least, glm::ivec2(x, y));
                    most = glm::max(most, glm::ivec2(x + 1, y + 1));
                }
        if (least.x >= most.x)
            return {};
        return Rect::FromCorners(Vec2(least) / Vec2(size), Vec2(most) / Vec2(size));
    };
    // A glyph drawn since the picture was read is not in it yet.
    std::optional<Rect> texels = inked(*picture);
    if (!texels && (picture = AlphaOf(shape.texture, true)))
        texels = inked(*picture);
    if (!texels)
        return {};
    const auto onScreen = [&](Vec2 uv) { return shape.corners[0] + fromUv * (uv - uv0); };
    const Vec2 a = onScreen(texels->Min()), b = onScreen(texels->Max()), c = onScreen({texels->x, texels->Max().y}),
               d = onScreen({texels->Max().x, texels->y});
    return Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

std::vector<MarkProbe::Painted> MarkProbe::PaintedMarks(const PlayEffector& effector, const engine::Camera& camera,
                                                        const std::vector<TracedShape>& shapes) {
    std::vector<Painted> painted;
    std::unordered_map<const engine::Object*, size_t> marks;
    for (DamageEffect* each : effector.GetObject().GetAllInChildren<DamageEffect>()) {
        marks.emplace(&each->GetObject(), painted.size());
        Painted& mark = painted.emplace_back(Painted{each});
        // The height of a digit as the camera draws its text, at the scale that it is drawn.
        if (const auto texts = each->GetObject().GetAllInChildren<engine::WorldText>(true); !texts.empty()) {
            const engine::Object& text = texts.front()->GetObject();
            const auto flat = [&](engine::Vec3 local) { return Vec2(camera.WorldToScreen(text.LocalToWorld(local))); };
            mark.digit = texts.front()->InkOf("0").value_or(Rect{}).height * glm::distance(flat({0, 1, 0}), flat({}));
        }
    }
    const auto owner = [&](const engine::Object* object) -> Painted* {
        for (; object; object = object->Parent())
            if (const auto found = marks.find(object); found != marks.end())
                return &painted[found->second];
        return nullptr;
    };
    for (size_t i = 0; i < shapes.size(); ++i)
        if (Painted* mark = owner(shapes[i].owner))
            if (const std::optional<Rect> ink = InkOf(shapes[i])) {
                mark->ink = mark->ink ? mark->ink->Union(*ink) : *ink;
                mark->last = i;
            }
    return painted;
}

void MarkProbe::Measure(Session& session, const std::optional<std::filesystem::path>& busiestShot) {
    PlayEffector* effector = engine::scenes::FindComponent<PlayEffector>();
    const engine::Camera* camera = CameraManager::Instance().mainCamera();
    if (!effector || !camera)
        return;
    const float unitsPerPixel = engine::Canvas::Width / float(engine::screen::Width());
    // Where the player sees a point of the camera's flat picture, bent with the horizon, in canvas units.
    const marks::Seen seen = [&](Vec2 flat) {
        return (PostEffectRoundHorizon::ExistInstance() ? PostEffectRoundHorizon::Instance().FlatToSeen(*camera, flat)
                                                        : flat) *
               unitsPerPixel;
    };
    const Rect screen{0, 0, engine::Canvas::Width, float(engine::screen::Height()) * unitsPerPixel};
    const std::vector<TracedShape> shapes = engine::Renderer::Trace(camera);
    // What the interface paints over the stage, in the order painted, with its ink on the screen: all but the coins and
    // icons that fly from the fight to their counters, which pass over in a moment and hide nothing, and the logo of
    // the area won or lost, which the view lays over the whole stage once the fight is over, its controls put away.
    const auto isEndLogo = [](const engine::Object& part) {
        for (const engine::Object* at = &part; at; at = at->Parent())
            if (at->Name() == "pnlVictory" || at->Name() == "pnlFailed")
                return true;
        return false;
    };
    // The shapes' boxes are cheap to compare; their ink is read only where a box reaches a mark, once a look.
    const auto inUnits = [unitsPerPixel](const Rect& pixels) {
        return Rect::FromCorners(pixels.Min() * unitsPerPixel, pixels.Max() * unitsPerPixel);
    };
    std::vector<size_t> controls;
    for (size_t i = 0; i < shapes.size(); ++i)
        if (const engine::Object* part = shapes[i].owner; part && shapes[i].alpha > 0 &&
                                                          part->GetInParents<engine::Canvas>() &&
                                                          !part->GetInParents<HomeEffectCache>() && !isEndLogo(*part))
            controls.push_back(i);
    std::unordered_map<size_t, std::optional<Rect>> controlInks;
    const auto controlInk = [&](size_t i) -> const std::optional<Rect>& {
        auto [found, isNew] = controlInks.try_emplace(i);
        if (isNew)
            if (const std::optional<Rect> ink = InkOf(shapes[i]))
                found->second = inUnits(*ink);
        return found->second;
    };
    std::vector<marks::Ink> inks;
    for (const Painted& mark : PaintedMarks(*effector, *camera, shapes)) {
        const std::optional<marks::Showing> showing = mark.effect->Showing();
        // One on show that paints nothing, while it is still far from faded, lies wholly off the screen.
        constexpr float StillSeen = 0.9f;
        if (!mark.ink && !(showing && showing->progress < StillSeen))
            continue;
        std::optional<Rect> shown;
        if (mark.ink) {
            inks.push_back({*mark.ink, mark.digit});
            for (const Vec2 point : Outline(*mark.ink)) {
                const Rect at = Rect::FromCorners(seen(point), seen(point));
                shown = shown ? shown->Union(at) : at;
            }
        }
        // Crossed by a control drawn after it, it reads as less than it is, as one cut by the edge does.
        if (shown && showing)
            for (const size_t order : controls) {
                if (order <= mark.last || marks::Gap(*shown, inUnits(shapes[order].box)) >= 0)
                    continue;
                const std::optional<Rect>& ink = controlInk(order);
                if (ink && marks::Gap(*shown, *ink) < 0) {
                    const Rect& under = *ink;
                    if (m_Hidden.insert({mark.effect, showing->start.x, showing->start.y}).second)
                        ++m_Figures.hidden;
                    if (!m_Figures.firstHidden)
                        m_Figures.firstHidden =
                            Figures::Hidden{session.PlayedSeconds(), *shown, under, ControlName(*shapes[order].owner)};
                    break;
                }
            }
        const bool isWhole = shown && shown->Min().x >= screen.x && shown->Min().y >= screen.y &&
                             shown->Max().x <= screen.Max().x && shown->Max().y <= screen.Max().y;
        if (isWhole || !showing)
            continue;
        if (m_Left.insert({mark.effect, showing->start.x, showing->start.y}).second)
            ++m_Figures.offScreen;
        if (!m_Figures.firstOff)
            m_Figures.firstOff = Figures::OffScreen{session.PlayedSeconds(), shown};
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

MarkProbe::Figures MarkProbe::Watch(Session& session, double seconds, Field field,
                                    const std::optional<std::filesystem::path>& busiestShot) {
    const std::optional<bool> right =
        field == Field::AtLeft || field == Field::AtRight ? std::optional(field == Field::AtRight) : std::nullopt;
    const auto step = [&] {
        if (field != Field::AsItIs)
            KeepFightHeavy(right);
        session.Step();
    };
    // The leader turns away from that edge, and the camera takes a moment to come round after it.
    if (right)
        for (const double settled = session.PlayedSeconds() + Settling; session.PlayedSeconds() < settled;)
            step();
    MarkProbe probe;
    for (const double end = session.PlayedSeconds() + seconds; session.PlayedSeconds() < end;) {
        step();
        probe.Measure(session, busiestShot);
    }
    return probe.Measured();
}

std::optional<std::string> MarkProbe::Figures::Fault(int least) const {
    if (mostOnShow < least)
        return fmt::format("at most {} marks showed at once, fewer than {}", mostOnShow, least);
    if (!closest.seen)
        return "no two marks showed at once";
    if (firstOff) {
        const std::string ink =
            firstOff->ink ? fmt::format("its ink at {:.1f}, {:.1f} to {:.1f}, {:.1f}", firstOff->ink->Min().x,
                                        firstOff->ink->Min().y, firstOff->ink->Max().x, firstOff->ink->Max().y)
                          : std::string("it painted nothing");
        return fmt::format("{} marks ran off the screen, the first at {:.1f} s: {}", offScreen, firstOff->at, ink);
    }
    if (firstHidden) {
        const Rect &ink = firstHidden->ink, &under = firstHidden->under;
        return fmt::format(
            "{} marks lay under the controls, the first at {:.1f} s: its ink at {:.1f}, {:.1f} to {:.1f}, "
            "{:.1f} under {} at {:.1f}, {:.1f} to {:.1f}, {:.1f}",
            hidden, firstHidden->at, ink.Min().x, ink.Min().y, ink.Max().x, ink.Max().y, firstHidden->control,
            under.Min().x, under.Min().y, under.Max().x, under.Max().y);
    }
    if (GapVsLeast() < 1)
        return fmt::format("two marks came {:.2f} units apart at {:.1f} s, closer than a third of a digit, {:.2f}",
                           closest.gap, closestAt, closest.digit * LeastGapOfDigit);
    return {};
}

double MarkProbe::Figures::GapVsLeast() const {
    return closest.seen && closest.digit > 0 ? closest.gap / (closest.digit * LeastGapOfDigit) : 0;
}
