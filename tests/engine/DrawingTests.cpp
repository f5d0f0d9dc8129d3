/*
 * Renders tiny scenes into an offscreen OpenGL ES context and compares single pixels, whole
 * pictures or draw call counts with expected values. The fixture owns a runtime, a renderer and a
 * camera scaled so that world units equal pixels, which lets coordinates in the tests be read as
 * pixels from the middle. Tests create components through Make, Square or Paint, and At draws a
 * new frame before it reads, so changes made between two calls show in the second.
 */
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/text/TextLayout.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr std::uint32_t Nothing = 0x000000, Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff;

// Takes 0xRRGGBB and scales each byte to the range 0 to 1, so 0xffff00 becomes 1, 1, 0.
Color ToColor(std::uint32_t rgb) {
    return {float(rgb >> 16) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255};
}

// SDL reads the context attributes when the window and context are created, so they have to be set
// before that. The context stays current for the tests that follow.
struct OffscreenContext {
    OffscreenContext() {
        SDL_VideoInit("offscreen");
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        if (!SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL)))
            throw std::runtime_error(SDL_GetError());
    }
};

// Lets Make read settings that stand alone, with no scene to look names up in: references resolve
// to nothing.
struct NoReferences final : FieldContext {
    Target Resolve(const Value&, const ReferenceKind&) override { return {}; }
    Target FindByName(std::string_view, const ReferenceKind&) override { return {}; }
    Target Remap(Target original) override { return original; }
};

// Hands the draw list to a function on each draw. The function may capture a test's locals by
// reference, so changing them alters the next frame.
struct Painting : Drawable {
    void Draw(DrawList& list) override { paint(list); }
    std::function<void(DrawList&)> paint;
};

struct Pass : ImageEffect {
    const Material* PrepareEffect() override { return &material; }
    Material material;
};

/// A 90 x 160 screen whose camera sees one unit as one pixel, with the origin in the middle.
class Drawing : public testing::Test {
protected:
    // The function-local static makes one context on the first call and keeps it until the process
    // ends.
    static void SetUpTestSuite() { static const OffscreenContext s_Context; }
    Drawing() { screen::SetRenderWidth(90); }

    template <class T>
    static T& Make(const char* settings = "{}", Object* parent = nullptr) {
        // The component is added first and then gets its settings through the same Fields that
        // scenes use.
        T& component = Object::Create("thing", parent).Add<T>();
        NoReferences context;
        Fields::Of(component).Read(Value::Parse(settings), context);
        return component;
    }

    static SpriteRenderer& Square(std::uint32_t rgb, Vec3 position, Object* parent = nullptr) {
        auto& square = Make<SpriteRenderer>(R"({"size": 20})", parent);
        square.SetColor(ToColor(rgb));
        square.GetObject().SetLocalPosition(position);
        return square;
    }

    void Paint(std::function<void(DrawList&)> paint) { Make<Painting>().paint = std::move(paint); }

    /// Draws a frame and answers the colour at a point.
    std::uint32_t At(int x, int y) {
        renderer.DrawOffscreen();
        // Pixel rows count from the top, so y = 0 is row 79, the last one above the middle. The
        // bytes lie as R, G, B, A: opaque red reads as 0xff0000ff, the swap puts red highest and
        // the shift drops alpha, which leaves 0xff0000.
        return __builtin_bswap32(renderer.ReadPixels().At(45 + x, 79 - y)) >> 8;
    }

    Runtime runtime;
    Renderer renderer;
    // The size is half the height: 80 units for half of 160 pixels. It comes after the runtime
    // because members are initialised in order and Make creates an object.
    Camera& camera = Make<Camera>(R"({"size": 80})");
};

TEST_F(Drawing, SortsByOrderThenDepthThenTreeAndKeepsGroupsTogether) {
    SpriteRenderer& near = Square(Red, {0, 0, 1});
    Square(Green, {0, 0, 2});
    EXPECT_EQ(At(0, 0), Red);
    // At equal order and depth the later object wins, and the negative scale shows that a mirrored
    // sprite is still drawn.
    Square(Blue, {0, 0, 1}).GetObject().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(At(0, 0), Blue);
    near.SetSortingOrder(1);
    EXPECT_EQ(At(0, 0), Red);

    Object& group = Object::Create("group");
    group.Add<SortingGroup>();
    // Order 9 counts only inside the group. Seen from outside the group has its own order, so red
    // with order 1 stays on top.
    Square(Green, {0, 0, -5}, &group).SetSortingOrder(9);
    EXPECT_EQ(At(0, 0), Red);
    // The camera does not show this layer, so what was second from the top appears.
    near.GetObject().SetLayer(Layer("Unseen"));
    EXPECT_EQ(At(0, 0), Green);
}

