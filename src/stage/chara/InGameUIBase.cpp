/*
 * Matches the parent's sign in x: -1 under -1 comes out positive.
 */
#include "stage/chara/InGameUIBase.h"

void InGameUIBase::SetAbsoluteFlip() {
    engine::Vec3 scale = GetObject().LocalScale();
    scale.x = GetObject().Parent()->LocalScale().x < 0 ? -1 : 1;
    GetObject().SetLocalScale(scale);
}
