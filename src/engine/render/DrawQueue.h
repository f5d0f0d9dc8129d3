#pragma once

#include <vector>

namespace engine {

class Drawable;
class DrawList;
class Object;

/// Finds what the camera of a list sees of some subtrees, and draws it in order.
class DrawQueue {
public:
    explicit DrawQueue(DrawList& list) : m_List(list) {}

    /// `except` is a drawable of `object` itself to pass over.
    void Collect(const Object& object, const Drawable* except = nullptr);
    void Draw();

private:
    struct Entry {
        Drawable* drawable;
        bool solid;
        int order;
        float depth;
    };

    void Add(Drawable& drawable);

    DrawList& m_List;
    std::vector<Entry> m_Entries;
};

} // namespace engine