TEST_F(Drawing, TraceListsWhatShowsInPaintingOrderByItsOwner) {
    const SpriteRenderer& far = Square(Red, {0, 0, 2});
    const SpriteRenderer& near = Square(Green, {0, 0, 1});
    // A fully transparent square shows nothing and must not be listed.
    Square(Blue, {30, 0, 0}).SetColor(Clear);
    SpriteRenderer& last = Square(Blue, {5, 0, 3});
    last.SetSortingOrder(1);

    const std::vector<TracedShape> shapes = Renderer::Trace();
    std::vector<const Object*> owners;
    for (const TracedShape& shape : shapes)
        owners.push_back(shape.owner);
    EXPECT_EQ(owners, (std::vector<const Object*>{&far.GetObject(), &near.GetObject(), &last.GetObject()}));
    ASSERT_EQ(shapes.size(), 3u);
    // The square reaches 10 to each side of the screen's middle at 45, 80, which gives 35 to 55
    // and 70 to 90.
    EXPECT_EQ(glm::round(shapes[1].box.Min()), Vec2(35, 70));
    EXPECT_EQ(glm::round(shapes[1].box.Max()), Vec2(55, 90));
    // The last shape over a point is what the picture shows there.
    EXPECT_EQ(At(5, 0), Blue);
    EXPECT_EQ(At(-8, 0), Green);
}

TEST_F(Drawing, BatchesAcrossMaterialsAndRowsButNeverPastAnOverlap) {
    const Color blue = ToColor(Blue);
    const Sprite picture(Texture::FromColors(1, 1, {&blue, 1}), 0.1f);
    // Rows are 22 apart and squares 20 high, so no row touches the next. All squares can then go
    // into one draw call and all icons into a second, despite six shaders.
    for (float y = -60; const char* shader : {"sprite", "lit", "character", "button", "tile", "additive"}) {
        Square(Red, {0, y, 0}).SetMaterial(Material(shader));
        SpriteRenderer& icon = Make<SpriteRenderer>();
        icon.SetSprite(picture);
        icon.GetObject().SetLocalPosition({0, y, 0});
        y += 22;
    }
    // Far outside the picture, so it must not cost a draw call.
    Square(Red, {500, 0, 0}).SetMaterial(Material("Fade"));
    EXPECT_EQ(At(0, -60), Blue);
    EXPECT_EQ(renderer.DrawCalls(), 2);

    // This covers the icon of the first row and has to be painted after it. It cannot join the
    // call that paints the squares, so a third is needed.
    Square(Green, {0, -60, 0});
    EXPECT_EQ(At(0, -60), Green);
    EXPECT_EQ(renderer.DrawCalls(), 3);
}

TEST_F(Drawing, BuiltInShadersFollowTheirParameters) {
    Make<Light>().SetColor({0, 1, 1});
    // A reference to the square's own material, so the assignments and parameters below take
    // effect in the next frame.
    Material& material = Square(0xffff00, {0, 0, 0}).GetMaterial();
    EXPECT_EQ(At(0, 0), 0xffff00u);
    material = Material("character");
    // Yellow lit by cyan is 1, 1, 0 times 0, 1, 1, which leaves green. The default material above
    // ignored the light.
    EXPECT_EQ(At(0, 0), Green);
    material.SetColor("_Overlay", ToColor(Red));
    material.SetFloat("_Blend", 1);
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_FALSE(material.Has("_Locked"));

    Square(Blue, {0, 0, 0}).SetMaterial(Material("additive"));
    EXPECT_EQ(At(0, 0), Red | Blue);
}

TEST_F(Drawing, EveryShaderFileCompiles) {
    Material& material = Square(Red, {0, 0, 0}).GetMaterial();
    for (const std::filesystem::path file : resources::List("shaders")) {
        if (file.stem() == "Frame")
            continue;
        // The name is the path below "shaders" without its extension, so a file in a subfolder
        // keeps the folder in its name.
        material = Material(file.lexically_relative("shaders").replace_extension().string());
        renderer.DrawOffscreen();
        EXPECT_EQ(renderer.DrawCalls(), 1) << file;
    }
}

