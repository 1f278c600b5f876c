#include "engine/picture/Picture.h"

#include "engine/base/Log.h"
#include "engine/picture/CairoSurface.h"
#include "engine/picture/PictureCache.h"
#include "engine/scene/Camera.h"
#include "engine/scene/DrawWalk.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng::picture
{
namespace
{

std::string sizeError(Size pixels)
{
    return formatString("a picture is 1 to %d pixels a side, not %gx%g", kMaxSide, double(pixels.width),
                        double(pixels.height));
}

bool validSide(float side)
{
    return std::isfinite(side) && std::lround(side) >= 1 && std::lround(side) <= kMaxSide;
}

// zlib's fastest level: a screen's picture in a few milliseconds.
constexpr int kPngDeflateLevel = 1;

bool isOpaque(const Image& image)
{
    const uint8_t* p = image.data();
    const size_t pixels = size_t(image.width()) * size_t(image.height());
    for (size_t i = 0; i < pixels; ++i, p += 4)
    {
        uint32_t word;
        std::memcpy(&word, p, 4);
        if ((word >> 24) != 0xFF)
            return false;
    }
    return true;
}

// One row of ARGB32 (native-endian words) as the PNG's RGB bytes; alpha is 255 throughout.
void rgbRow(const uint8_t* pixels, int width, uint8_t* out)
{
    for (int x = 0; x < width; ++x, pixels += 4, out += 3)
    {
        uint32_t word;
        std::memcpy(&word, pixels, 4);
        out[0] = uint8_t(word >> 16);
        out[1] = uint8_t(word >> 8);
        out[2] = uint8_t(word);
    }
}

// One row of ARGB32 as straight (not premultiplied) RGBA bytes, rounded as cairo rounds them.
void rgbaRow(const uint8_t* pixels, int width, uint8_t* out)
{
    for (int x = 0; x < width; ++x, pixels += 4, out += 4)
    {
        uint32_t word;
        std::memcpy(&word, pixels, 4);
        const uint32_t a = word >> 24;
        if (a == 0xFF)
        {
            out[0] = uint8_t(word >> 16);
            out[1] = uint8_t(word >> 8);
            out[2] = uint8_t(word);
        }
        else if (a == 0)
            out[0] = out[1] = out[2] = 0;
        else
        {
            const auto straight = [a](uint32_t c) { return uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
            out[0] = straight((word >> 16) & 0xFF);
            out[1] = straight((word >> 8) & 0xFF);
            out[2] = straight(word & 0xFF);
        }
        out[3] = uint8_t(a);
    }
}

void putBigEndian(uint8_t* out, uint32_t value)
{
    out[0] = uint8_t(value >> 24);
    out[1] = uint8_t(value >> 16);
    out[2] = uint8_t(value >> 8);
    out[3] = uint8_t(value);
}

// A PNG chunk: its length, type, data and the CRC of type and data.
void appendChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t size)
{
    uint8_t word[4];
    putBigEndian(word, uint32_t(size));
    out.insert(out.end(), word, word + 4);
    const auto* typeBytes = reinterpret_cast<const uint8_t*>(type);
    out.insert(out.end(), typeBytes, typeBytes + 4);
    uLong crc = crc32(0, typeBytes, 4);
    if (size > 0)
    {
        out.insert(out.end(), data, data + size);
        crc = crc32(crc, data, uInt(size));
    }
    putBigEndian(word, uint32_t(crc));
    out.insert(out.end(), word, word + 4);
}

uint32_t hashName(std::string_view name)
{
    uint32_t h = 2166136261u; // FNV-1a: the same name gives the same colour on every run
    for (char c : name)
        h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

} // namespace

Color4B standInColour(std::string_view name)
{
    const uint32_t h = hashName(name);
    const double hue = double(h % 360) / 60.0;
    const double s = 0.45 + double((h >> 9) % 30) / 100.0;
    const double v = 0.70 + double((h >> 17) % 25) / 100.0;
    const double c = v * s;
    const double x = c * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (int(hue))
    {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    const double m = v - c;
    const auto byte = [m](double u) { return uint8_t(std::lround((u + m) * 255)); };
    return {byte(r), byte(g), byte(b), 255};
}

Image::Image(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * size_t(height) * 4) {}

Color4B Image::pixel(int column, int row) const
{
    if (column < 0 || row < 0 || column >= width_ || row >= height_)
        return {0, 0, 0, 0};
    // ARGB32: one native-endian 32-bit word a pixel, the colour premultiplied by alpha.
    uint32_t word = 0;
    const uint8_t* p = &pixels_[(size_t(row) * size_t(width_) + size_t(column)) * 4];
    std::memcpy(&word, p, 4);
    const uint8_t a = uint8_t(word >> 24);
    if (a == 0)
        return {0, 0, 0, 0};
    const auto straight = [a](uint32_t c) { return uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
    return {straight((word >> 16) & 0xFF), straight((word >> 8) & 0xFF), straight(word & 0xFF), a};
}

Image draw(const Node* root, Size pixels, Rect view)
{
    Image failed;
    if (!root)
    {
        failed.setError("nothing to draw: there is no scene");
        return failed;
    }
    if (!validSide(pixels.width) || !validSide(pixels.height))
    {
        failed.setError(sizeError(pixels));
        return failed;
    }
    if (!(view.size.width > 0) || !(view.size.height > 0) || !std::isfinite(view.size.width) ||
        !std::isfinite(view.size.height) || !std::isfinite(view.origin.x) || !std::isfinite(view.origin.y))
    {
        failed.setError(
            formatString("the view %gx%g shows nothing", double(view.size.width), double(view.size.height)));
        return failed;
    }
    // The picture shows what a player sees, and what was seen stays where it was.
    Stage::instance().settleLayout();
    DrawList list;
    collectDrawList(root, root->parent() ? root->parent()->worldTransform() : Transform::identity(), list);
    const bool emptyScene = dynamic_cast<const Scene*>(root) && list.items.size() <= 1;
    if (list.items.empty() || emptyScene)
    {
        failed.setError(formatString("nothing to draw: %s '%s' %s", root->typeName(), root->name().c_str(),
                                     list.items.empty() ? "is hidden" : "is empty"));
        return failed;
    }

    Image image(int(std::lround(pixels.width)), int(std::lround(pixels.height)));
    cairo_surface_t* target = cairo_image_surface_create_for_data(image.data(), CAIRO_FORMAT_ARGB32, image.width(),
                                                                  image.height(), image.stride());
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    {
        CairoSurface surface(cr, {float(image.width()), float(image.height())}, view);
        paintDrawList(list, surface);
    }
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    if (status != CAIRO_STATUS_SUCCESS)
    {
        failed.setError(std::string("drawing failed: ") + cairo_status_to_string(status));
        return failed;
    }
    return image;
}

Rect cameraView(const Node* root)
{
    const Rect design = Stage::instance().visibleRect();
    const Scene* scene = dynamic_cast<const Scene*>(root);
    if (!scene && root)
        scene = root->scene();
    const Camera* camera = scene ? scene->camera() : nullptr;
    if (!camera)
        return design;
    // The camera looks straight down with a fixed field of view: at its default height it sees the
    // design rectangle, at any other the z = 0 plane scaled by its height, centred below it.
    const Vec3 at = camera->position3D();
    const float k = at.z / Camera::kDefaultHeight;
    const Size seen = design.size * k;
    return {at.x - seen.width / 2, at.y - seen.height / 2, seen.width, seen.height};
}

Image draw(const Node* root, Size pixels)
{
    return draw(root, pixels, cameraView(root));
}

std::vector<uint8_t> encodePng(const Image& image)
{
    std::vector<uint8_t> bytes;
    if (image.empty())
        return bytes;
    // An opaque picture is written as RGB, one with any transparency as straight RGBA, as cairo
    // writes them; each row is turned into PNG bytes once, Sub-filtered and deflated at zlib's
    // fastest level: the flat areas of a screen shrink almost as much as at the default level, in a
    // fraction of the time.
    const bool opaque = isOpaque(image);
    const size_t channels = opaque ? 3 : 4;
    const size_t rowBytes = size_t(image.width()) * channels;

    z_stream z{};
    if (deflateInit2(&z, kPngDeflateLevel, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return bytes;
    std::vector<uint8_t> idat(deflateBound(&z, uLong((rowBytes + 1) * size_t(image.height()))));
    z.next_out = idat.data();
    z.avail_out = uInt(idat.size());
    std::vector<uint8_t> row(rowBytes + 1), filtered(rowBytes + 1);
    bool ok = true;
    for (int y = 0; y < image.height() && ok; ++y)
    {
        const uint8_t* pixels = image.data() + size_t(y) * size_t(image.stride());
        if (opaque)
            rgbRow(pixels, image.width(), row.data() + 1);
        else
            rgbaRow(pixels, image.width(), row.data() + 1);
        filtered[0] = 1; // Sub: each byte less the same channel of the pixel to its left
        for (size_t i = 1; i <= rowBytes; ++i)
            filtered[i] = uint8_t(row[i] - (i > channels ? row[i - channels] : 0));
        z.next_in = filtered.data();
        z.avail_in = uInt(filtered.size());
        ok = deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_in == 0;
    }
    // The buffer holds deflate's bound for the whole input, so the stream ends in this call.
    const bool finished = ok && deflate(&z, Z_FINISH) == Z_STREAM_END;
    idat.resize(idat.size() - z.avail_out);
    deflateEnd(&z);
    if (!finished)
        return bytes;

    bytes.reserve(idat.size() + 64);
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    bytes.insert(bytes.end(), std::begin(kSignature), std::end(kSignature));
    uint8_t header[13] = {};
    putBigEndian(header, uint32_t(image.width()));
    putBigEndian(header + 4, uint32_t(image.height()));
    header[8] = 8;              // bits per channel
    header[9] = opaque ? 2 : 6; // RGB or RGBA; compression, filter and interlace methods 0
    appendChunk(bytes, "IHDR", header, sizeof(header));
    appendChunk(bytes, "IDAT", idat.data(), idat.size());
    appendChunk(bytes, "IEND", nullptr, 0);
    return bytes;
}

bool writePng(const Image& image, const std::string& path, std::string* error)
{
    const auto fail = [&](std::string message)
    {
        if (error)
            *error = std::move(message);
        return false;
    };
    if (image.empty())
        return fail("the picture is empty" + (image.error().empty() ? std::string() : ": " + image.error()));
    const std::vector<uint8_t> bytes = encodePng(image);
    if (bytes.empty())
        return fail("cannot encode the picture as PNG");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return fail("cannot write '" + path + "': " + std::strerror(errno));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = errno;
    if (std::fclose(file) != 0 || !written)
    {
        std::remove(path.c_str()); // no truncated picture is left behind
        return fail("cannot write '" + path + "': " + std::strerror(written ? errno : writeError));
    }
    return true;
}

Image readPng(const std::string& path)
{
    Image image;
    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    const cairo_status_t status = cairo_surface_status(read);
    if (status != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(read);
        image.setError("cannot read '" + path + "': " + cairo_status_to_string(status));
        return image;
    }
    const int w = cairo_image_surface_get_width(read);
    const int h = cairo_image_surface_get_height(read);
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
    {
        cairo_surface_destroy(read);
        image.setError(formatString("'%s' is %dx%d, beyond %d pixels a side", path.c_str(), w, h, kMaxSide));
        return image;
    }
    // Drawn over transparency into our own buffer: any PNG format comes out as ARGB32.
    image = Image(w, h);
    cairo_surface_t* target =
        cairo_image_surface_create_for_data(image.data(), CAIRO_FORMAT_ARGB32, w, h, image.stride());
    cairo_t* cr = cairo_create(target);
    cairo_set_source_surface(cr, read, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    cairo_surface_destroy(read);
    return image;
}

void setFontFile(const std::string& path)
{
    PictureCache::instance().setFontFile(path);
}

const std::string& fontFile()
{
    return PictureCache::instance().fontFile();
}

void clearCaches()
{
    PictureCache::instance().clear();
}

} // namespace eng::picture
