#pragma once

#include "stage/scenery/MarkPlacement.h"
#include "stage/scenery/PlayEffector.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

class DamageEffect;
class Session;
class Words;
namespace engine {
class Camera;
class Texture;
struct TracedShape;
} // namespace engine

/// Watches the numbers and marks of a fight frame by frame. It hears of each blow as it reaches the effector, and
/// learns what shows of it only from what the frame paints: whether its number shows in the frame of its blow, or ever;
/// how far its first ink lies from its hit; whether it crosses another, leaves the screen, lies under a control drawn
/// over the stage after it, stands out plainly from what is around it, or stands frozen while the run's end holds game
/// time still. All in canvas units as the player sees them, through the bend of the horizon. It watches from its
/// making to its end, one at a time.
class MarkProbe {
public:
    /// Closer than this part of the height of a digit of the smaller, two marks cross. It is stated here apart from
    /// the placement, so that a placement that keeps less fails.
    static constexpr float LeastGapOfDigit = 1.f / 3;

    /// How far from the leader a foe is still on the screen.
    static constexpr float InSight = 2.2f;
    /// Keeps the field of the fight as full as the stage allows and the party on its feet, with the foes in sight or,
    /// with a side, each just within that edge of the screen on its own row, so that the marks of the blows land
    /// against it; walking, the leader goes on away from that edge, and the camera with it, so that the marks are
    /// carried towards the edge as they rise. Throws without a fight.
    static void KeepFightHeavy(std::optional<bool> right = {}, bool isWalking = false);
    /// How fast the leader walks away from the edge where the fight is held, in units a second, about as a party
    /// walks.
    static constexpr float WalkingPace = 1.5f;
    /// How long, in seconds played, the camera takes to come to rest once the fight is held at an edge.
    static constexpr double Settling = 2;

    explicit MarkProbe(const Session& session);
    ~MarkProbe();
    MarkProbe(const MarkProbe&) = delete;
    MarkProbe& operator=(const MarkProbe&) = delete;

    /// Measures the present frame. The first frame that shows more marks than any before is drawn into the picture.
    void Measure(Session& session, const std::optional<std::filesystem::path>& busiestShot = {});
    /// Stops hearing of new blows; those heard and never shown count as lost from `Finish` on.
    void StopHearing() { m_Hearing = false; }
    void Finish();

    /// What may be seen of each kind of fault before it fails; none of any, by default.
    struct Targets {
        int late = 0, lost = 0, offScreen = 0, hidden = 0, faint = 0, frozen = 0, behind = 0;
        double farDigits = 3, crossingShare = 0;
        /// From words `NAME<=VALUE`, named as the figures are, from that word on.
        static Targets Read(const Words& words, size_t from);
    };

    struct Figures {
        /// The blows heard, and the numbers and marks that showed, each from its first frame to its last.
        int heard = 0, shown = 0;
        /// Shown after the frame of their blow, and by how many frames at most.
        int late = 0, latestFrames = 0;
        /// Blows whose number never showed, or showed and ended before its time but for the pool's restart.
        int lost = 0;
        /// Of those, the ones that showed.
        int endedEarly = 0;
        /// Taken over while they showed by a number when twenty more had come since they did, as the pool does.
        int restarted = 0;
        /// The furthest that a number's first ink lay from its hit, or from the nearest place with room, in digits.
        double farDigits = 0;
        double farAt = 0;
        /// Those that came closer to another than the gap while both showed, and those of them drawn behind an older
        /// one that they crossed.
        int crossing = 0, behind = 0;
        /// The two that came closest against the gap, over all frames; not seen while no two showed at once.
        marks::Closest closest;
        double closestAt = 0;
        int mostOnShow = 0;
        /// Measured for contrast at their most opaque, those below the grade, and the faintest ratio.
        int measured = 0, faint = 0;
        double faintest = 0;
        /// Painted while game time had stood still for over a second, or over the banner of the run's end.
        int frozen = 0;
        /// How many marks left the screen, in part or whole, at any time while they showed.
        int offScreen = 0;
        /// The first seen to, and when; where its ink was, unless it painted nothing.
        struct OffScreen {
            double at = 0;
            std::optional<engine::Rect> ink;
        };
        std::optional<OffScreen> firstOff;
        /// How many marks lay in part under a shape of the interface drawn after them, at any time while they showed.
        int hidden = 0;
        /// The first seen to, and when; where its ink was, and the control that it lay under.
        struct Hidden {
            double at = 0;
            engine::Rect ink, under;
            std::string control;
        };
        std::optional<Hidden> firstHidden;

        double CrossingShare() const { return shown > 0 ? double(crossing) / shown : 0; }
        /// The closest gap against the one to keep: below 1 when it falls short, 0 when no two showed at once.
        double GapVsLeast() const;
        /// Each figure by the name that the benchmark gives it.
        std::vector<std::pair<std::string, double>> Named() const;

