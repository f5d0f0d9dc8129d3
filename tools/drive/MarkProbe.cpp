#include "tools/drive/MarkProbe.h"

#include "app/CameraManager.h"
#include "engine/core/Time.h"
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
#include "tools/drive/Contrast.h"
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

/// The distance from a point to the nearest point of a rectangle, none inside it.
float Distance(Vec2 point, const Rect& rect) {
    return glm::length(glm::max(glm::max(rect.Min() - point, point - rect.Max()), Vec2(0)));
}

/// What a blow shows, as `Painted::key` tells it.
std::string KeyOf(const PlayEffector::Struck& blow) {
    if (!blow.state)
        return "+" + std::to_string(blow.amount);
    switch (*blow.state) {
    case DamageState::None: return std::to_string(blow.amount);
    case DamageState::Critical: return std::to_string(blow.amount) + "|imgCritical";
    case DamageState::Miss: return "|imgMiss";
    case DamageState::Death: return "|imgDeath";
    }
    return "";
}

/// Of the places where a rectangle of that size lies wholly on the screen and clear of every one of those inks for
/// all its rise, the nearest point to `from`; none where there is no such place.
std::optional<Vec2> NearestRoom(Vec2 from, Vec2 size, Vec2 rise, const Rect& screen, const std::vector<Rect>& inks) {
    constexpr float Step = 1;
    std::optional<Vec2> nearest;
    float best = std::numeric_limits<float>::infinity();
    const Vec2 low = screen.Min() - glm::min(rise, Vec2(0)), high = screen.Max() - size - glm::max(rise, Vec2(0));
    for (float y = low.y; y <= high.y; y += Step)
        for (float x = low.x; x <= high.x; x += Step) {
            const Rect place{x, y, size.x, size.y};
            const float distance = Distance(from, place);
            if (distance >= best)
                continue;
            const Rect swept = place.Union(place.Moved(rise));
            if (std::ranges::any_of(inks, [&](const Rect& ink) { return marks::Gap(swept, ink) < 0; }))
                continue;
            best = distance;
            nearest = glm::clamp(from, place.Min(), place.Max());
        }
    return nearest;
}

} // namespace

MarkProbe::MarkProbe(const Session& session) : m_Session(session) {
    PlayEffector::SetWatch([this](PlayEffector::Struck blow) {
        // One struck between two steps, as by the watch's own cure of the guards, is painted first in the next.
        if (!m_Session.IsStepping())
            ++blow.frame;
        const int64_t order = m_Struck++;
        if (m_Hearing) {
            m_Blows.push_back({KeyOf(blow), blow, order});
            ++m_Figures.heard;
        }
    });
}

MarkProbe::~MarkProbe() {
    PlayEffector::SetWatch({});
}

void MarkProbe::KeepFightHeavy(std::optional<bool> right, bool isWalking) {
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
        if (isWalking)
            master->player().GetObject().SetPosition(player + engine::Vec3(*right ? -WalkingPace : WalkingPace, 0, 0) *
                                                                  Session::FrameTime);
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
        // A digit as the camera draws its text, at the scale that it is drawn.
        if (const auto texts = each->GetObject().GetAllInChildren<engine::WorldText>(true); !texts.empty()) {
            const engine::Object& text = texts.front()->GetObject();
            const auto flat = [&](engine::Vec3 local) { return Vec2(camera.WorldToScreen(text.LocalToWorld(local))); };
            const Rect zero = texts.front()->InkOf("0").value_or(Rect{});
            mark.digit = zero.height * glm::distance(flat({0, 1, 0}), flat({}));
            mark.digitWidth = zero.width * glm::distance(flat({1, 0, 0}), flat({}));
        }
    }
    const auto owner = [&](const engine::Object* object) -> Painted* {
        for (; object; object = object->Parent())
            if (const auto found = marks.find(object); found != marks.end())
                return &painted[found->second];
        return nullptr;
    };
    std::vector<std::pair<std::string, std::set<std::string>>> drawn(painted.size());
    for (size_t i = 0; i < shapes.size(); ++i)
        if (Painted* mark = owner(shapes[i].owner))
            if (const std::optional<Rect> ink = InkOf(shapes[i])) {
                if (!mark->ink)
                    mark->first = i;
                mark->ink = mark->ink ? mark->ink->Union(*ink) : *ink;
                mark->inks.push_back(*ink);
                mark->last = i;
                mark->alpha = std::max(mark->alpha, shapes[i].alpha);
                // The text as its glyphs are drawn, and the marks by their sprites.
                auto& [text, sprites] = drawn[size_t(mark - painted.data())];
                if (const auto* words = shapes[i].owner->Get<engine::WorldText>())
                    text = words->Text();
                else
                    sprites.insert(shapes[i].owner->Name());
            }
    for (size_t i = 0; i < painted.size(); ++i) {
        painted[i].key = drawn[i].first;
        for (const std::string& sprite : drawn[i].second)
            painted[i].key += "|" + sprite;
    }
    return painted;
}

