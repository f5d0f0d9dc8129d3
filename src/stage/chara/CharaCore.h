#pragma once

#include "engine/scene/Component.h"
#include "stage/chara/CharaList.h"
#include "stage/scenery/DamageState.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
} // namespace engine

class AIAction;
class CharaAnimation;
class CharaHealth;
class EquipAction;
class GameMaster;
class HitAttacker;

/// The base of every figure on a stage: its side, its stats, how it moves and takes hits, what it holds, and the choice
/// of the AI action that has it this frame. Its health and its animation are components of the same object.
class CharaCore : public engine::Component {
public:
    enum class Belong { Noside, PlayerSide, EnemySide };

    static constexpr float CloseCombatRange = 1.0f;
    static constexpr float BuffMoveRate = 2.0f;
    static constexpr float TimeCharaFlipInterval = 0.1f;
    static constexpr float KmPerHourToDistPerSec = 0.06944445f;
    static constexpr float DamageRateMin = 0.875f;
    static constexpr float DamageRateMax = 1.125f;
    static constexpr float DamageRateCritical = 1.2f;
    static constexpr int AttackDefault = 0;
    static constexpr int DefenseDefault = 0;
    static constexpr int AgilityDefault = 50;
    static constexpr float MinCoolTime = 0.5f;
    static constexpr float MoveDefault = 10.0f;
    static constexpr float CriticalRateDefault = 10.0f;
    static constexpr float CriticalRateMax = 100.0f;
    static constexpr float EvasionRateDefault = 10.0f;
    static constexpr float EvasionRateMax = 100.0f;
    static constexpr int CountBlink = 3;
    static constexpr float TimeBlink = 0.04f;
    static constexpr engine::Color ColorNormal = engine::White;
    static constexpr engine::Color ColorHit{0.8f, 0.2f, 0.3f, 1};
    static constexpr engine::Color ColorHitEnemy = engine::White;
    static constexpr engine::Color ColorDangerLife{0.8f, 0.2f, 0.3f, 1};
    static constexpr engine::Vec3 VecKnockBack{0.5f, 1.5f, 0};
    static constexpr float KnockBackTime = 0.5f;

    /// With where it hit, the damage dealt, its mark, and whether it was the first wound of a character at full life.
    engine::Callback<CharaCore&, engine::Vec3, int, DamageState, bool> onHitDamage;
    engine::Callback<CharaCore&> onDying;
    /// Negative for damage, positive for a cure.
    engine::Callback<CharaCore&, int> onChangeLife;

    void Bind(engine::Fields& fields) override;

    Belong belong() const { return m_Belong; }
    bool IsPlayerSide() const { return m_Belong == Belong::PlayerSide; }
    bool IsEnemySide() const { return m_Belong == Belong::EnemySide; }
    virtual bool IsLeader() const { return false; }
    /// Nobody picks such a character as a target.
    virtual bool IsExcludeBattle() const { return false; }
    bool IsAlive() const;
    bool CanBeFought() const { return IsAlive() && !IsExcludeBattle(); }

    const engine::Handle<CharaHealth>& charaHealth() const { return m_CharaHealth; }
    const engine::Handle<CharaAnimation>& charaAnim() const { return m_CharaAnim; }
    engine::Collider2D* hitCollider() const { return m_HitCollider; }
    engine::SpriteRenderer* shadowImage() const { return m_ShadowImage; }

    // Stats. A lower agility is faster.
    virtual int AttackVal() const { return m_Stats.attack; }
    virtual int DefenseVal() const { return m_Stats.defense; }
    virtual int AgilityVal() const { return m_Stats.agility; }
    virtual float MoveVal() const { return m_Stats.move; }
    virtual float CriticalRate() const { return m_Stats.criticalRate; }
    virtual float EvasionRate() const { return m_Stats.evasionRate; }
    virtual bool UseKnockBack() const { return true; }
    float ActionCoolTime() const;
    float AttackRange() const { return m_AttackRange; }
    float AirAttackRange() const { return m_AttackRange * 0.5f; }
    bool IsCloseCombatRange() const { return m_AttackRange < CloseCombatRange; }
    float SearchRange() const { return m_SearchRange; }

