#pragma once

#include "rules/player/IndustryInfo.h"

#include <vector>

/// A node of the industries' unlock tree. Whoever builds the tree owns its nodes and keeps them in place.
class IndustryNode {
public:
    explicit IndustryNode(IndustryInfo info) : industryInfo(std::move(info)) {}

    void AddChild(IndustryNode& child) { children.push_back(&child); }
    /// Links both ways.
    void AddParent(IndustryNode& parent) {
        parents.push_back(&parent);
        parent.AddChild(*this);
    }

    IndustryInfo industryInfo;
    std::vector<IndustryNode*> parents;
    std::vector<IndustryNode*> children;
};
