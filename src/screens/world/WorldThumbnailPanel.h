#pragma once

#include "engine/widget/Image.h"
#include "ui/base/UIPanel.h"

struct DBTWorld;

/// Base of the rows that stand for a world. Worlds are not stored as pictures, so it has a worker thread generate the
/// world again from its seed, and shows a loading mark meanwhile. For a world that cannot be generated the mark stays.
class WorldThumbnailPanel : public UIPanel {
public:
    void Bind(engine::Fields& fields) override;

    /// Returns at once. A picture that is still on its way is given up.
    void CreateThumbnail(int worldId, int seed);
    void CreateWorldHumbnail(int worldId, int seed) { CreateThumbnail(worldId, seed); }
    void ReleaseSprite();

private:
    struct Job;

    void ShowPicture(const DBTWorld& world);

    engine::Handle<engine::Image> imgThumbnail;
    engine::Handle<engine::Object> pnlLoading;
    engine::Sprite m_Sprite;
    /// The worker holds it weakly, and so skips the job of a row that has gone.
    std::shared_ptr<Job> m_Job;
};
