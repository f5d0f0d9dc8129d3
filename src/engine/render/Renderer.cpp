/*
 * Draws each visible camera into one shared picture, which can then be shown, read back or saved.
 * `Fill` turns a camera's view into a draw list, and the painter paints it. A camera with image
 * effects or transparency is drawn into a target of its own first and reaches the picture through
 * passes. Screenshot requests wait in a static list until `DrawOffscreen` has finished the
 * picture. `Trace` uses `Fill` alone and so needs no renderer.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Errors.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Pixels.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"

#include <SDL_image.h>

#include <utility>

namespace engine {
namespace {

/// A pass is drawn as this many cells, so that a shader can bend the picture by their corners.
constexpr glm::ivec2 PassGrid{12, 10};

// Static, so that a request can be made without a `Renderer` at hand.
std::vector<Callback<const std::string&>> s_Requests;

std::string ToPng(Pixels pixels) {
    // The surface borrows the pixels instead of copying them, so `pixels` must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 32,
                                                              pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    // Room even for a picture that does not compress at all.
    std::string png(pixels.data.size() * 5 + 4096, '\0');
    // The stream writes into the string's own memory and cannot grow it, so the string must keep
    // its size until the encoding is over.
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The 0 leaves the stream open, because its position is needed below as the length of the
    // file.
    const bool encoded = surface && stream && IMG_SavePNG_RW(surface, stream, 0) == 0;
    SDL_FreeSurface(surface);
    if (stream) {
        png.resize(SDL_RWtell(stream));
        SDL_RWclose(stream);
    }
    if (!encoded)
        throw std::runtime_error(std::string("cannot encode the picture: ") + SDL_GetError());
    return png;
}

// Passes run in the order of the camera's components. An effect that is disabled or gives no
// material is left out.
std::vector<Material> PassesOf(const Camera& camera) {
    std::vector<Material> passes;
    for (const auto& component : camera.GetObject().Components())
        if (auto* effect = dynamic_cast<ImageEffect*>(component.get()); effect && effect->IsEnabled())
            if (const Material* material = effect->PrepareEffect())
                passes.push_back(*material);
    // Fading each thing by itself would show what it hides, so the picture is faded once it is whole.
    if (camera.Alpha() < 1)
        passes.emplace_back();
    return passes;
}

/// Starts the list for the camera and adds all that it sees, in painting order.
void Fill(DrawList& list, const Camera& camera) {
    list.Reset(camera);
    list.BeginScreen();
    list.SetOwner(&camera.GetObject());
    // The background comes first, so that everything else is painted over it.
    list.AddSprite({}, {0, 0, 1, 1}, camera.Background());
    DrawQueue queue(list);
    for (const Object* scene : scenes::All())
        queue.Collect(*scene);
    queue.Draw();
}

} // namespace

struct Renderer::State {
    void DrawCamera(const Camera& camera, bool first);
    void DrawWorld(const Camera& camera, GlTarget& target);
    void DrawPass(const Camera& camera, const Material& material, const GlTarget& source, float alpha, bool blend);

    GlPainter painter;
    GlTarget picture;
    // Two, so that a pass never reads the target it draws into.
    GlTarget scratch[2];
    /// Takes the place of the first scratch target for a camera with overscan.
    GlTarget wide;
    // Used for the world and for each pass in turn, so it must be painted before the next `Reset`.
    DrawList list;
};

void Renderer::State::DrawCamera(const Camera& camera, bool first) {
    const std::vector<Material> passes = PassesOf(camera);
    // Without passes the camera paints straight into the picture, and its overscan plays no part.
    GlTarget& world = passes.empty() ? picture : camera.Overscan() > 1 ? wide : scratch[0];
    passes.empty() ? world.Resume() : world.Start(Clear, camera.Overscan());
    DrawWorld(camera, world);
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const bool last = i + 1 == passes.size();
        // With three passes the picture goes from the world to `scratch[1]`, then `scratch[0]`,
        // then `picture`. Only the last pass applies the camera's alpha, and it blends unless this
        // is the first camera, which has nothing beneath it.
        last ? picture.Resume() : scratch[(i + 1) % 2].Start(Clear);
        DrawPass(camera, passes[i], i == 0 ? world : scratch[i % 2], last ? camera.Alpha() : 1, last && !first);
    }
}

// The caller must have started or resumed `target`, as the painter is not told where to draw.
void Renderer::State::DrawWorld(const Camera& camera, GlTarget& target) {
    Fill(list, camera);
    list.AddCropRim();
    if (camera.TestsDepth())
        target.ClearDepth();
    painter.Paint(list.Finish(), camera.TestsDepth());
}

void Renderer::State::DrawPass(const Camera& camera, const Material& material, const GlTarget& source, float alpha,
                               bool blend) {
    list.Reset(camera);
    list.BeginScreen(material);
    for (int y = 0; y < PassGrid.y; ++y) {
        for (int x = 0; x < PassGrid.x; ++x) {
            // The cell's corners serve as both position and texture coordinate, so the grid alone
            // copies the source unchanged. Cell (3, 5) starts at (0.25, 0.5).
            const Vec2 min = Vec2(x, y) / Vec2(PassGrid), max = Vec2(x + 1, y + 1) / Vec2(PassGrid);
            list.AddQuad({}, min, max, min, max, White.WithAlpha(alpha));
        }
    }
    painter.PaintFrom(source, list.Finish(), blend);
}

Renderer::Renderer() : m_State(std::make_unique<State>()) {}

// Defined here because `State` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
Renderer::~Renderer() = default;

void Renderer::DrawFrame(Vec2 windowPixelSize) {
    DrawOffscreen();
    m_State->picture.Present(screen::FitInto(windowPixelSize));
}

void Renderer::DrawOffscreen() {
    m_State->painter.BeginFrame();
    m_State->picture.Start(Black);
    // Exchanged before `DrawCamera` runs, so that only the first visible camera gets true, even if
    // drawing it throws. Cameras with an alpha of 0 do not use it up.
    bool first = true;
    for (const Camera* camera : Camera::All())
        if (camera->Alpha() > 0)
            Guarded([&] { m_State->DrawCamera(*camera, std::exchange(first, false)); });

    // The list is emptied before any callback runs, so a callback may request another screenshot;
    // that one waits for the next frame.
    for (const auto& onPng : std::exchange(s_Requests, {}))
        if (onPng)
            Guarded([&] { onPng(ToPng(ReadPixels())); });
}

Pixels Renderer::ReadPixels() const {
    return m_State->picture.Read();
}

void Renderer::SaveScreenshot(const std::string& path) const {
    DiskFileSystem(DiskFileSystem::Sync::No).Write(path, ToPng(ReadPixels()));
}

int Renderer::DrawCalls() const {
    return m_State->painter.DrawCalls();
}

// Uses a list of its own and leaves out the passes and the crop rim. If `from` is not among the
// cameras, the result is empty.
std::vector<TracedShape> Renderer::Trace(const Camera* from) {
    std::vector<TracedShape> shapes;
    DrawList list;
    list.Trace(&shapes);
    const std::vector<Camera*> cameras = Camera::All();
    const auto first = from ? std::ranges::find(cameras, from) : cameras.begin();
    for (auto camera = first; camera != cameras.end(); ++camera)
        if ((*camera)->Alpha() > 0)
            Fill(list, **camera);
    return shapes;
}

void Renderer::RequestScreenshot(Callback<const std::string&> onPng) {
    s_Requests.push_back(std::move(onPng));
}

bool Renderer::IsScreenshotRequested() {
    return !s_Requests.empty();
}

} // namespace engine
