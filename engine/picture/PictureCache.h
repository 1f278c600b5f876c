#pragma once
// What pictures read once and keep for the process: texture PNGs by resource name and the
// TrueType font texts are drawn with.

#include <cairo.h>

#include <map>
#include <string>
#include <string_view>

namespace eng::picture
{

class PictureCache
{
public:
    static PictureCache& instance();
    ~PictureCache();

    /// The texture read through Resources, or null when it is missing (the frame atlas logged it)
    /// or not a readable PNG (logged once per file).
    cairo_surface_t* texture(std::string_view name);
    /// The font face, or null when the font file cannot be read (logged once).
    cairo_font_face_t* fontFace();
    /// Fixed options, so no machine's font configuration changes a picture.
    const cairo_font_options_t* fontOptions();

    void setFontFile(std::string path);
    const std::string& fontFile() const { return fontFile_; }
    void clear();

private:
    PictureCache();
    void dropFont();

    std::map<std::string, cairo_surface_t*, std::less<>> textures_;
    std::string fontFile_;
    cairo_font_face_t* face_ = nullptr;
    void* library_ = nullptr; // FT_Library
    cairo_font_options_t* options_ = nullptr;
    bool fontTried_ = false;
};

} // namespace eng::picture
