#pragma once
// PNG pictures of a node tree, drawn headless with cairo: what a screen holds, where the tree dump
// only lists it. The nodes paint themselves on a PictureSurface (engine/scene) in the order of the
// draw walk, the one render targets record; this library is the surface's cairo form and is
// linked by the desktop host, the tests and the benchmarks only, never by the game.
//
// The same tree gives the same pixels on the same machine: the surface sets its own font options
// (grey antialiasing, no hinting) and reads no font configuration.

#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{
class Node;
}

namespace eng::picture
{

/// The largest picture side in pixels.
constexpr int kMaxSide = 8192;

/// A drawn picture in memory: cairo's premultiplied 32-bit pixels, rows from the top.
class Image
{
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    /// Why drawing failed; empty for a drawn picture.
    const std::string& error() const { return error_; }
    void setError(std::string error) { error_ = std::move(error); }

    /// The pixel at (column, row from the top) as straight (not premultiplied) RGBA; transparent
    /// black outside the picture.
    Color4B pixel(int column, int row) const;

    /// Bytes per row of the pixel data.
    int stride() const { return width_ * 4; }
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::string error_;
};

/// Draws root and its visible subtree (at root's world transform) into a picture of the given
/// pixel size that shows the view rectangle of world space; the background is opaque black, as a
/// screen clears it. An empty picture with its error() set for a null or empty root, a size of
/// 0 or beyond kMaxSide, or an empty view.
Image draw(const Node* root, Size pixels, Rect view);
/// The view is what the camera of root's scene sees of the z = 0 plane: the design rectangle
/// from its default place, more of the scene when it moves away, less when it comes closer.
/// Nodes are drawn flat on that plane (their own z is not shown).
Image draw(const Node* root, Size pixels);
/// That view.
Rect cameraView(const Node* root);

/// The fill of a frame's stand-in box: a mid-bright colour picked by the frame's name, the same
/// for the same name.
Color4B standInColour(std::string_view frameName);

/// The picture as the bytes of a PNG file; empty for an empty picture.
std::vector<uint8_t> encodePng(const Image& image);
/// Writes the picture as a PNG file; false with a message in error when it cannot.
bool writePng(const Image& image, const std::string& path, std::string* error = nullptr);

/// Reads a PNG file back; an empty picture with its error() set when it cannot.
Image readPng(const std::string& path);

/// The TrueType font texts are drawn with (by default DejaVu Sans, found when the build was
/// configured); a file that cannot be read draws text lines as outlined boxes (logged once).
void setFontFile(const std::string& path);
const std::string& fontFile();

/// Forgets the textures and the font read so far, so changed files are read again (tests).
void clearCaches();

} // namespace eng::picture
