/*
 * Holds what a character's actions share: its health and animation components, movement within the
 * field, facing and the equipment in both hands. The components are looked up on creation, and the
 * methods that use them cope when one is absent. Movement and equipment changes go through common
 * helpers, which keep the depth, the flip interval and the ownership of held objects consistent.
 */
#include "stage/chara/CharaCore.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "stage/chara/CharaAnimation.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/EquipAction.h"
#include "stage/driver/GameMaster.h"

using engine::Vec3;

namespace {

constexpr float CoolTimePerAgility = 0.1f;

} // namespace

void CharaCore::Bind(engine::Fields& fields) {
    BIND(m_Belong, m_AttackRange, m_SearchRange, m_AvatarRenderers);
    BIND_OPTIONAL(m_HitCollider, m_ShadowImage, m_AIDeck, m_EquipPointRight, m_EquipPointLeft,
                  m_EquipRightDefaultPrefab, m_EquipLeftDefaultPrefab);
    fields.Bind("MoveVal", m_Stats.move);
}

void CharaCore::OnCreated() {
    m_CharaHealth = Get<CharaHealth>();
    m_CharaAnim = Get<CharaAnimation>();
}

void CharaCore::OnInit() {
    InitAI();
    if (m_CharaHealth)
        m_CharaHealth->SetTimeNoDamage(0);
}

// A character without a health component counts as not alive.
bool CharaCore::IsAlive() const {
    const CharaHealth* health = m_CharaHealth;
    return health && health->Life() > 0;
}

float CharaCore::ActionCoolTime() const {
    // Grows with the agility value: 12 gives 1.2, unless MinCoolTime is higher.
    return std::max(MinCoolTime, static_cast<float>(AgilityVal()) * CoolTimePerAgility);
}

Vec3 CharaCore::positionXY() const {
    return {engine::Vec2(GetObject().Position()), 0};
}

// Flattened to z 0 like positionXY, which stands in when there is no hit collider.
Vec3 CharaCore::positionHit() const {
    const engine::Collider2D* body = m_HitCollider;
    return body ? Vec3(engine::Vec2(body->GetObject().Position()), 0) : positionXY();
}

Vec3 CharaCore::MuzzlePosition(const engine::Object& shooter, engine::Vec2 offset) const {
    // Offsets are written for a character facing left. Facing right is a negative scale, which the
    // rotation does not contain, so x is mirrored by hand: 0.5 becomes -0.5.
    return shooter.Position() + shooter.Rotation() * Vec3(IsFacingRight() ? -offset.x : offset.x, offset.y, 0);
}

void CharaCore::Move(const GameMaster& gm, Vec3 step, bool isFlip) {
    // The requested step is stored, even if the field's edge shortens the actual one.
    m_Velocity = step;
    // A step of nothing, as all are while time is stopped, has no direction to turn to.
    if (isFlip && step != Vec3(0))
        FlipForward(step.x >= 0, false);

    const Vec3 from = GetObject().Position();
    const float y = std::clamp(from.y + step.y, gm.FieldYRangeMin(), gm.FieldYRangeMax());
    // z is set to y, so depth follows the height on the field. Because the whole vector is
    // compared, a step of nothing still corrects a position whose z differs or whose y lies
    // outside the field.
    if (const Vec3 to(from.x + step.x, y, y); to != from)
        GetObject().SetPosition(to);
}

void CharaCore::FlipForward(bool isForwardRight, bool isForceFlip) {
    // Limits how often the character turns, so quick changes of direction do not make it flicker.
    // A forced flip skips the wait but still restarts the interval.
    if (!m_CharaAnim || (!isForceFlip && engine::GameTime() - m_LastCharaFliip <= TimeCharaFlipInterval))
        return;
    m_CharaAnim->SetIsRight(isForwardRight);
    m_LastCharaFliip = engine::GameTime();
}

void CharaCore::SetEquipRight(EquipAction* equip) {
    Hold(m_EquipRight, m_EquipPointRight, equip);
}

void CharaCore::SetEquipLeft(EquipAction* equip) {
    Hold(m_EquipLeft, m_EquipPointLeft, equip);
}

// The hand owns its equipment: what it held is destroyed, and null just empties it. Without an
// equip point the object hangs on the character itself.
void CharaCore::Hold(engine::Handle<EquipAction>& hand, engine::Object* point, EquipAction* equip) {
    if (hand)
        hand->GetObject().Destroy();
    hand = equip;
    if (!equip)
        return;
    engine::Object& object = equip->GetObject();
    object.SetParent(point ? point : &GetObject());
    // Clears the local placement, so the object sits exactly on its point whatever transform it
    // came with.
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(Vec3(1));
    object.SetLocalAngle(0);
}
