/*
 * Walks object trees for drawables on the camera's layers, then sorts and draws them. The list
 * must be reset for its camera before `Collect`, which reads layers and depth from it. Entries are
 * plain pointers, so the drawables must live until `Draw`.
 */
#include "engine/render/DrawQueue.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

#include <tuple>

namespace engine {

void DrawQueue::Collect(const Object& object, const Drawable* except) {
    if (!object.IsActiveInHierarchy())
        return;
    const std::size_t before = m_Entries.size();
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable || drawable == except || !drawable->IsEnabled())
            continue;
        // It replaces what its object has added so far and ends the walk here, even if `Add` then
        // rejects its layer. With `except` given, the owner of the subtree is itself collecting,
        // so the walk goes on.
        if (drawable->DrawsSubtree() && !except) {
            m_Entries.resize(before);
            Add(*drawable);
            return;
        }
        Add(*drawable);
    }
    for (const Object* child : object.Children())
        Collect(*child);
}

void DrawQueue::Add(Drawable& drawable) {
    const Camera& camera = m_List.GetCamera();
    const Object& object = drawable.GetObject();
    if (camera.Layers().Has(object.GetLayer()))
        m_Entries.push_back({&drawable, camera.TestsDepth() && drawable.IsSolid(), drawable.SortingOrder(),
                             m_List.DepthOf(object.Position())});
}

void DrawQueue::Draw() {
    // False sorts before true, so solid things come first. The stable sort keeps tree order among
    // equals.
    std::ranges::stable_sort(m_Entries, {}, [](const Entry& e) { return std::tuple(!e.solid, e.order, -e.depth); });
    for (const Entry& entry : m_Entries) {
        m_List.SetOwner(&entry.drawable->GetObject());
        entry.drawable->Draw(m_List);
    }
}

} // namespace engine
