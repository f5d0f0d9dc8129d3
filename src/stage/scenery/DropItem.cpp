/*
 * Keeps a fallen item out of reach by switching its collider off until a delayed action switches
 * it on, and marks it as obtained when taken.
 */
#include "stage/scenery/DropItem.h"

#include "app/SoundPlayer.h"
#include "app/TimeEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(DropItem);

void DropItem::Bind(engine::Fields& fields) {
    BIND(itemType, itemValue, imgItem, effect, obtainingSound);
    BIND_OPTIONAL(m_HitCollider);
}

void DropItem::OnFirstActive() {
    effect->Stop();
    SetCanObtain(false);
    StartRoutine(TimeEvent::DelayAction(TimeDelayObtain, {this, [this] { SetCanObtain(true); }}));
}

bool DropItem::CanObtain() const {
    // The collider's state is the only record of this, so an item bound without a collider can
    // never be obtained.
    return m_HitCollider && m_HitCollider->IsEnabled();
}

void DropItem::SetCanObtain(bool canObtain) {
    if (m_HitCollider)
        m_HitCollider->SetEnabled(canObtain);
}

void DropItem::SetDropCoin(int coin) {
    itemType = ItemType::Coin;
    itemValue = coin;
}

void DropItem::DoneObtain() {
    IsObtained = true;
    imgItem->SetActive(false);
    effect->Play();
    AppRes::Play(obtainingSound);
}