TEST_F(Drawing, FadeRunsFromNothingToEverything) {
    SpriteRenderer& cover = Square(Red, {0, 0, 0});
    cover.SetSize({90, 160});
    cover.SetMaterial(Material("Fade"));
    // Raw pixels are compared here, with alpha in the highest byte and red in the lowest: opaque
    // black at 0 and opaque red at 1, over the whole screen.
    for (const auto& [fade, pixel] : {std::pair{0.f, 0xff000000}, {1.f, 0xff0000ff}}) {
        cover.GetMaterial().SetFloat("_Fade", fade);
        renderer.DrawOffscreen();
        EXPECT_EQ(std::ranges::count(renderer.ReadPixels().data, pixel), 90 * 160) << fade;
    }
}

TEST_F(Drawing, ClipsNestAndSurviveMirroringAndCollapse) {
    float scale = -1;
    Paint([&](DrawList& list) {
        list.Begin(Mat4(1));
        // Mirrored, the first clip covers x from -30 to 0. The second allows y from 0 to 20, so
        // only the area common to both is painted, and the points below lie just inside or just
        // outside its edges.
        list.PushClip(Mat4(glm::mat3(scale, 0, 0, 0, 1, 0, 0, 0, 1)), {0, -40, 30, 80});
        list.PushClip(Mat4(1), {-40, 0, 80, 20});
        list.AddSprite({}, {-45, -80, 90, 160}, ToColor(Red));
        list.PopClip();
        list.PopClip();
    });
    EXPECT_EQ(At(-1, 0), Red);
    EXPECT_EQ(At(-30, 19), Red);
    for (const auto& [x, y] : {std::pair{0, 0}, {-31, 0}, {-1, -1}, {-1, 20}})
        EXPECT_EQ(At(x, y), Nothing) << x << " " << y;
    // A clip squeezed to no width must hide everything, not count as no clip.
    scale = 0;
    EXPECT_EQ(At(-1, 0), Nothing);
}

TEST_F(Drawing, PixelRowsRunUpwardsAlsoThroughAPass) {
    const Color rows[] = {ToColor(Red), ToColor(Green)};
    // At 0.05 pixels a unit each row is 20 units high. The first row given is the lower one, so
    // red ends and green begins at y = 0.
    Make<SpriteRenderer>().SetSprite({Texture::FromColors(1, 2, rows), 0.05f});
    // Tries zero, one and two passes, since a picture turned over by each pass would look right
    // again after two.
    for (int passes = 0; passes < 3; ++passes) {
        EXPECT_EQ(At(0, -1), Red) << passes;
        EXPECT_EQ(At(0, 0), Green) << passes;
        camera.GetObject().Add<Pass>();
    }
}

TEST_F(Drawing, ATiledSpriteRepeatsAndIsCutAtTheEnd) {
    const Color columns[] = {ToColor(Red), ToColor(Green)};
    SpriteRenderer& strip = Make<SpriteRenderer>(R"({"mode": "Tiled", "size": [50, 10]})");
    // A tile is 2 / 0.1 = 20 units wide, 10 for each colour. From -25 to 25 that makes two whole
    // tiles and the red half of a third.
    strip.SetSprite({Texture::FromColors(2, 1, columns), 0.1f});
    for (const auto& [x, expected] : {std::pair{-25, Red}, {-6, Green}, {-5, Red}, {24, Red}, {25, Nothing}})
        EXPECT_EQ(At(x, 0), expected) << x;
}

TEST_F(Drawing, AnAvatarTakesItsLayerFromTheVertexAndItsTintFromTheMap) {
    const auto pixel = [](std::uint32_t rgb) {
        const Color color = ToColor(rgb);
        return Sprite(Texture::FromColors(1, 1, {&color, 1}), 1);
    };
    Material avatar("Avatar");
    avatar.SetTexture("_AvatarTexs", Texture::FromLayers(std::array{pixel(Red), pixel(0xffffff)}));
    avatar.SetTexture("_ColorMaps", Texture::FromLayers(std::array{pixel(Nothing), pixel(Red)}));
    avatar.SetColor("_ColorHair", ToColor(Green));
    Paint([&](DrawList& list) {
        list.Begin(Mat4(1), avatar);
        // The u range picks the layer: 0 to 1 reads the first and 2 to 3 the second. The first
        // layer's colour map is black, so its red stays untinted, while the red map of the second
        // turns white into the hair colour.
        list.AddQuad({}, {-20, -5}, {0, 5}, {0, 1}, {1, 0}, White);
        list.AddQuad({}, {0, -5}, {20, 5}, {2, 1}, {3, 0}, White);
    });
    EXPECT_EQ(At(-1, 0), Red);
    EXPECT_EQ(At(0, 0), Green);
}