std::optional<MarkProbe::Heard> MarkProbe::TakeBlow(const std::string& key, int64_t frame) {
    auto found =
        std::ranges::find_if(m_Blows, [&](const Heard& each) { return each.key == key && each.blow.frame == frame; });
    if (found == m_Blows.end())
        found = std::ranges::find_if(m_Blows,
                                     [&](const Heard& each) { return each.key == key && each.blow.frame < frame; });
    if (found == m_Blows.end())
        return {};
    const Heard heard = *found;
    m_Blows.erase(found);
    return heard;
}

bool MarkProbe::IsOlder(size_t show, size_t than) const {
    const int64_t order = m_Shows[show].order, other = m_Shows[than].order;
    return order >= 0 && other >= 0 ? order < other : show < than;
}

void MarkProbe::End(size_t index, bool isTakenOver) {
    Show& show = m_Shows[index];
    // Fading, it paints to the last frame of its rise.
    constexpr double Ending = 0.9 * DamageEffect::TimeShowEffect;
    // One that showed no blow heard, as one already on show when the watch began, is none of its concern.
    if (show.until - show.since >= Ending || show.order < 0)
        return;
    if (isTakenOver) {
        // The pool's copies are used in turn, one for each blow: the blow twenty after its own takes it over.
        if (show.order >= 0 && m_Struck - 1 - show.order >= PlayEffector::CountEffect)
            ++m_Figures.restarted;
        else
            ++m_Figures.lost, ++m_Figures.endedEarly;
    } else if (!show.isOff && !m_Screen.Contains(show.seen.Center())) {
        // One that paints nothing while it is still far from faded, its last ink at the edge, lies wholly off the
        // screen.
        show.isOff = true;
        ++m_Figures.offScreen;
        if (!m_Figures.firstOff)
            m_Figures.firstOff = Figures::OffScreen{m_PlayedAt, std::nullopt};
    } else if (!show.isOff) {
        // Elsewhere it was cut short.
        ++m_Figures.lost, ++m_Figures.endedEarly;
    }
}

void MarkProbe::Finish() {
    m_Figures.lost += int(m_Blows.size());
    m_Blows.clear();
    m_Current.clear();
}

