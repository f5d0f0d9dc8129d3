/*
 * Moves scene objects by the tracks of clips, as offsets from the rest pose recorded when a clip
 * first touched them. Begin links a clip's tracks to bones the first time it is played and keeps
 * the links for later. Pose resets the bones, samples the current links, blends with the pose held
 * at Begin and writes the result to the objects. Bones are only ever added and links refer to them
 * by index, so the list can grow without breaking older bindings.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/Animator.h"

namespace engine {

void Skeleton::Begin(const AnimationClip& clip, Object& rig) {
    // When the clip is not bound yet, this equals the size, which is the index that the new
    // binding receives.
    m_Current = std::ranges::find(m_Bindings, &clip, &Binding::clip) - m_Bindings.begin();
    if (m_Current == m_Bindings.size())
        m_Bindings.push_back(Bind(clip, rig));
    // Comes after Bind so that newly found bones are included; they fade from their rest pose.
    for (Bone& bone : m_Bones)
        bone.from = bone.now;
}

Skeleton::Binding Skeleton::Bind(const AnimationClip& clip, Object& rig) {
    Binding binding{&clip, {}};
    for (const auto& [name, channel, curve] : clip.tracks) {
        Object* object = rig.Find(name);
        // A rig that this one holds, such as a bow, keeps its bones to itself.
        if (!object || object->Parent()->GetInParents<Animator>() != rig.Get<Animator>())
            continue;

        auto bone = std::ranges::find(m_Bones, object, [](const Bone& known) { return known.object.Get(); });
        if (bone == m_Bones.end()) {
            // The rest pose is taken only once, because later the object already carries animated
            // offsets.
            bone = m_Bones.insert(bone, {object,
                                         object->LocalPosition(),
                                         object->LocalEuler(),
                                         object->LocalScale(),
                                         object->IsActive(),
                                         false,
                                         {},
                                         {}});
            bone->now = bone->Rest();
        }
        // Stays set once a clip has driven the channel, so the bone returns to its resting
        // visibility under clips that do not mention it.
        bone->isShownByClips |= channel == AnimationClip::Channel::Show;
        binding.links.push_back(
            {&curve, static_cast<uint16_t>(bone - m_Bones.begin()), static_cast<uint16_t>(channel)});
    }
    return binding;
}

void Skeleton::Pose(float time, float weight) {
    // Bones that the current clip leaves alone go back to rest instead of keeping the offsets of
    // an earlier clip.
    for (Bone& bone : m_Bones)
        bone.now = bone.Rest();
    for (const Link& link : m_Bindings[m_Current].links)
        m_Bones[link.bone].now[link.channel] = link.curve->Evaluate(time);

    // Show comes after all the blended channels, so this bound leaves it out and visibility
    // switches at once.
    constexpr auto BlendedChannels = static_cast<size_t>(AnimationClip::Channel::Show);
    for (Bone& bone : m_Bones) {
        for (size_t i = 0; weight < 1 && i < BlendedChannels; ++i)
            bone.now[i] = Lerp(bone.from[i], bone.now[i], weight);
        bone.Write();
    }
}

void Skeleton::Rest() {
    for (Bone& bone : m_Bones) {
        bone.now = bone.Rest();
        bone.Write();
    }
}

void Skeleton::Bone::Write() const {
    // The object may be gone while its bone remains in the list.
    Object* target = object;
    if (!target)
        return;
    // The names follow the order of Channel. The comparisons below skip setters that would change
    // nothing.
    const auto [x, y, angle, scaleX, scaleY, show] = now;
    if (const Vec3 position(restPosition.x + x, restPosition.y + y, restPosition.z);
        position != target->LocalPosition())
        target->SetLocalPosition(position);
    if (const Vec3 euler(restEuler.x, restEuler.y, restEuler.z + angle); euler != target->LocalEuler())
        target->SetLocalEuler(euler);
    if (const Vec3 scale(restScale.x * scaleX, restScale.y * scaleY, restScale.z); scale != target->LocalScale())
        target->SetLocalScale(scale);
    // Objects that no clip shows or hides keep the active state that other code gives them.
    if (isShownByClips)
        target->SetActive(show > 0.5f);
}

} // namespace engine
