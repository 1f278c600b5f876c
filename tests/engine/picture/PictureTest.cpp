// Pictures of node trees through the real nodes, the draw walk and the cairo surface.

#include "engine/picture/Picture.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawWalk.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Label.h"
#include "engine/scene/Model3D.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/PictureSurface.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ShaderProgram.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RingProgress.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "tests/engine/scene/RenderTestSupport.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace eng;
namespace picture = eng::picture;

namespace
{

constexpr Rect kView{0, 0, 64, 48};
constexpr Size kPixels{64, 48};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kGreen{0, 255, 0, 255};

class PictureTest : public render_test::RenderTest
{
protected:
    void TearDown() override
    {
        picture::setFontFile(defaultFont_);
        picture::clearCaches();
        RenderTest::TearDown();
    }

    /// The pixel at world point (x, y) of the 64 × 48 picture, one pixel per point.
    static Color4B at(const picture::Image& image, float x, float y)
    {
        return image.pixel(int(std::floor(x)), int(std::floor(kView.size.height - y)));
    }

    std::string defaultFont_ = picture::fontFile();
};

std::shared_ptr<AlphaMask> mask(int columns, int rows, std::vector<uint8_t> alpha)
{
    auto m = std::make_shared<AlphaMask>();
    m->width = columns;
    m->height = rows;
    m->alpha = std::move(alpha);
    return m;
}

ColorLayer* addLayer(Node* parent, Color4B color, Rect box, int z, const char* name)
{
    ColorLayer* layer = ColorLayer::create(color, box.size.width, box.size.height);
    layer->setPosition(box.origin);
    parent->addChild(layer, z, name);
    return layer;
}

/// Each colour channel within tolerance.
::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 2)
{
    const auto off = [&](uint8_t a, uint8_t e) { return std::abs(int(a) - int(e)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << "(" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << "," << int(actual.a)
               << ") is not (" << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ","
               << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

/// The known small tree of the pixel test; the world boxes are in the comments.
void buildKnownTree(Node* root)
{
    // A sprite of higher z, added first, over the blue layer: its mask has a hole top right.
    FrameAtlas::instance().addFrame("m", {16, 16}, mask(2, 2, {255, 0, 255, 255}));
    Sprite* masked = Sprite::createWithFrameName("m");
    masked->setPosition(32, 36); // 24..40 × 28..44
    root->addChild(masked, 1, "masked");

    ColorLayer* layer = addLayer(root, kBlue, {0, 24, 40, 24}, 0, "layer"); // 0..40 × 24..48
    // A white layer in a half-opaque group: the group's opacity cascades to it.
    Node* group = Node::create();
    group->setOpacity(128);
    layer->addChild(group, 0, "group");
    addLayer(group, {255, 255, 255, 255}, {0, 0, 10, 10}, 0, "half"); // 0..10 × 24..34
    layer->setCascadesColor(false); // the white is not tinted by the blue layer it lies in
    ColorLayer* hidden = addLayer(root, kGreen, {0, 36, 20, 12}, 2, "hidden"); // 0..20 × 36..48
    hidden->setVisible(false);

    // Opaque in the left half of its frame; mirrored on x, then turned a quarter clockwise, the
    // opaque half lands at the bottom: 8..20 × 2..14, the clear half 8..20 × 14..26.
    FrameAtlas::instance().addFrame("x", {24, 12}, mask(2, 1, {255, 0}));
    Sprite* turned = Sprite::createWithFrameName("x");
    turned->setPosition(14, 14);
    turned->setScaleX(-1);
    turned->setRotation(90);
    root->addChild(turned, 0, "turned");

    FrameAtlas::instance().addFrame("bar", {20, 4});
    ui::ProgressBar* bar = ui::ProgressBar::create("bar", 50);
    bar->setAnchor({0, 0});
    bar->setPosition(40, 4); // 40..60 × 4..8, filled 40..50
    root->addChild(bar, 0, "bar");

    ui::ScrollPanel* panel = ui::ScrollPanel::create();
    panel->setAnchor({0, 0});
    panel->setContentSize({16, 12});
    panel->setPosition(36, 10); // view 36..52 × 10..22
    panel->setScrollBarVisible(false);
    root->addChild(panel, 0, "panel");
    ColorLayer* item = ColorLayer::create(kGreen, 12, 6);
    item->setPosition(10, 3); // 46..58 × 13..19, its right half outside the view
    panel->addItem(item, 0, "item");

    Label* label = Label::createWithTtf("Hi", "", 10); // 10 × 12
    label->setAnchor({0, 0});
    label->setPosition(22, 8); // 22..32 × 8..20
    root->addChild(label, 0, "label");
}

TEST_F(PictureTest, KnownTreeGivesItsPixels)
{
    buildKnownTree(scene());
    const picture::Image image = picture::draw(scene(), kPixels, kView);
    ASSERT_EQ(image.error(), "");
    ASSERT_EQ(image.width(), 64);
    ASSERT_EQ(image.height(), 48);
    const Color4B m = picture::standInColour("m");
    const Color4B x = picture::standInColour("x");
    const Color4B bar = picture::standInColour("bar");

    struct Case
    {
        const char* what;
        float x, y; // world point, away from antialiased edges
        Color4B expected;
    };
    const Case cases[] = {
        {"the higher-z sprite over the layer", 37.5f, 29.5f, m},
        {"the mask's hole shows the layer", 37.5f, 40.5f, kBlue},
        {"the layer beside the sprite", 15.5f, 30.5f, kBlue},
        {"the half-opaque child blends", 5.5f, 29.5f, {128, 128, 255, 255}},
        {"nothing of the hidden node", 15.5f, 42.5f, kBlue},
        {"the mirrored sprite's opaque half", 14.5f, 11.5f, x},
        {"its clear half", 14.5f, 19.5f, kBlack},
        {"outside its turned box", 5.5f, 10.5f, kBlack},
        {"the bar's filled part", 48.5f, 5.5f, bar},
        {"past the bar's cut", 55.5f, 5.5f, kBlack},
        {"the item inside the view box", 49.5f, 16.5f, kGreen},
        {"the item clipped outside it", 55.5f, 16.5f, kBlack},
        {"the background", 60.5f, 40.5f, kBlack},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(near(at(image, c.x, c.y), c.expected));
    }

    // The label's ink lies inside its line box (22..32 × 8..20) and nowhere around it.
    int inside = 0;
    for (int px = 22; px < 32; ++px)
        for (int py = 8; py < 20; ++py)
            inside += at(image, float(px) + 0.5f, float(py) + 0.5f) != kBlack;
    EXPECT_GT(inside, 10);
    for (int px = 20; px < 35; ++px)
        for (int py = 6; py < 23; ++py)
        {
            if (px >= 22 && px < 32 && py >= 8 && py < 20)
                continue;
            SCOPED_TRACE(testing::Message() << "around the label at " << px << "," << py);
            EXPECT_TRUE(near(at(image, float(px) + 0.5f, float(py) + 0.5f), kBlack, 0));
        }
}

TEST_F(PictureTest, SameTreeGivesTheSamePixelsAndTheWalkOfRenderTargets)
{
    buildKnownTree(scene());
    // Global z reorders across the tree; a negative local z draws before its parent.
    Node* layer = findByPath(scene(), "layer");
    addLayer(layer, kGreen, {30, 0, 4, 4}, -1, "under");
    layer->setGlobalZ(5);

    const picture::Image first = picture::draw(scene(), kPixels, kView);
    const picture::Image second = picture::draw(scene(), kPixels, kView);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(second.width() * second.height(), first.width() * first.height());
    EXPECT_TRUE(std::equal(first.data(), first.data() + first.stride() * first.height(), second.data()));

    // The picture's walk and a render target's record visit the same nodes in the same order.
    DrawList list;
    collectDrawList(scene(), Transform::identity(), list);
    std::vector<std::string> walked;
    for (const DrawItem& item : list.items)
        if (!item.over && item.node != scene())
            walked.push_back(pathOf(scene(), item.node));
    RenderTarget* target = RenderTarget::create(64, 48);
    target->begin();
    target->visit(scene(), Transform::identity());
    target->end();
    std::vector<std::string> recorded;
    for (const std::string& path : target->drawnPaths())
        if (!path.empty())
            recorded.push_back(path);
    EXPECT_EQ(recorded, walked);

    // Global z is each node's own: the layer draws over everything, its children among the rest.
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(walked.back(), "layer");
    const auto under = std::find(walked.begin(), walked.end(), "layer/under");
    const auto half = std::find(walked.begin(), walked.end(), "layer/group/half");
    EXPECT_LT(under, half);
    EXPECT_NE(half, walked.end());
}

TEST_F(PictureTest, ARenderTargetShowsWhatItDrewOverTheDimAndNothingElse)
{
    // A spotlight as a guide makes it: a picture of one sprite, shown over a dim.
    FrameAtlas::instance().addFrame("lit", {8, 8});
    Sprite* lit = Sprite::createWithFrameName("lit");
    lit->setPosition(12, 12); // 8..16 × 8..16
    scene()->addChild(lit, 0, "lit");
    RenderTarget* target = RenderTarget::create(64, 48);
    target->begin();
    target->visit(lit);
    target->end();
    addLayer(scene(), {0, 0, 0, 170}, {0, 0, 64, 48}, 1, "dim");
    Sprite* spotlight = target->makeSprite();
    spotlight->setPosition(32, 24);
    scene()->addChild(spotlight, 2, "spotlight");
    // The same picture shown unflipped and half as big: upside down in a 32 × 24 box at 32..64 × 0..24.
    Sprite* small = Sprite::createWithTexture(target->texture());
    small->setScale(0.5f);
    small->setPosition(48, 12);
    scene()->addChild(small, 3, "small");

    const picture::Image image = picture::draw(scene(), kPixels, kView);
    ASSERT_FALSE(image.empty());
    const Color4B own = picture::standInColour("lit");
    // The copy is the sprite's own stand-in, undimmed, where the sprite stood.
    EXPECT_TRUE(near(at(image, 12, 11), own, 8));
    // Elsewhere the dim shows through: no box of the picture's name, no edge around it.
    const Color4B dimmed = at(image, 30, 30);
    EXPECT_LT(int(dimmed.r) + dimmed.g + dimmed.b, 3 * 90);
    EXPECT_TRUE(near(at(image, 1, 46), dimmed));
    EXPECT_TRUE(near(at(image, 0.5f, 0.5f), dimmed));
    // The small one: the sprite's box at (36..40) × (24 - 8 .. 24 - 4).
    EXPECT_TRUE(near(at(image, 38, 18), own, 8));
    EXPECT_TRUE(near(at(image, 38, 6), dimmed));
}

/// Records what nodes paint, by call.
class RecordingSurface : public PictureSurface
{
public:
    void setTransform(const Transform& t) override { transform_ = t; }
    Transform transform() const override { return transform_; }
    void setLook(uint8_t, Color3B) override {}
    void setGrey(bool) override {}
    void fillRect(const Rect&, Color4B) override { calls.push_back("fill"); }
    void strokeRect(const Rect&, Color4B) override { calls.push_back("stroke"); }
    void drawFrame(const SpriteFrame& frame, const Rect&, bool, bool) override
    {
        calls.push_back("frame " + frame.name);
    }
    void drawText(std::string_view text, const Rect&, float, Color4B) override
    {
        calls.push_back("text " + std::string(text));
    }
    void strokeText(std::string_view text, const Rect&, float, Color4B, float) override
    {
        calls.push_back("stroke " + std::string(text));
    }
    void fillSector(Vec2, float, float, float, Color4B) override { calls.push_back("sector"); }
    void pushClip(const Rect&) override { calls.push_back("push"); }
    void pushSectorClip(Vec2, float, float, float sweep) override
    {
        calls.push_back("push sector " + std::to_string(int(sweep)));
    }
    void popClip() override { calls.push_back("pop"); }
    std::vector<std::string> calls;

private:
    Transform transform_;
};

// A spotlight on a button shows its title too: the texts it drew are painted again, as drawn.
TEST_F(PictureTest, ARenderTargetShowsTheTextsItDrewAsTheyWere)
{
    FrameAtlas::instance().addFrame("btn_n.png", {40, 20});
    ui::Button* button = ui::Button::create("btn_n.png");
    button->setTitleText("Claim");
    button->setPosition(20, 20);
    scene()->addChild(button, 0, "button");
    RenderTarget* target = RenderTarget::create(64, 48);
    target->begin();
    target->visit(button);
    target->end();
    button->setTitleText("Later"); // the picture keeps what it drew
    Sprite* spotlight = target->makeSprite();

    RecordingSurface surface;
    spotlight->paint(surface);
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"frame btn_n.png", "text Claim"}));
}