TEST_F(Drawing, ALaterCameraIsCroppedAndFadesAsOne) {
    camera.SetBackground(ToColor(Blue));
    // The crop leaves this camera the lower half of the screen, so the point at y = 0 keeps the
    // first camera's blue.
    Camera& map = Make<Camera>(R"({"size": 80, "order": 1, "layers": "Map", "crop": [0, 0, 1, 0.5], "alpha": 0.2})");
    map.SetBackground(ToColor(Green));
    Square(Red, {0, 0, 0}).GetObject().SetLayer(Layer("Map"));
    EXPECT_EQ(At(0, 0), Blue);
    // A fifth of red over four fifths of blue: 0x33 and 0xcc. No green shows through, because the
    // square covers its background before the whole picture is faded.
    EXPECT_EQ(At(0, -1), 0x3300ccu);
    EXPECT_EQ(At(0, -50), 0x0033ccu);
}

TEST_F(Drawing, TilesHideWhatIsUnderThemButNotWhatStandsOnThem) {
    camera.SetEnabled(false);
    // Both cameras stand about 199 units from the origin. There a field of view of 44 degrees sees
    // 199 * tan(22) = 80 units up and down, so the same pixels can be checked for both
    // projections.
    for (const char* settings : {R"({"size": 80, "depthTest": true, "depthBias": 15})",
                                 R"({"fieldOfView": 44, "depthTest": true, "depthBias": 15})"}) {
        Object& world = Object::Create("world");
        Object& eye = Make<Camera>(settings, &world).GetObject();
        eye.SetLocalEuler({45, 0, 0});
        eye.SetLocalPosition({0, 141, -141});
        Make<MeshRenderer>(R"({"mesh": {"radius": 40, "height": 10}, "color": "#00ff00"})", &world);
        Object& figure =
            Make<SpriteRenderer>(R"({"size": 20, "billboard": true, "color": "#ff0000"})", &world).GetObject();
        // The figure's lower half reaches below the tile's top, and depthBias keeps it visible
        // there.
        EXPECT_EQ(At(0, -8), Red) << settings;
        EXPECT_EQ(At(20, 0), Green) << settings;
        EXPECT_NE(At(10, -29), Nothing) << "the near wall " << settings;
        // This moves it about 42 units straight along the view, so it covers the same pixels but
        // lies behind the tile by more than the bias of 15.
        figure.SetLocalPosition({0, -30, 30});
        EXPECT_EQ(At(0, 0), Green) << settings;

        Object& decal = Square(Blue, {0, 0, 0}, &world).GetObject();
        decal.SetLocalEuler({90, 0, 0});
        EXPECT_EQ(At(0, 0), Blue) << settings;
        // Only about 4 units deeper along the view, less than the bias, yet the flat decal must be
        // hidden.
        decal.SetLocalPosition({0, -3, 0});
        EXPECT_EQ(At(0, 0), Green) << settings;
        // Otherwise this camera and its tile would also draw in the second round.
        world.SetActive(false);
    }
}

TEST_F(Drawing, TextStaysRightAfterTheGlyphCacheHasOverflowed) {
    TextLayout layout("H", {.size = 60}, {});
    Paint([&](DrawList& list) {
        list.Begin(Mat4(1));
        layout.Draw(list, {.color = ToColor(Red), .outline = 3, .outlineColor = ToColor(Blue)});
    });
    EXPECT_EQ(At(0, 0), Red);
    // Just above the crossbar of the H, where its outline lies.
    EXPECT_EQ(At(0, 5), Blue);
    const Pixels before = renderer.ReadPixels();
    // Forty sizes of a large glyph push the first one out of the cache. The H afterwards has to be
    // made again and must match the old picture in every byte.
    for (float size = 200; size < 240; ++size) {
        layout = TextLayout("W", {.size = size}, {});
        renderer.DrawOffscreen();
    }
    layout = TextLayout("H", {.size = 60}, {});
    renderer.DrawOffscreen();
    EXPECT_TRUE(renderer.ReadPixels().data == before.data);
}

} // namespace
