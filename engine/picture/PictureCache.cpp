/*
 * Loads texture PNGs and one FreeType font face on first request and keeps them in a process-wide
 * instance. Failures are remembered as well as successes, so a bad file costs one attempt until
 * clear() or, for the font, setFontFile() resets the state. The returned cairo pointers are
 * borrowed: the cache holds the references and drops them on a reset.
 */
#include "engine/picture/PictureCache.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace eng::picture
{
namespace
{

// Cairo tells user data apart by the key's address, not its content, so this must stay one object
// with static lifetime.
const cairo_user_data_key_t kFreeTypeFace{};

} // namespace

PictureCache& PictureCache::instance()
{
    static PictureCache cache;
    return cache;
}

PictureCache::PictureCache() : fontFile_(PEAKS_PICTURE_FONT)
{
    options_ = cairo_font_options_create();
    cairo_font_options_set_antialias(options_, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options_, CAIRO_SUBPIXEL_ORDER_DEFAULT);
}

// The options are freed here and not in clear(), which also runs mid-process and must leave
// fontOptions() valid.
PictureCache::~PictureCache()
{
    clear();
    cairo_font_options_destroy(options_);
}

cairo_surface_t* PictureCache::texture(std::string_view name)
{
    if (const auto it = textures_.find(name); it != textures_.end())
        return it->second;
    cairo_surface_t* surface = nullptr;
    const std::string path = Resources::shared().fullPath(name);
    if (!path.empty())
    {
        surface = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        {
            ENG_LOGW("picture: texture '%.*s' is not a readable PNG (%s); a stand-in box is drawn", int(name.size()),
                     name.data(), cairo_status_to_string(cairo_surface_status(surface)));
            cairo_surface_destroy(surface);
            surface = nullptr;
        }
    }
    // A null is stored too, so a missing or damaged texture is neither looked up nor logged again
    // before clear().
    textures_.emplace(std::string(name), surface);
    return surface;
}

cairo_font_face_t* PictureCache::fontFace()
{
    if (fontTried_)
        return face_;
    // Set before the attempt, so each early return below leaves a remembered failure and later
    // calls get null at once.
    fontTried_ = true;
    if (!library_)
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
        {
            ENG_LOGW("picture: FreeType does not start; text lines are drawn as outlined boxes");
            return nullptr;
        }
        library_ = library; // kept for the process: cairo may hold faces of it in its caches
    }
    FT_Face face = nullptr;
    if (fontFile_.empty() || FT_New_Face(static_cast<FT_Library>(library_), fontFile_.c_str(), 0, &face) != 0)
    {
        ENG_LOGW("picture: font file '%s' cannot be read; text lines are drawn as outlined boxes", fontFile_.c_str());
        return nullptr;
    }
    face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
    // cairo may keep the face in its caches after the last destroy: the FreeType face is closed
    // when cairo lets it go.
    cairo_font_face_set_user_data(face_, &kFreeTypeFace, face,
                                  [](void* ft) { FT_Done_Face(static_cast<FT_Face>(ft)); });
    return face_;
}

const cairo_font_options_t* PictureCache::fontOptions()
{
    return options_;
}

void PictureCache::setFontFile(std::string path)
{
    dropFont();
    fontFile_ = std::move(path);
}

// Gives up only the cache's own reference. Resetting fontTried_ is what lets the next fontFace()
// open the file again; the path and the FreeType library stay.
void PictureCache::dropFont()
{
    if (face_)
        cairo_font_face_destroy(face_);
    face_ = nullptr;
    fontTried_ = false;
}

// Surfaces obtained from texture() earlier must not be used after this unless the caller took its
// own reference.
void PictureCache::clear()
{
    for (auto& [name, surface] : textures_)
        if (surface)
            cairo_surface_destroy(surface);
    textures_.clear();
    dropFont();
}

} // namespace eng::picture