TEST_F(PictureTest, WidgetsDrawTheirLookOnceThroughTheirChildren)
{
    FrameAtlas::instance().addFrame("btn_n.png", {40, 20});
    FrameAtlas::instance().addFrame("btn_p.png", {40, 20});
    FrameAtlas::instance().addFrame("icon.png", {10, 10});
    ui::Button* button = ui::Button::create("btn_n.png", "btn_p.png");
    button->setTitleText("OK");
    scene()->addChild(button, 0, "button");
    scene()->addChild(ui::Image::create("icon.png"), 0, "image");
    ui::Text* text = ui::Text::create("score", "", 12);
    scene()->addChild(text, 0, "text");

    DrawList list;
    collectDrawList(scene(), Transform::identity(), list);
    RecordingSurface surface;
    paintDrawList(list, surface);
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"frame btn_n.png", "text OK", "frame icon.png", "text score"}));

    ui::ScrollPanel* panel = ui::ScrollPanel::create();
    panel->setContentSize({20, 20});
    panel->setInnerSize({20, 80});
    panel->setDirection(ui::ScrollDirection::Vertical);
    panel->addItem(ColorLayer::create(kGreen, 5, 5));
    scene()->removeAllChildren();
    scene()->addChild(panel);
    collectDrawList(scene(), Transform::identity(), list);
    surface.calls.clear();
    paintDrawList(list, surface);
    // The item inside the view's clip, the scroll bar over it, outside the clip.
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"push", "fill", "pop", "fill"}));
}