    // Place and movement
    /// Where its feet are, and where its body is, both with z 0.
    engine::Vec3 positionXY() const;
    engine::Vec3 positionHit() const;
    float FryHeight() const { return positionHit().y - positionXY().y; }
    bool IsFacingRight() const { return GetObject().LocalScale().x < 0; }
    engine::Vec3 Forward() const { return {IsFacingRight() ? 1 : -1, 0, 0}; }
    /// The point at `offset` from something that it holds; the offset is given for a character that faces left.
    engine::Vec3 MuzzlePosition(const engine::Object& shooter, engine::Vec2 offset) const;

    float MoveCost() const { return m_MoveCost; }
    void SetMoveCost(float scale) { m_MoveCost = scale; }
    bool IsBuffMoveSpeed() const { return m_IsBuffMoveSpeed; }
    void SetIsBuffMoveSpeed(bool isBuffed) { m_IsBuffMoveSpeed = isBuffed; }
    float MoveSpeed() const { return MoveVal() * m_MoveCost * (m_IsBuffMoveSpeed ? BuffMoveRate : 1); }
    float DistancePerSecond() const { return MoveSpeed() * KmPerHourToDistPerSec; }
    /// The last step, not a speed.
    engine::Vec3 velocity() const { return m_Velocity; }
    void SetVelocity(engine::Vec3 step) { m_Velocity = step; }
    engine::Vec3 targetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(engine::Vec3 position) { m_TargetPosition = position; }
    /// How far ahead of the character its party gathers.
    virtual engine::Vec3 partyCenter() const { return engine::Vec3(0); }

    /// Takes one step within the field. Lower on the field is nearer to the camera.
    void Move(const GameMaster& gm, engine::Vec3 step, bool isFlip);
    /// Unless forced, it turns at most once in `TimeCharaFlipInterval`.
    void FlipForward(bool isForwardRight, bool isForceFlip);
    /// Hops away from `posHitter`. Its actions wait meanwhile, and a second knock-back is ignored.
    void KnockBack(engine::Vec3 posHitter);
    bool IsKnockBackNow() const { return m_KnockbackCoroutine.IsRunning(); }

    // AI
    void InitAI();
    const std::vector<AIAction*>& aiActions() const { return m_AIActions; }
    void DoAIAction(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime);
    /// Reserves the skill for the moment when the running action ends. A skill that then declines is lost.
    void DoAISkillAction();
    bool IsSkillActionReserve() const { return m_IsSkillActionReserve; }
    /// Does nothing without a basic action.
    void DoAILeaveAction(GameMaster& gm, engine::Vec3 posLeave, engine::Callback<CharaCore&> onComplete);
    virtual void OnSkillMotionEnd() {}

    // Hits. Each of the three rolls takes one draw from the shared generator.
    static int CalcDamage(int attack, int defense, bool isCritical);
    static bool IsCritical(float criticalRate);
    static bool IsEvasion(float evasionRate);
    virtual void OnHitDamage(HitAttacker& /*hitAttack*/, engine::Vec3 /*posHit*/, DamageState /*state*/) {}
    void BlinkHit(engine::Color color = ColorHit);
    void BlinkEnemyHit() { BlinkHit(ColorHitEnemy); }
    void SetDangerLife();
    void UnsetDangerLife();

    // Hands. What a hand held before is destroyed.
    EquipAction* equipRight() const { return m_EquipRight; }
    EquipAction* equipLeft() const { return m_EquipLeft; }
    void SetEquipRight(EquipAction* equip);
    void SetEquipLeft(EquipAction* equip);
    const EquipAction* equipRightDeafultPrefab() const { return m_EquipRightDefaultPrefab; }
    const EquipAction* equipLeftDefaultPrefab() const { return m_EquipLeftDefaultPrefab; }

protected:
    struct Stats {
        int attack = AttackDefault;
        int defense = DefenseDefault;
        int agility = AgilityDefault;
        float move = MoveDefault;
        float criticalRate = CriticalRateDefault;
        float evasionRate = EvasionRateDefault;
    };

