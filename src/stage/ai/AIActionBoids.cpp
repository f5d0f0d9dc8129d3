/*
 * Steers a party member by the weighted sum of cohesion, separation and alignment, which FeelUrges
 * measures and Action turns into a step. The leader is not steered here, and a member near enough
 * to its place rests for a cool-down. While the stage runs the action answers false, even after
 * moving; once it is finished it holds the character.
 */
#include "stage/ai/AIActionBoids.h"

#include "app/XORandom.h"
#include "engine/scene/Fields.h"
#include "stage/driver/GameMaster.h"

using engine::Vec3;

namespace {

constexpr float NoticeCohesionRate = 4.0f;
constexpr float NoticeSeparationRate = 0.1f;
constexpr float NearStepRate = 0.5f;
constexpr float FarStepRate = 1.5f;

Vec3 RandomDirection() {
    const float x = XORandom::RandRange(-1.0f, 1.0f);
    const float y = XORandom::RandRange(-1.0f, 1.0f);
    return engine::Normalized(Vec3(x, y, 0));
}

} // namespace

REGISTER_COMPONENT(AIActionBoids);

void AIActionBoids::Bind(engine::Fields& fields) {
    AIAction::Bind(fields);
    BIND(m_FinishAction);
}

bool AIActionBoids::Action(GameMaster& gm, const CharaList& friends, const CharaList&, float deltaTime) {
    CharaAnimation& anim = charaAnim();
    if (gm.IsFinished()) {
        // The flag starts the clip once; later frames only hold the character.
        if (m_FinishAction && !IsFinishPose) {
            anim.ToClip(m_FinishAction);
            IsFinishPose = true;
        }
        return true;
    }
    if (friends.size() < 2 || IsCoolingDown())
        return false;

    CharaCore& self = character();
    const CharaCore* leader = nullptr;
    for (const CharaCore* other : friends) {
        if (other && other->IsLeader())
            leader = other;
    }
    if (leader == &self)
        return false;

    const bool isNotice = gm.IsBossNotice();
    const Urges urges = FeelUrges(friends, leader, isNotice);
    const Vec3 cohesion = urges.cohesion * (gm.CohesionVal() * (isNotice ? NoticeCohesionRate : 1));
    const Vec3 separation = urges.separation * (gm.SeparationVal() * (isNotice ? NoticeSeparationRate : 1));
    const Vec3 steer = cohesion + (separation + urges.alignment * gm.AlignmentVal());
    if (glm::length(steer) <= IdleRange) {
        anim.SetIsRight(leader ? leader->IsFacingRight() : steer.x >= 0);
        Rest();
        return false;
    }

    const float pull = glm::length(cohesion);
    // The pull is the weighted cohesion: 0.3 gives half a step, 0.8 a full one and 1.2 one and a
    // half, so stragglers catch up.
    const float stepRate = pull < NeighborRange ? NearStepRate : pull > FarRange ? FarStepRate : 1;
    self.Move(gm, engine::Normalized(steer) * (self.DistancePerSecond() * deltaTime * stepRate), true);
    anim.KeepWalking();
    return false;
}

AIActionBoids::Urges AIActionBoids::FeelUrges(const CharaList& friends, const CharaCore* leader,
                                              bool isBossNotice) const {
    const CharaCore& self = character();
    const Vec3 position = self.positionXY();

    Urges urges;
    float neighbours = 0;
    bool sharesItsPoint = false;
    for (const CharaCore* other : friends) {
        if (!other || other == leader || other == &self)
            continue;
        ++neighbours;
        const Vec3 apart = position - other->positionXY();
        const float squared = glm::dot(apart, apart);
        sharesItsPoint |= squared == 0;
        // Summing the offsets and dividing by the count gives the way to the others' centre: from
        // x 0, with others at 1 and 3, it is 2.
        urges.cohesion -= apart;
        // Dividing by the squared distance makes near neighbours push harder: one at 0.5 pushes
        // with 2, one at 2 with 0.5. A zero distance is kept out of the division.
        urges.separation += squared > 0 ? apart / squared : Vec3(0);
        urges.alignment += other->velocity();
    }
    if (neighbours > 0) {
        urges.cohesion /= neighbours;
        // Members on the same point have no direction apart, so a random one replaces the whole
        // average.
        urges.separation = sharesItsPoint ? RandomDirection() : urges.separation / neighbours;
        urges.alignment = urges.alignment / neighbours - self.velocity();
    }

    if (leader) {
        // The shorter its reach, the further ahead of the leader a member keeps.
        const float lead = isBossNotice ? 0 : std::max(RangeMin, RangeBase - self.AttackRange());
        // This overwrites the centre found above. A reach of 0.5 gives a lead of 1.5, a reach of 3
        // the minimum of 1, and a boss's telegraph 0.
        urges.cohesion = leader->positionXY() + leader->partyCenter() * lead - position;
    }
    return urges;
}