TEST_F(PictureTest, BrokenTransformsAreSkippedWithTheirSubtree)
{
    addLayer(scene(), kBlue, {0, 0, 64, 48}, 0, "back");
    ColorLayer* nan = addLayer(scene(), kGreen, {0, 0, 20, 20}, 1, "nan");
    nan->setScale(std::numeric_limits<float>::quiet_NaN());
    addLayer(nan, kGreen, {0, 0, 20, 20}, 0, "nanChild");
    ColorLayer* flat = addLayer(scene(), kGreen, {30, 0, 20, 20}, 1, "flat");
    flat->setScale(0);
    addLayer(flat, kGreen, {0, 0, 20, 20}, 0, "flatChild");

    for (int i = 0; i < 2; ++i)
    {
        const picture::Image image = picture::draw(scene(), kPixels, kView);
        ASSERT_EQ(image.error(), "");
        EXPECT_TRUE(near(at(image, 5.5f, 5.5f), kBlue));
        EXPECT_TRUE(near(at(image, 35.5f, 5.5f), kBlue));
    }
    EXPECT_EQ(logCount("'nan' has a non-finite transform"), 1);
    EXPECT_EQ(logCount("nanChild"), 0);
    EXPECT_EQ(logCount("'flat' has a singular transform"), 1);
}

