/*
 * Drives a character's animator in two ways: by triggers, which go through the base class, or by
 * starting a state directly. One-off clips are written over a placeholder in one of two slots, and
 * the slot's trigger or state is then used to play them. The last slot, the saved speed and the
 * first controller are kept between calls, so that clips can alternate and both pausing and
 * controller changes can be undone.
 */
#include "stage/chara/CharaAnimation.h"

#include "app/IListExtensions.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(CharaAnimation);

void CharaAnimation::Bind(engine::Fields& fields) {
    TriggerAnimation::Bind(fields);
    BIND(m_Clips);
}

void CharaAnimation::OnCreated() {
    TriggerAnimation::OnCreated();
    if (animator())
        m_BackupController = animator()->Controller();
}

void CharaAnimation::SetIsRight(bool isRight) {
    // Changes just the sign of x, so a scale of 1.2 becomes -1.2 and its size is kept.
    if (isRight != IsRight())
        GetObject().SetLocalScale(GetObject().LocalScale() * engine::Vec3(-1, 1, 1));
}

void CharaAnimation::KeepIdle() {
    if (!IsState(StateIdle))
        ToIdle();
}

void CharaAnimation::KeepWalking() {
    if (!IsState(StateWalk))
        ToWalk();
}

void CharaAnimation::PlayState(Id state, engine::Callback<> onComplete) {
    if (animator())
        animator()->Play(state);
    if (onComplete)
        StartRoutine(AwaitState(state, std::move(onComplete)));
}

engine::Routine CharaAnimation::AwaitState(Id state, engine::Callback<> onComplete) {
    // Gives the animator a frame to enter the state before its end is awaited.
    co_await engine::NextFrame();
    co_await StateEnd(state);
    onComplete();
}

void CharaAnimation::StopAnimation() {
    // A second stop must not save the speed 0, or PlayAnimation could not resume.
    if (IsPlayAnimation()) {
        m_BackupAnimSpeed = animator()->Speed();
        animator()->SetSpeed(0);
    }
}

void CharaAnimation::PlayAnimation() {
    if (animator() && !IsPlayAnimation())
        animator()->SetSpeed(m_BackupAnimSpeed);
}

// Null for an index outside the list and also for an entry without a clip; callers treat both
// alike.
const CharaAnimation::Clip* CharaAnimation::ClipAt(int index) const {
    return IListExtensions::IsDefinedAt(m_Clips, index) ? m_Clips[index].clip : nullptr;
}

void CharaAnimation::SetClip(const Clip& clip) {
    // Advances before writing: from the initial 0 the first clip goes to slot 1, the next to slot
    // 0. The index then names the slot to play.
    m_LastClip = (m_LastClip + 1) % ClipNames.size();
    ChangeClip(ClipNames[m_LastClip], clip);
}

void CharaAnimation::ToClip(const Clip* clip, engine::Callback<> onComplete) {
    if (clip)
        SetClip(*clip);
    ChangeState(TriggerClips[m_LastClip], std::move(onComplete));
}

void CharaAnimation::ToClip(int clipIndex, engine::Callback<> onComplete) {
    // Without a clip nothing starts, and onComplete is not called either.
    if (const Clip* clip = ClipAt(clipIndex))
        ToClip(clip, std::move(onComplete));
}

void CharaAnimation::PlayClip(const Clip* clip, engine::Callback<> onComplete) {
    if (clip)
        SetClip(*clip);
    PlayState(StateClips[m_LastClip], std::move(onComplete));
}

void CharaAnimation::PlayClip(int clipIndex, engine::Callback<> onComplete) {
    if (const Clip* clip = ClipAt(clipIndex))
        PlayClip(clip, std::move(onComplete));
}

void CharaAnimation::ChangeClip(std::string_view clipName, const Clip& clip) {
    if (animator())
        animator()->SetOverride(clipName, clip);
}

void CharaAnimation::ChangeClip(int clipIndex, const Clip& clip) {
    // The listed clip serves just for its name, which is the key of the override.
    if (const Clip* original = ClipAt(clipIndex))
        ChangeClip(original->name, clip);
}

void CharaAnimation::ChangeClip(int srcClipIndex, int destClipIndex) {
    if (const Clip* clip = ClipAt(destClipIndex))
        ChangeClip(srcClipIndex, *clip);
}

void CharaAnimation::SetAnimation(const engine::AnimatorController* controller) {
    if (!animator() || (!controller && !m_BackupController))
        return;
    // Done before the exchange, so bones that the next controller does not animate are not left in
    // the old one's pose.
    RestoreBones();
    animator()->SetController(controller ? controller : m_BackupController);
}

void CharaAnimation::RestoreBones() {
    if (animator())
        animator()->RestorePose();
}
