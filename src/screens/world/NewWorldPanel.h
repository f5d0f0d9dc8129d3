#pragma once

#include "screens/world/WorldThumbnailPanel.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UIText.h"

struct DBMWorld;

/// A candidate for a new world: a fresh seed, and the picture of the world that it makes. It is filled once.
class NewWorldPanel : public WorldThumbnailPanel {
public:
    /// Seeds lie below this.
    static constexpr int SeedLimit = 0x7ffffff;

    void Bind(engine::Fields& fields) override;

    /// `onDecide` receives the world's id and the seed, which is never 0.
    void SetNewworld(const DBMWorld& world, engine::Callback<int, int> onDecide);

private:
    engine::Handle<UIText> lblName;
    engine::Handle<UISoundButton> btnDecide;
    int m_Seed = 0;
};