TEST_F(PictureTest, NothingToDrawIsAnErrorNotAnEmptyPicture)
{
    struct Case
    {
        const char* what;
        Size pixels;
        const char* error;
    };
    addLayer(scene(), kBlue, {0, 0, 64, 48}, 0, "back");
    const Case cases[] = {
        {"zero width", {0, 48}, "1 to 8192 pixels"},
        {"too tall", {64, 9000}, "1 to 8192 pixels"},
        {"not a number", {std::numeric_limits<float>::quiet_NaN(), 48}, "1 to 8192 pixels"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const picture::Image image = picture::draw(scene(), c.pixels, kView);
        EXPECT_TRUE(image.empty());
        EXPECT_NE(image.error().find(c.error), std::string::npos) << image.error();
    }
    EXPECT_NE(picture::draw(nullptr, kPixels, kView).error().find("no scene"), std::string::npos);
    EXPECT_NE(picture::draw(scene(), kPixels, {0, 0, 0, 48}).error().find("shows nothing"), std::string::npos);
    scene()->removeAllChildren();
    const picture::Image empty = picture::draw(scene(), kPixels, kView);
    EXPECT_NE(empty.error().find("is empty"), std::string::npos) << empty.error();

    const std::string path = (std::filesystem::temp_directory_path() / "peaks-empty-picture.png").string();
    std::filesystem::remove(path);
    std::string error;
    EXPECT_FALSE(picture::writePng(empty, path, &error));
    EXPECT_NE(error.find("empty"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The PNG bytes of a picture decode to the pixels cairo's own PNG writer gives, in the same PNG
// colour type: RGB for an opaque picture, RGBA (straight, not premultiplied) for one with
// transparency.
TEST(PicturePng, DecodesToThePixelsOfCairosOwnWriter)
{
    const std::string dir = (std::filesystem::temp_directory_path() / "peaks-picture-png-test").string();
    std::filesystem::create_directories(dir);
    const auto decoded = [](const std::string& path)
    {
        cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
        std::vector<uint8_t> pixels;
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
        {
            cairo_surface_flush(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            const int width = cairo_image_surface_get_width(surface);
            const uint8_t* data = cairo_image_surface_get_data(surface);
            for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
                pixels.insert(pixels.end(), data + y * stride, data + y * stride + width * 4);
        }
        cairo_surface_destroy(surface);
        return pixels;
    };
    const auto fileBytes = [](const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const bool opaque : {true, false})
    {
        SCOPED_TRACE(opaque ? "opaque" : "with transparency");
        // Rows of changing colours, and in the second picture alphas from clear to nearly opaque.
        picture::Image image(37, 5);
        for (int i = 0; i < 37 * 5; ++i)
        {
            const uint32_t a = opaque ? 255 : uint32_t(i * 7 % 256);
            const auto channel = [a](int v) { return uint32_t(v % 256) * a / 255; };
            const uint32_t word = a << 24 | channel(i * 3) << 16 | channel(i * 5 + 40) << 8 | channel(255 - i);
            std::memcpy(image.data() + i * 4, &word, 4);
        }
        const std::string ours = dir + "/ours.png", theirs = dir + "/cairo.png";
        std::string error;
        ASSERT_TRUE(picture::writePng(image, ours, &error)) << error;
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(image.data(), CAIRO_FORMAT_ARGB32, 37, 5, image.stride());
        ASSERT_EQ(cairo_surface_write_to_png(surface, theirs.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);

        const std::vector<uint8_t> pixels = decoded(ours);
        ASSERT_EQ(pixels.size(), size_t(37 * 5 * 4));
        EXPECT_EQ(pixels, decoded(theirs));
        // IHDR's colour type follows the 8-byte signature, the chunk's length and type, width,
        // height and bit depth.
        EXPECT_EQ(fileBytes(ours).at(25), fileBytes(theirs).at(25));
        EXPECT_EQ(fileBytes(ours).at(25), opaque ? 2 : 6);
        EXPECT_EQ(picture::readPng(ours).pixel(3, 2), image.pixel(3, 2));
    }
    std::filesystem::remove_all(dir);
}

TEST_F(PictureTest, PngWrittenReadsBackAndServesAsATexture)
{
    // A 2 × 1 picture, red then green, written as PNG and drawn back as a sprite's texture.
    Scene* source = Scene::create();
    addLayer(source, {255, 0, 0, 255}, {0, 0, 1, 1}, 0, "red");
    addLayer(source, kGreen, {1, 0, 1, 1}, 0, "green");
    const picture::Image tiny = picture::draw(source, {2, 1}, {0, 0, 2, 1});
    ASSERT_EQ(tiny.error(), "");
    std::string error;
    const std::string dir = (std::filesystem::temp_directory_path() / "peaks-picture-test").string();
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(picture::writePng(tiny, dir + "/tiny.png", &error)) << error;
    cairo_surface_t* back = cairo_image_surface_create_from_png((dir + "/tiny.png").c_str());
    EXPECT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(back), 2);
    EXPECT_EQ(cairo_image_surface_get_height(back), 1);
    cairo_surface_destroy(back);

    EXPECT_FALSE(picture::writePng(tiny, dir + "/no-such-folder/tiny.png", &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;

    std::ifstream png(dir + "/tiny.png", std::ios::binary);
    writeFile("tiny.png", std::string(std::istreambuf_iterator<char>(png), {}));
    writeFile("broken.png", "not a picture");
    SpriteFrame frame;
    frame.name = "tiny";
    frame.texture = "tiny.png";
    frame.rect = {0, 0, 2, 1};
    frame.size = {2, 1};
    FrameAtlas::instance().addFrame(frame);
    frame.name = "broken";
    frame.texture = "broken.png";
    FrameAtlas::instance().addFrame(frame);

    Sprite* plain = Sprite::createWithFrameName("tiny");
    plain->setContentSize({20, 10});
    plain->setPosition(10, 40); // 0..20 × 35..45
    scene()->addChild(plain);
    Sprite* mirrored = Sprite::createWithFrameName("tiny");
    mirrored->setContentSize({20, 10});
    mirrored->setFlipX(true);
    mirrored->setPosition(40, 40); // 30..50 × 35..45
    scene()->addChild(mirrored);
    Sprite* grey = Sprite::createWithFrameName("tiny");
    grey->setContentSize({20, 10});
    grey->setShader(ShaderProgram::create("grey", true));
    grey->setPosition(10, 20); // 0..20 × 15..25
    scene()->addChild(grey);
    Sprite* broken = Sprite::createWithFrameName("broken");
    broken->setContentSize({20, 20});
    broken->setPosition(40, 14); // 30..50 × 4..24
    scene()->addChild(broken);

    for (int i = 0; i < 2; ++i)
    {
        const picture::Image image = picture::draw(scene(), kPixels, kView);
        ASSERT_EQ(image.error(), "");
        EXPECT_TRUE(near(at(image, 2.5f, 40.5f), {255, 0, 0, 255}));
        EXPECT_TRUE(near(at(image, 17.5f, 40.5f), kGreen));
        EXPECT_TRUE(near(at(image, 32.5f, 40.5f), kGreen));
        EXPECT_TRUE(near(at(image, 47.5f, 40.5f), {255, 0, 0, 255}));
        const Color4B desaturated = at(image, 2.5f, 20.5f);
        EXPECT_TRUE(desaturated.r == desaturated.g && desaturated.g == desaturated.b && desaturated.r > 0);
        EXPECT_TRUE(near(at(image, 47.5f, 7.5f), picture::standInColour("broken")));
    }
    EXPECT_EQ(logCount("'broken.png' is not a readable PNG"), 1);
}

TEST_F(PictureTest, MissingFontDrawsLinesAsOutlinedBoxes)
{
    picture::setFontFile("/no/such/font.ttf");
    Label* label = Label::createWithTtf("Hello", "", 10); // 25 × 12
    label->setAnchor({0, 0});
    label->setPosition(10, 10);
    scene()->addChild(label);
    for (int i = 0; i < 2; ++i)
    {
        const picture::Image image = picture::draw(scene(), kPixels, kView);
        ASSERT_EQ(image.error(), "");
        EXPECT_TRUE(near(at(image, 10.5f, 15.5f), {255, 255, 255, 255})); // the box's left edge
        EXPECT_TRUE(near(at(image, 20.5f, 15.5f), kBlack));               // inside it
    }
    EXPECT_EQ(logCount("font file '/no/such/font.ttf' cannot be read"), 1);
}

TEST_F(PictureTest, UnparsedContentsDrawAsStandInBoxesWithoutTheirFileName)
{
    Particles* sparks = Particles::create("fx/sparks.plist");
    sparks->setPosition(20, 20);
    scene()->addChild(sparks);
    Skeleton* chest = Skeleton::create("fx/chest.skel", "fx/chest.atlas");
    chest->setPosition(200, 200);
    scene()->addChild(chest);
    DrawList list;
    collectDrawList(scene(), Transform::identity(), list);
    RecordingSurface surface;
    paintDrawList(list, surface);
    for (const std::string& call : surface.calls)
        EXPECT_EQ(call.rfind("text", 0), std::string::npos) << call;
    const picture::Image image = picture::draw(scene(), kPixels, kView);
    // A tinted box 64 points wide around the anchor point, and nothing beyond it.
    EXPECT_FALSE(near(at(image, 20.5f, 22.5f), kBlack));
    EXPECT_FALSE(near(at(image, 50.5f, 40.5f), kBlack));
    EXPECT_TRUE(near(at(image, 58.5f, 22.5f), kBlack));
}

TEST_F(PictureTest, TheSceneCameraChoosesTheView)
{
    const Size design = Stage::instance().designSize();
    addLayer(scene(), kBlue, {{}, design}, 0, "screen");
    const Size pixels{108, 72};
    EXPECT_EQ(picture::cameraView(scene()), (Rect{{}, design}));
    picture::Image image = picture::draw(scene(), pixels);
    EXPECT_TRUE(near(image.pixel(2, 2), kBlue));

    // Twice as high, the camera sees twice the width and height around the same centre.
    scene()->camera()->place({design.width / 2, design.height / 2, 2 * Camera::kDefaultHeight});
    EXPECT_EQ(picture::cameraView(scene()),
              (Rect{-design.width / 2, -design.height / 2, 2 * design.width, 2 * design.height}));
    image = picture::draw(scene(), pixels);
    EXPECT_TRUE(near(image.pixel(2, 2), kBlack));
    EXPECT_TRUE(near(image.pixel(54, 36), kBlue));
    EXPECT_EQ(picture::cameraView(findByPath(scene(), "screen")), picture::cameraView(scene()));
}

TEST_F(PictureTest, ModelsDrawTheirVisibleFacesAtTheirSizeUnderAnyTurn)
{
    // A 2-point die scaled 45 (a 90-point side), as the jigsaw shows it, drawn at one pixel per
    // point: under each turn its faces' pictures cover a box between the side and √3 sides, and
    // the faces that look away are not drawn. The turn of (280, 45, 55) lies on its parent, as
    // the jigsaw's die base carries it; its plane alone would be drawn nearly edge-on.
    writeFile("models/dice.json", R"({"size": [2, 2, 2], "faces": ["one", "two", "six", "five", "three", "four"]})");
    struct Case
    {
        Vec3 parentTurn, ownTurn;
        int faces; // how many faces look at the viewer
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 1},
        {{0, 180, 0}, {0, 0, 0}, 1},
        {{280, 45, 55}, {0, 0, 0}, 3},
        {{280, 45, 55}, {90, 0, 270}, 3}, // the die's own plane lies edge-on under this turn
    };
    const char* const names[] = {"one", "two", "six", "five", "three", "four"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.parentTurn.x << "," << c.parentTurn.y << "," << c.parentTurn.z);
        scene()->removeAllChildren();
        Node* base = Node::create();
        base->setPosition(160, 120);
        base->setRotation3D(c.parentTurn);
        scene()->addChild(base);
        Model3D* die = Model3D::create("dice.c3b");
        ASSERT_TRUE(die->isLoaded());
        die->setScale(45);
        die->setRotation3D(c.ownTurn);
        base->addChild(die);
        const picture::Image image = picture::draw(scene(), {320, 240}, {0, 0, 320, 240});
        ASSERT_TRUE(image.error().empty()) << image.error();
        int left = 320, right = -1, top = 240, bottom = -1;
        int shownFaces = 0;
        for (const char* name : names)
        {
            const Color4B fill = picture::standInColour(name);
            int hits = 0;
            for (int row = 0; row < 240; ++row)
                for (int col = 0; col < 320; ++col)
                {
                    const Color4B p = image.pixel(col, row);
                    if (p.r != fill.r || p.g != fill.g || p.b != fill.b)
                        continue;
                    ++hits;
                    left = std::min(left, col);
                    right = std::max(right, col);
                    top = std::min(top, row);
                    bottom = std::max(bottom, row);
                }
            shownFaces += hits > 200 ? 1 : 0;
        }
        EXPECT_EQ(shownFaces, c.faces);
        const int width = right - left + 1, height = bottom - top + 1;
        EXPECT_GE(width, 85);
        EXPECT_LE(width, 160);
        EXPECT_GE(height, 85);
        EXPECT_LE(height, 160);
        // Centred on the die's place.
        EXPECT_NEAR((left + right) / 2.0, 160, 3);
        EXPECT_NEAR((top + bottom) / 2.0, 120, 3);
    }
    // The face the viewer sees most of is the front one of the model's report.
    scene()->removeAllChildren();
    Model3D* die = Model3D::create("dice.c3b");
    die->setRotation3D({0, 180, 0});
    scene()->addChild(die);
    DrawList list;
    collectDrawList(scene(), Transform::identity(), list);
    RecordingSurface surface;
    paintDrawList(list, surface);
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"frame " + die->faceFrame(die->frontFace())}));
}

TEST_F(PictureTest, RingsShowTheirFilledSector)
{
    FrameAtlas::instance().addFrame("ring", {40, 40});
    ui::RingProgress* ring = ui::RingProgress::create("ring", 25);
    ring->setPosition(20, 20); // 0..40 × 0..40, the quarter from twelve to three o'clock filled
    scene()->addChild(ring);
    const picture::Image image = picture::draw(scene(), kPixels, kView);
    ASSERT_EQ(image.error(), "");
    EXPECT_TRUE(near(at(image, 34.5f, 24.5f), picture::standInColour("ring")));
    EXPECT_TRUE(near(at(image, 6.5f, 24.5f), kBlack));  // before twelve o'clock
    EXPECT_TRUE(near(at(image, 34.5f, 14.5f), kBlack)); // past three o'clock
}

TEST_F(PictureTest, LabelEffectsDrawUnderTheText)
{
    struct Case
    {
        Label::Effect::Kind kind;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {Label::Effect::Kind::None, {"text Hi"}},
        {Label::Effect::Kind::Outline, {"stroke Hi", "text Hi"}},
        {Label::Effect::Kind::Shadow, {"text Hi", "text Hi"}},
        {Label::Effect::Kind::Glow, {"stroke Hi", "stroke Hi", "text Hi"}},
    };
    Label* label = Label::createWithTtf("Hi", "", 20);
    label->setAnchor({0, 0});
    label->setPosition(10, 10);
    scene()->addChild(label);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Label::effectName(c.kind));
        label->setEffect({c.kind, {255, 0, 0, 255}, 2});
        DrawList list;
        collectDrawList(scene(), Transform::identity(), list);
        RecordingSurface surface;
        paintDrawList(list, surface);
        EXPECT_EQ(surface.calls, c.calls);
    }
    // The outline shows in its colour around the white glyphs.
    label->setEffect({Label::Effect::Kind::Outline, {255, 0, 0, 255}, 2});
    const picture::Image image = picture::draw(scene(), kPixels, kView);
    int red = 0, white = 0;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 48; ++y)
        {
            const Color4B p = image.pixel(x, y);
            red += p.r > 200 && p.g < 60;
            white += p.r > 200 && p.g > 200 && p.b > 200;
        }
    EXPECT_GT(red, 10);
    EXPECT_GT(white, 5);
}