    struct Hit {
        engine::Vec3 position;
        int damage;
        DamageState state;
    };

    CharaCore() = default;
    void OnCreated() override;
    void OnFirstActive() final { OnInit(); }
    virtual void OnInit();

    /// Rolls for a critical hit, the damage and evasion, in that order. An evaded hit has a damage of 0.
    Hit RollHit(const HitAttacker& hitAttack, engine::Vec3 posHit, DamageState state) const;
    /// Takes the life, lets `onWounded` react if any was taken, reports the hit, and calls `OnKilled` if it was fatal.
    void TakeHit(const Hit& hit, const std::function<void(int dealt)>& onWounded = {});
    virtual void OnKilled() { onDying(*this); }
    /// From now on each change of life goes to `store` as a fraction, and then to `onChangeLife`.
    void MirrorLife(std::function<void(float)> store);

    Stats m_Stats;

private:
    engine::Routine KnockBackRoutine(engine::Vec3 posHitter);
    void SetMaterialColor(std::string_view parameter, engine::Color color);
    void SetMaterialFloat(std::string_view parameter, float value);
    const std::vector<engine::Handle<engine::SpriteRenderer>>& AvatarRenderers();
    void Hold(engine::Handle<EquipAction>& hand, engine::Object* point, EquipAction* equip);

    Belong m_Belong = Belong::Noside;
    engine::Handle<CharaHealth> m_CharaHealth;
    engine::Handle<CharaAnimation> m_CharaAnim;
    engine::Handle<engine::Collider2D> m_HitCollider;
    engine::Handle<engine::SpriteRenderer> m_ShadowImage;
    /// What blinks and shows the danger outline: unless the template lists them, all sprites of the animated figure.
    std::vector<engine::Handle<engine::SpriteRenderer>> m_AvatarRenderers;

    float m_AttackRange = 0.5f;
    float m_SearchRange = 2.0f;
    float m_MoveCost = 1;
    bool m_IsBuffMoveSpeed = false;
    engine::Vec3 m_Velocity{0};
    engine::Vec3 m_TargetPosition{0};
    double m_LastCharaFliip = -1;
    engine::RoutineHandle m_KnockbackCoroutine;

    // The deck is a child, so its actions live as long as the character does.
    engine::Handle<engine::Object> m_AIDeck;
    std::vector<AIAction*> m_AIActions;
    AIAction* m_SkillAction = nullptr;
    AIAction* m_BasicAction = nullptr;
    AIAction* m_LastAIAction = nullptr;
    AIAction* m_DoneSkillAction = nullptr;
    AIAction* m_DoneBasicAction = nullptr;
    bool m_IsSkillActionReserve = false;

    engine::Handle<engine::Object> m_EquipPointRight;
    engine::Handle<engine::Object> m_EquipPointLeft;
    engine::Handle<EquipAction> m_EquipRightDefaultPrefab;
    engine::Handle<EquipAction> m_EquipLeftDefaultPrefab;
    engine::Handle<EquipAction> m_EquipRight;
    engine::Handle<EquipAction> m_EquipLeft;
};

/// The nearest character of the list that can be fought, the first of equals. `measure` answers a character's distance,
/// or none to pass it over; a `radius` of 0 or less sets no limit.
template <class Measure>
CharaCore* FindNearest(const CharaList& charas, float radius, Measure measure) {
    CharaCore* nearest = nullptr;
    float least = 0;
    for (CharaCore* chara : charas) {
        if (!chara || !chara->CanBeFought())
            continue;
        const std::optional<float> distance = measure(*chara);
        if (distance && (radius <= 0 || *distance <= radius) && (!nearest || *distance < least)) {
            nearest = chara;
            least = *distance;
        }
    }
    return nearest;
}