        /// Why what was seen fails, every fault in one, or nothing when it holds: it fails too when fewer than `least`
        /// ever showed at once, and when it saw nothing to judge.
        std::optional<std::string> Fault(int least, const Targets& targets) const;
    };
    const Figures& Measured() const { return m_Figures; }

    /// How the field is kept while the marks are watched.
    enum class Field { AsItIs, Heavy, AtLeft, AtRight, LeavingLeft };
    /// Plays on for so many seconds, the fight kept so, measuring every frame; held at an edge, only once the camera
    /// has come to rest, or, leaving it, to its pace. The blows of those seconds are followed a little longer, to see
    /// their numbers show.
    static Figures Watch(Session& session, double seconds, Field field,
                         const std::optional<std::filesystem::path>& busiestShot = {});

private:
    /// What the frame paints of one number or mark, in pixels of the camera's flat picture.
    struct Painted {
        const DamageEffect* effect = nullptr;
        /// Its text as drawn and the marks drawn with it: "12", "+30", "12|imgCritical", "|imgMiss".
        std::string key;
        std::optional<engine::Rect> ink;
        /// Each shape's ink, for its contrast.
        std::vector<engine::Rect> inks;
        /// Where in the frame's painting order its first and last shapes are.
        size_t first = 0, last = 0;
        float alpha = 0;
        /// The height and the width of a digit "0" of its text.
        float digit = 0, digitWidth = 0;
    };
    std::vector<Painted> PaintedMarks(const PlayEffector& effector, const engine::Camera& camera,
                                      const std::vector<engine::TracedShape>& shapes);
    /// Where the shape's texture is not clear, on the screen; none where it is clear throughout.
    std::optional<engine::Rect> InkOf(const engine::TracedShape& shape);
    /// The alpha of a texture's picture, top row first, kept with the texture.
    struct Alpha {
        std::shared_ptr<void> texture;
        int width = 0, height = 0;
        std::vector<std::uint8_t> values;
    };
    /// Read when first asked or `afresh`; none for a texture that has no single picture.
    const Alpha* AlphaOf(const engine::Texture& texture, bool afresh);

    /// One number or mark from its first frame painted to its last.
    struct Show {
        std::string key;
        int64_t firstFrame = 0, lastFrame = 0;
        /// In game time, its first frame and its last.
        double since = 0, until = 0;
        float alpha = 0;
        engine::Rect seen;
        /// The middle of its ink in the camera's flat picture.
        engine::Vec2 flat{0};
        /// Its blow's place among all heard, or none where no blow heard matches it.
        int64_t order = -1;
        bool isMeasured = false, isCrossing = false, isBehind = false, isOff = false, isHidden = false,
             isFrozen = false;
    };
    /// A blow heard, and its place among all heard.
    struct Heard {
        std::string key;
        PlayEffector::Struck blow;
        int64_t order = 0;
    };
    /// Takes the blow that a copy painted anew shows from those heard: of the same text and marks, the oldest of its
    /// own frame, else the oldest. Of several blows of one text in one frame, the copies painted anew are asked for in
    /// the order that they are painted, which is the order of their blows; where their hits lie alike, nothing else
    /// tells which copy shows which, and the pool takes over the copy of the oldest first.
    std::optional<Heard> TakeBlow(const std::string& key, int64_t frame);
    /// Whether the one show began before the other: by the order of their blows where both showed one.
    bool IsOlder(size_t show, size_t than) const;
    /// A show ends: before its time, it was taken over by the pool, cut short, or left the screen.
    void End(size_t show, bool isTakenOver);

    const Session& m_Session;
    bool m_Hearing = true;
    std::vector<Heard> m_Blows;
    /// Every blow that reached the effector since the watch began, heard or not.
    int64_t m_Struck = 0;
    /// Where a point of the stage lay in the camera's flat picture in the last frame measured.
    std::optional<engine::Vec2> m_Stage;
    /// How far the stage moves across the camera's flat picture in a second of game time, as it did since the last
    /// frame measured.
    engine::Vec2 m_Panning{0};
    std::vector<Show> m_Shows;
    std::unordered_map<const DamageEffect*, size_t> m_Current;
    /// Of those that stopped painting, each with the frame when they stopped.
    std::unordered_map<const DamageEffect*, std::pair<size_t, int64_t>> m_Vanished;
    engine::Rect m_Screen;
    double m_LastGameTime = -1, m_StillFor = 0, m_PlayedAt = 0;
    int64_t m_LastDrawn = -(1 << 20);
    Figures m_Figures;
    std::unordered_map<const void*, Alpha> m_Alphas;
};