TEST_F(PictureTest, GlyphsTheFontLacksAndBrokenTextStillDraw)
{
    // DejaVu Sans has no CJK: the ideographs draw as the font's missing-glyph box. Bytes that are
    // not UTF-8 (cairo refuses them and would fail the whole picture) draw as replacement marks.
    struct Case
    {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"CJK", "\xE4\xB8\x80\xE4\xB8\x80"}, {"broken UTF-8", "a\xFF\xFE\xC3"}, {"control", "a\r\x01b"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        scene()->removeAllChildren();
        Label* label = Label::createWithTtf(c.text, "", 20);
        label->setAnchor({0, 0});
        label->setPosition(4, 10);
        scene()->addChild(label);
        addLayer(scene(), kBlue, {50, 0, 14, 14}, 1, "after");
        const picture::Image image = picture::draw(scene(), kPixels, kView);
        ASSERT_EQ(image.error(), "");
        int ink = 0;
        const Size box = label->contentSize();
        for (int x = 4; x < 4 + int(box.width); ++x)
            for (int y = 10; y < 10 + int(box.height); ++y)
                ink += at(image, float(x) + 0.5f, float(y) + 0.5f) != kBlack;
        EXPECT_GT(ink, 10);
        EXPECT_TRUE(near(at(image, 57.5f, 7.5f), kBlue)); // what comes after still draws
    }
}

} // namespace