void MarkProbe::Measure(Session& session, const std::optional<std::filesystem::path>& busiestShot) {
    const int64_t frame = engine::FrameCount();
    const double now = engine::GameTime();
    m_PlayedAt = session.PlayedSeconds();
    // The run's end holds game time still while real time, a frame at each look, goes on.
    m_StillFor = now == m_LastGameTime ? m_StillFor + Session::FrameTime : 0;
    const double lastLook = std::exchange(m_LastGameTime, now);
    PlayEffector* effector = engine::scenes::FindComponent<PlayEffector>();
    const engine::Camera* camera = CameraManager::Instance().mainCamera();
    if (!effector || !camera) {
        m_Current.clear();
        m_Stage.reset();
        return;
    }
    const float unitsPerPixel = engine::Canvas::Width / float(engine::screen::Width());
    // Where the player sees a point of the camera's flat picture, bent with the horizon, in canvas units.
    const marks::Seen seen = [&](Vec2 flat) {
        return (PostEffectRoundHorizon::ExistInstance() ? PostEffectRoundHorizon::Instance().FlatToSeen(*camera, flat)
                                                        : flat) *
               unitsPerPixel;
    };
    const auto seenRect = [&](const Rect& flat) {
        std::optional<Rect> shown;
        for (const Vec2 point : Outline(flat)) {
            const Rect at = Rect::FromCorners(seen(point), seen(point));
            shown = shown ? shown->Union(at) : at;
        }
        return *shown;
    };
    const Rect screen{0, 0, engine::Canvas::Width, float(engine::screen::Height()) * unitsPerPixel};
    // Within its rise of a few frames from the edge.
    constexpr float Edge = 4;
    m_Screen = Rect::FromCorners(screen.Min() + Edge, screen.Max() - Edge);
    const std::vector<TracedShape> shapes = engine::Renderer::Trace(camera);
    // What the interface paints over the stage, in the order painted, with its ink on the screen: all but the coins and
    // icons that fly from the fight to their counters, which pass over in a moment and hide nothing, and the logo of
    // the area won or lost, which the view lays over the whole stage once the fight is over, its controls put away, and
    // which no mark may stand over. The confetti of a win rains over the whole stage with it.
    const auto isEndLogo = [](const engine::Object& part) {
        for (const engine::Object* at = &part; at; at = at->Parent())
            if (at->Name() == "pnlVictory" || at->Name() == "pnlFailed" || at->Name() == "effConfetti")
                return true;
        return false;
    };
    // The glow and the confetti that the view lays about the banner are not its ink.
    const auto isEffect = [](const engine::Object& part) {
        for (const engine::Object* at = &part; at; at = at->Parent())
            if (at->Name().starts_with("eff"))
                return true;
        return false;
    };
    // The shapes' boxes are cheap to compare; their ink is read only where a box reaches a mark, once a look.
    const auto inUnits = [unitsPerPixel](const Rect& pixels) {
        return Rect::FromCorners(pixels.Min() * unitsPerPixel, pixels.Max() * unitsPerPixel);
    };
    std::vector<size_t> controls, banners;
    for (size_t i = 0; i < shapes.size(); ++i)
        if (const engine::Object* part = shapes[i].owner; part && shapes[i].alpha > 0 &&
                                                          part->GetInParents<engine::Canvas>() &&
                                                          !part->GetInParents<HomeEffectCache>()) {
            if (!isEndLogo(*part))
                controls.push_back(i);
            else if (!isEffect(*part))
                banners.push_back(i);
        }
    std::unordered_map<size_t, std::optional<Rect>> controlInks;
    const auto controlInk = [&](size_t i) -> const std::optional<Rect>& {
        auto [found, isNew] = controlInks.try_emplace(i);
        if (isNew)
            if (const std::optional<Rect> ink = InkOf(shapes[i]))
                found->second = inUnits(*ink);
        return found->second;
    };
    const auto crossed = [&](const Rect& shown, size_t order) {
        if (marks::Gap(shown, inUnits(shapes[order].box)) >= 0)
            return false;
        const std::optional<Rect>& ink = controlInk(order);
        return ink && marks::Gap(shown, *ink) < 0;
    };

    // In the order painted, which is the order of their blows: each is drawn in front of those shown before it.
    std::vector<Painted> painted = PaintedMarks(*effector, *camera, shapes);
    std::ranges::stable_sort(painted, {}, [&](const Painted& mark) { return mark.ink ? mark.first : shapes.size(); });
    // How far the camera moved the stage across its flat picture since the last frame measured, and which way and how
    // far a mark rises there in a frame at most: by the curve of its rise, at its start, three times its mean speed.
    const engine::Vec3 stage = effector->GetObject().Position();
    const Vec2 stageAt(camera->WorldToScreen(stage));
    const Vec2 panned = m_Stage ? stageAt - *m_Stage : Vec2(0);
    // The stage was last seen at the last look, which reads it unless it finds no stage.
    m_Panning = m_Stage && now > lastLook ? panned / float(now - lastLook) : Vec2(0);
    m_Stage = stageAt;
    const Vec2 rise = Vec2(camera->WorldToScreen(stage + DamageEffect::MoveUp)) - stageAt;
    const float fastest = 3 * glm::length(rise) * float(Session::FrameTime) / DamageEffect::TimeShowEffect;
    // Each on show now: its show, what it paints and where it is seen.
    struct OnShow {
        size_t show;
        const Painted* mark;
        Rect shown;
    };
    std::vector<OnShow> onShow;
    std::unordered_map<const DamageEffect*, size_t> current;
    // Told once all that began in this frame are counted.
    std::vector<size_t> takenOver;
    for (const Painted& mark : painted) {
        if (!mark.ink)
            continue;
        const Rect shown = seenRect(*mark.ink);
        // In each frame of its life a copy rises, by no more than the fastest step of its rise, and fades, or keeps
        // its full ink at first. It paints a new one where it draws another text, brightens, or does not move so: it
        // springs back, or aside, or stands where it was while its ink is still full.
        bool isNew = true;
        if (const auto earlier = m_Current.find(mark.effect); earlier != m_Current.end()) {
            const Show& show = m_Shows[earlier->second];
            const Vec2 moved = mark.ink->Center() - show.flat - panned;
            const float along = glm::dot(moved, rise) / glm::length(rise),
                        across = std::abs(moved.x * rise.y - moved.y * rise.x) / glm::length(rise);
            constexpr float Slack = 0.5f;
            const bool isRising = along > (mark.alpha < 1 ? -Slack : 0.f) && along < fastest + Slack && across < Slack;
            isNew = show.key != mark.key || mark.alpha > show.alpha || !isRising;
            if (isNew)
                takenOver.push_back(earlier->second);
        }
        if (isNew) {
            current[mark.effect] = m_Shows.size();
            m_Shows.push_back({mark.key, frame, frame, now, now, mark.alpha, shown, mark.ink->Center()});
            ++m_Figures.shown;
            const auto seenOf = [&](engine::Vec3 at) { return seen(Vec2(camera->WorldToScreen(at))); };
            // The numbers on show before the first blow was heard are known from the look before it, so each copy new
            // to the watch shows a blow heard: however faint it begins, it is matched to its blow and judged for that.
            if (const std::optional<Heard> heard = TakeBlow(mark.key, frame)) {
                const PlayEffector::Struck* blow = &heard->blow;
                m_Shows.back().order = heard->order;
                if (frame > blow->frame) {
                    ++m_Figures.late;
                    m_Figures.latestFrames = std::max(m_Figures.latestFrames, int(frame - blow->frame));
                }
                // How far its first ink lies from its hit, in digits "0" of it as drawn there.
                const Vec2 hit = seenOf(blow->pos);
                const float width =
                    glm::distance(seen(mark.ink->Min()), seen(mark.ink->Min() + Vec2(mark.digitWidth, 0)));
                constexpr double Reach = 3;
                std::optional<Vec2> from = hit;
                if (width > 0 && Distance(hit, shown) > Reach * width) {
                    // Where the edge or a control leaves no room by the hit, the nearest place with room counts.
                    std::vector<Rect> inks;
                    for (const size_t order : controls)
                        if (const std::optional<Rect>& ink = controlInk(order))
                            inks.push_back(*ink);
                    // The stage goes on moving as the camera did, and what moves off the screen while the number
                    // rises is no room for it.
                    const Vec2 flatHit(camera->WorldToScreen(blow->pos));
                    const Vec2 carried = seen(flatHit + m_Panning * DamageEffect::TimeShowEffect) - seen(flatHit);
                    from = NearestRoom(hit, shown.Size(), seenOf(blow->pos + DamageEffect::MoveUp) - hit + carried,
                                       screen, inks);
                }
                if (const double far = from && width > 0 ? Distance(*from, shown) / width : 0;
                    far > m_Figures.farDigits)
                    std::tie(m_Figures.farDigits, m_Figures.farAt) = std::pair(far, session.PlayedSeconds());
            }
        } else {
            current[mark.effect] = m_Current.at(mark.effect);
        }
        Show& show = m_Shows[current[mark.effect]];
        show.lastFrame = frame;
        show.until = now;
        show.alpha = mark.alpha;
        show.seen = shown;
        show.flat = mark.ink->Center();
        onShow.push_back({current[mark.effect], &mark, shown});

        // Crossed by a control drawn after it, it reads as less than it is, as one cut by the edge does.
        for (const size_t order : controls)
            if (order > mark.last && crossed(shown, order)) {
                if (!std::exchange(show.isHidden, true))
                    ++m_Figures.hidden;
                if (!m_Figures.firstHidden)
                    m_Figures.firstHidden = Figures::Hidden{session.PlayedSeconds(), shown, *controlInk(order),
                                                            ControlName(*shapes[order].owner)};
                break;
            }
        constexpr double LongestStill = 1;
        if (m_StillFor > LongestStill ||
            std::ranges::any_of(banners, [&](size_t order) { return crossed(shown, order); }))
            if (!std::exchange(show.isFrozen, true))
                ++m_Figures.frozen;
        const bool isWhole = shown.Min().x >= screen.x && shown.Min().y >= screen.y &&
                             shown.Max().x <= screen.Max().x && shown.Max().y <= screen.Max().y;
        if (!isWhole && !std::exchange(show.isOff, true)) {
            ++m_Figures.offScreen;
            if (!m_Figures.firstOff)
                m_Figures.firstOff = Figures::OffScreen{session.PlayedSeconds(), shown};
        }
    }
    // A copy taken over may paint nothing in its first frame, while a glyph new to it is drawn: one that stops is told
    // apart a few frames on.
    constexpr int64_t Blank = 3;
    for (auto each = m_Vanished.begin(); each != m_Vanished.end();) {
        const bool isBack = current.contains(each->first);
        if (isBack || frame - each->second.second > Blank) {
            End(each->second.first, isBack);
            each = m_Vanished.erase(each);
        } else {
            ++each;
        }
    }
    for (const size_t show : takenOver)
        End(show, true);
    for (const auto& [effect, show] : m_Current)
        if (!current.contains(effect))
            m_Vanished[effect] = {show, frame};
    m_Current = std::move(current);

    // Any two that come closer than the gap cross, and the newer must be drawn over the older.
    std::vector<marks::Ink> inks;
    for (size_t i = 0; i < onShow.size(); ++i) {
        inks.push_back({*onShow[i].mark->ink, onShow[i].mark->digit});
        for (size_t j = 0; j < i; ++j) {
            const marks::Ink pair[] = {inks[j], inks[i]};
            const marks::Closest closest = marks::ClosestPair(pair, seen);
            if (closest.gap >= closest.digit * LeastGapOfDigit)
                continue;
            const auto& [older, newer] = IsOlder(onShow[j].show, onShow[i].show) ? std::pair(onShow[j], onShow[i])
                                                                                 : std::pair(onShow[i], onShow[j]);
            for (const size_t each : {older.show, newer.show})
                if (!std::exchange(m_Shows[each].isCrossing, true))
                    ++m_Figures.crossing;
            if (newer.mark->first < older.mark->last && !std::exchange(m_Shows[newer.show].isBehind, true))
                ++m_Figures.behind;
        }
    }
    if (const marks::Closest closest = marks::ClosestPair(inks, seen); closest.Margin() < m_Figures.closest.Margin())
        std::tie(m_Figures.closest, m_Figures.closestAt) = std::pair(closest, session.PlayedSeconds());

    // Each is measured once, at its most opaque, in its first moments; a frame is drawn for that a few times a second.
    constexpr double Young = 0.25;
    constexpr int64_t FramesBetweenDraws = 12;
    std::optional<engine::Pixels> pixels;
    for (const OnShow& each : onShow) {
        Show& show = m_Shows[each.show];
        // One first seen already faded, as one on show when the watch began, is not seen at its most opaque.
        if (show.isMeasured || show.order < 0 || now - show.since > Young || frame - m_LastDrawn < FramesBetweenDraws)
            continue;
        const float pixelsPerUnit = 1 / unitsPerPixel;
        const auto inPixels = [&](const Painted& mark) {
            std::vector<Rect> inks;
            for (const Rect& ink : mark.inks) {
                const Rect units = seenRect(ink);
                inks.push_back(Rect::FromCorners(units.Min() * pixelsPerUnit, units.Max() * pixelsPerUnit));
            }
            return inks;
        };
        overlap::Readable text{&each.mark->effect->GetObject(), inPixels(*each.mark), {}, each.mark->alpha};
        // Where one painted after it lies over its ink, what shows there is the other's ink, and what is left of its
        // own stands against the other's rim: it crosses, which the rule of their gap judges, and is measured at a
        // later look if one comes while it is young.
        const auto isUnder = [&](const OnShow& other) {
            return other.mark->first > each.mark->last &&
                   std::ranges::any_of(inPixels(*other.mark), [&](const Rect& over) {
                       return std::ranges::any_of(text.inks,
                                                  [&](const Rect& ink) { return marks::Gap(ink, over) < 0; });
                   });
        };
        if (std::ranges::any_of(onShow, isUnder))
            continue;
        show.isMeasured = true;
        if (!pixels)
            pixels = session.Draw().ReadPixels();
        text.shown = Rect::FromCorners(each.shown.Min() * pixelsPerUnit, each.shown.Max() * pixelsPerUnit);
        constexpr int FewestPixels = 20;
        if (const contrast::Measure measure = contrast::Of(text, *pixels);
            measure.inked >= FewestPixels && measure.around >= FewestPixels) {
            m_Figures.faintest = m_Figures.measured++ ? std::min(m_Figures.faintest, measure.ratio) : measure.ratio;
            if (measure.ratio < contrast::Least)
                ++m_Figures.faint;
        }
    }
    if (pixels)
        m_LastDrawn = frame;

    if (std::ssize(onShow) > m_Figures.mostOnShow) {
        m_Figures.mostOnShow = int(onShow.size());
        if (busiestShot) {
            std::filesystem::create_directories(busiestShot->parent_path());
            session.Draw().SaveScreenshot(*busiestShot);
        }
    }
}

