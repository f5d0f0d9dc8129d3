/*
 * Declares a popup that adds two captioned labels to the common world figures, and fills them all
 * from one record in a single call.
 */
#pragma once

#include "screens/world/WorldFiguresPopup.h"

struct WorldRecordInfo;

/// The record of one world in numbers.
class WorldDetailPopup : public WorldFiguresPopup {
public:
    void Bind(engine::Fields& fields) override;

    void ShowWorldRecordDetail(UIView* parent, const WorldRecordInfo& info, OnViewEvent onClose = {});

private:
    engine::Handle<CaptionLabelPanel> pnlDestroyHive;
    engine::Handle<CaptionLabelPanel> pnlLastTime;
};
