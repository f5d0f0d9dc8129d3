/*
 * Has a worker generate a world from its id and seed, then paints it into a sprite for the row.
 * CreateThumbnail puts a Job in m_Job and switches to the loading mark; the worker fills the Job,
 * and the callback shows the picture if m_Job is still that same Job. Replacing m_Job is thus
 * enough to drop an older request.
 */
#include "screens/world/WorldThumbnailPanel.h"

#include "engine/platform/Workers.h"
#include "engine/scene/Fields.h"
#include "rules/world/WorldModel.h"

REGISTER_COMPONENT(WorldThumbnailPanel);

namespace {

engine::Texture ToTexture(const WorldThumbnail& picture) {
    std::vector<engine::Color> colors;
    colors.reserve(picture.pixels.size());
    // The picture's rows run downwards, the texture's upwards.
    for (int y = picture.size - 1; y >= 0; --y) {
        for (int x = 0; x < picture.size; ++x) {
            // With a size of 4, the first texture row is read from pixels 12 to 15, the last row
            // of the picture.
            const auto [r, g, b, a] = picture.pixels[y * picture.size + x];
            colors.push_back({r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f});
        }
    }
    return engine::Texture::FromColors(picture.size, picture.size, colors);
}

} // namespace

struct WorldThumbnailPanel::Job {
    int worldId = 0;
    int seed = 0;
    /// Written by the worker, and read only once it has handed back.
    std::optional<DBTWorld> world;

    void Generate() {
        try {
            world = WorldModel::GenerateWorldForThreading(worldId, seed);
        } catch (const std::exception&) {
            // The row works without its picture, so this is not worth a report.
            world = std::nullopt;
        }
    }
};

void WorldThumbnailPanel::Bind(engine::Fields& fields) {
    BIND(imgThumbnail, pnlLoading);
}

void WorldThumbnailPanel::CreateThumbnail(int worldId, int seed) {
    ReleaseSprite();
    imgThumbnail->GetObject().SetActive(false);
    pnlLoading->SetActive(true);

    m_Job = std::make_shared<Job>(worldId, seed);
    // Only m_Job owns the job for long; one that is already running is kept alive by the worker's
    // lock until Generate returns.
    const std::weak_ptr<Job> started = m_Job;
    const auto generate = [started] {
        if (const auto job = started.lock())
            job->Generate();
    };
    const auto show = [this, started] {
        // After a newer request the two pointers differ. The null test is needed too, because an
        // empty m_Job would equal an expired pointer.
        if (!m_Job || m_Job != started.lock())
            return;
        if (const auto job = std::move(m_Job); job->world)
            ShowPicture(*job->world);
    };
    engine::workers::Run(generate, {this, show});
}

void WorldThumbnailPanel::ReleaseSprite() {
    if (std::exchange(m_Sprite, {}))
        imgThumbnail->SetSprite({});
}

void WorldThumbnailPanel::ShowPicture(const DBTWorld& world) {
    m_Sprite = engine::Sprite(ToTexture(WorldModel::CreateThumbnail(world)), 1);
    pnlLoading->SetActive(false);
    imgThumbnail->SetSprite(m_Sprite);
    imgThumbnail->GetObject().SetActive(true);
}
