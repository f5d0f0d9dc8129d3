#pragma once

#include "ui/base/UITabGroup.h"

/// The town's tab bar. It holds the measures that its `HomeTabButton`s take.
class HomeTabGroup : public UITabGroup {
public:
    void Bind(engine::Fields& fields) override;

    float SelectWidth() const { return m_SelectWidth; }
    float DeselectWidth() const { return m_DeselectWidth; }
    float IconRift() const { return m_IconRift; }

private:
    float m_SelectWidth = 43;
    float m_DeselectWidth = 33;
    float m_IconRift = 4;
};
