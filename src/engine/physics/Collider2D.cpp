/*
 * Finds overlaps between enabled colliders by testing each sensing collider against the shared
 * list in every fixed step. A collider remembers the spells it touched in the last step and
 * reports only those that are new. World shapes are cached and rebuilt when the object's placement
 * version changes.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Body2D.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

std::vector<Collider2D*> s_Enabled;
uint64_t s_LastSpell = 0;

} // namespace

REGISTER_COMPONENT(CircleCollider2D);
REGISTER_COMPONENT(BoxCollider2D);

Collider2D::~Collider2D() {
    std::erase(s_Enabled, this);
}

void Collider2D::Bind(Fields& fields) {
    fields.Bind("offset", m_Offset);
    fields.Bind("senses", m_Senses);
}

void Collider2D::OnEnabled() {
    m_Body = Get<Body2D>();
    // A fresh number per enabling makes a collider that was switched off and on again count as a
    // new entry, which its pointer would not show.
    m_Spell = ++s_LastSpell;
    s_Enabled.push_back(this);
}

void Collider2D::OnDisabled() {
    m_TouchedSpells.clear();
    std::erase(s_Enabled, this);
}

void Collider2D::OnFixedUpdate() {
    if (m_Senses.bits == 0)
        return;

    std::vector<uint64_t> touched;
    std::vector<Collider2D*> entered;
    for (Collider2D* other : s_Enabled) {
        if (!m_Senses.Has(other->GetObject().GetLayer()) || other == this ||
            !WorldShape().Overlaps(other->WorldShape()))
            continue;
        touched.push_back(other->m_Spell);
        if (std::ranges::count(m_TouchedSpells, other->m_Spell) == 0)
            entered.push_back(other);
    }
    // Replacing the list forgets colliders that have left, so their return is reported. It
    // precedes the handlers, so that an OnDisabled during one clears the new list.
    m_TouchedSpells = std::move(touched);

    // Reported after the search, because a handler may enable or disable any collider.
    for (Collider2D* other : entered) {
        if (IsActiveAndEnabled() && other->IsActiveAndEnabled())
            onEnter(*other);
    }
}

const Shape2D& Collider2D::WorldShape() {
    // The body has to move first, or the matrix and version below would be those of an earlier
    // moment.
    if (Body2D* body = m_Body)
        body->CatchUp();
    const Mat4& world = GetObject().WorldMatrix();
    if (const uint32_t version = GetObject().PlacementVersion(); version != m_ShapeVersion) {
        m_ShapeVersion = version;
        m_Shape = Place(GetObject().LocalToWorld({m_Offset, 0}), world[0], world[1]);
    }
    return m_Shape;
}

void CircleCollider2D::Bind(Fields& fields) {
    Collider2D::Bind(fields);
    fields.Bind("radius", m_Radius);
}

Shape2D CircleCollider2D::Place(Vec2 center, Vec2 xAxis, Vec2 yAxis) const {
    // A circle cannot become an ellipse, so under uneven scale the longer axis counts.
    return Shape2D::Circle(center, m_Radius * std::max(glm::length(xAxis), glm::length(yAxis)));
}

void BoxCollider2D::Bind(Fields& fields) {
    Collider2D::Bind(fields);
    fields.Bind("extent", m_Size);
}

Shape2D BoxCollider2D::Place(Vec2 center, Vec2 xAxis, Vec2 yAxis) const {
    return Shape2D::Box(center, xAxis * m_Size.x / 2.0f, yAxis * m_Size.y / 2.0f);
}

} // namespace engine
