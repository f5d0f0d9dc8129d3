/*
 * Renders each sprite of a composed sheet into its own pixel buffer with librsvg and cairo.
 * Rasterise parses the sheet's document once, and Draw then renders one element of it per sprite,
 * found by the id that SpriteSheet::ElementId makes of the sprite's index. A failure of either
 * step is thrown as a ContentError.
 */
#include "tools/content/art/Rasterise.h"

#include "tools/content/Baker.h"
#include "tools/content/art/SpriteSheet.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace {

void ThrowIfFailed(GError* error, const std::string& where) {
    if (!error)
        return;
    // The text belongs to the error, so it is copied before the error is freed.
    const std::string message = where + ": " + error->message;
    g_error_free(error);
    throw ContentError(message);
}

engine::Pixels Draw(RsvgHandle* document, const SpriteSheet& sheet, std::size_t index) {
    const SpriteSource& sprite = sheet.sprites[index];
    engine::Pixels pixels(sprite.texels.x, sprite.texels.y);
    // Cairo draws straight into `pixels`, four bytes to a texel with no gap between rows, so the
    // buffer must stay put until the surface is destroyed.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data.data()), CAIRO_FORMAT_ARGB32,
                                            pixels.width, pixels.height, pixels.width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(pixels.width), double(pixels.height)};
    GError* error = nullptr;
    // A layer is drawn where it stands in the document. Each instance starts at the top left
    // corner, so they overlap there, and drawing one by its id keeps the others out.
    rsvg_handle_render_layer(document, context, ("#" + SpriteSheet::ElementId(index)).c_str(), &viewport, &error);
    // Both are released before the error is looked at, because ThrowIfFailed may leave the
    // function.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    ThrowIfFailed(error, sheet.file.string() + ": " + sprite.name);

    // Cairo's pixels are premultiplied already, but blue comes first.
    for (std::uint32_t& pixel : pixels.data)
        pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
    return pixels;
}

} // namespace

std::vector<engine::Pixels> Rasterise(const SpriteSheet& sheet) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(sheet.document.data());
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> document(
        rsvg_handle_new_from_data(bytes, sheet.document.size(), &error), g_object_unref);
    // After a failed parse the handle is null, and a null unique_ptr does not call its deleter.
    ThrowIfFailed(error, sheet.file.string());

    std::vector<engine::Pixels> pictures;
    for (std::size_t i = 0; i < sheet.sprites.size(); ++i)
        pictures.push_back(Draw(document.get(), sheet, i));
    return pictures;
}
