#pragma once

#include "stage/chara/CharaCore.h"

/// A town person: a walker, or a shopkeeper whom walkers stop to talk to.
class NPCAction : public CharaCore {
public:
    /// Turns to `pos` for a chat, and back afterwards. Without an animation nothing happens and nothing is reported.
    void Talk(engine::Vec3 pos, engine::Callback<> onTalkEnded);
    void Talk(const CharaCore& targetChara, engine::Callback<> onTalkEnded) {
        Talk(targetChara.positionXY(), std::move(onTalkEnded));
    }
    bool IsTalkNow() const { return m_IsTalkNow; }

protected:
    /// Being hidden ends the motion that a talk waits for.
    void OnDisabled() override { m_IsTalkNow = false; }

private:
    bool m_IsTalkNow = false;
};