MarkProbe::Figures MarkProbe::Watch(Session& session, double seconds, Field field,
                                    const std::optional<std::filesystem::path>& busiestShot) {
    const std::optional<bool> right = field == Field::AtLeft || field == Field::AtRight || field == Field::LeavingLeft
                                          ? std::optional(field == Field::AtRight)
                                          : std::nullopt;
    const auto step = [&] {
        if (field != Field::AsItIs)
            KeepFightHeavy(right, field == Field::LeavingLeft);
        session.Step();
    };
    // The leader turns away from that edge, and the camera takes a moment to come round after it.
    if (right)
        for (const double settled = session.PlayedSeconds() + Settling; session.PlayedSeconds() < settled;)
            step();
    // The copies on show as the watch begins are known as such before the first blow that it hears: one seen first
    // with that blow's text, its fade not yet begun, would be taken for its number.
    MarkProbe probe(session);
    probe.Measure(session);
    for (const double end = session.PlayedSeconds() + seconds; session.PlayedSeconds() < end;) {
        step();
        probe.Measure(session, busiestShot);
    }
    // The numbers of the last blows heard may yet show, late; what has not within two lives of a mark never will.
    probe.StopHearing();
    constexpr double Longest = 2 * DamageEffect::TimeShowEffect;
    for (const double end = session.PlayedSeconds() + Longest;
         !probe.m_Blows.empty() && session.PlayedSeconds() < end;) {
        step();
        probe.Measure(session);
    }
    probe.Finish();
    return probe.Measured();
}
