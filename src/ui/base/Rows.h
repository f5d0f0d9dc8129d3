#pragma once

#include "engine/scene/Component.h"

// A list on screen is one hidden template row, under a parent with a layout, and the rows cloned from it.

template <class Row>
using RowList = std::vector<engine::Handle<Row>>;

/// Appends a visible clone of the template, as the last child of the template's parent.
template <class Row>
Row& AddRow(const std::type_identity_t<Row>* rowTemplate, RowList<Row>& rows) {
    Row& row = engine::Clone(*rowTemplate, rowTemplate->GetObject().Parent());
    row.GetObject().SetActive(true);
    row.GetObject().SetLocalScale(engine::Vec3(1));
    rows.emplace_back(&row);
    return row;
}

/// The rows go at the end of the frame, so a row may remove itself from its own click.
template <class Row>
void RemoveRows(RowList<Row>& rows) {
    for (Row* row : std::exchange(rows, {})) {
        if (row)
            row->GetObject().Destroy();
    }
}

/// Replaces the rows by one for each item, which `fill(row, item)` sets up, and hides the template.
template <class Row, class Items, class Fill>
void RebuildRows(const std::type_identity_t<Row>* rowTemplate, RowList<Row>& rows, const Items& items, Fill fill) {
    rowTemplate->GetObject().SetActive(false);
    RemoveRows(rows);
    for (const auto& item : items)
        fill(AddRow(rowTemplate, rows), item);
}
