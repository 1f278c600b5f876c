// Sprites on frames and pictures, flips and masks, shader programs, colour layers.

#include "engine/scene/ColorLayer.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/ShaderProgram.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "tests/engine/scene/RenderTestSupport.h"

using namespace eng;
using render_test::RenderTest;

namespace
{

using SpriteTest = RenderTest;

// Builds a mask from bytes given row by row, the top row first: mask(2, 2, {255, 0, 136, 0}) puts
// 136 at the bottom left. The helper does not compare the byte count with w * h, so the caller has
// to pass numbers that agree.
std::shared_ptr<AlphaMask> mask(int w, int h, std::vector<uint8_t> alpha)
{
    auto m = std::make_shared<AlphaMask>();
    m->width = w;
    m->height = h;
    m->alpha = std::move(alpha);
    return m;
}

} // namespace

TEST_F(SpriteTest, FrameSetsTheContentSizeAndShowsInTheTree)
{
    // The trailing size gives a frame a content size apart from its rectangle: ghos_hand is 40x40
    // in the sheet but reports 44x44 below, while ghos_fair, which has none, reports its own
    // 85x60.
    FrameAtlas::instance().addSheetText("twostoryOnto_dif_battery.plist",
                                        "frame device/buttons/ghos_fair.png 0 0 85 60\n"
                                        "frame device/buttons/ghos_hand.png 0 60 40 40 size 44 44\n");
    Sprite* sprite = Sprite::createWithFrameName("device/buttons/ghos_fair.png");
    scene()->addChild(sprite, 0, "skin");
    EXPECT_EQ(sprite->contentSize(), Size(85, 60));
    EXPECT_EQ(sprite->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(sprite->isFrameMissing());

    sprite->setFrame("device/buttons/ghos_hand.png");
    EXPECT_EQ(sprite->frameName(), "device/buttons/ghos_hand.png");
    EXPECT_EQ(sprite->contentSize(), Size(44, 44));
    sprite->setFlipX(true);
    const std::string tree = dumpTree(scene());
    EXPECT_NE(tree.find("Sprite \"skin\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("frame=\"device/buttons/ghos_hand.png\" flipX"), std::string::npos) << tree;

    // Set twice on purpose: the count below then shows that an absent frame is logged once, not at
    // each set. The sprite also drops the 44x44 of its last frame for the default size.
    sprite->setFrame("device/buttons/ghos_gone_once.png");
    sprite->setFrame("device/buttons/ghos_gone_once.png");
    EXPECT_TRUE(sprite->isFrameMissing());
    EXPECT_EQ(sprite->contentSize(), FrameAtlas::kDefaultSize);
    EXPECT_EQ(logCount("ghos_gone_once.png"), 1);
    EXPECT_NE(dumpTree(scene()).find("missing"), std::string::npos);

    // The path itself becomes the frame name. The test adds no frame under it, so the size is the
    // default one, whereas a sprite created with nothing has no size at all.
    Sprite* fromFile = Sprite::createWithFile("chopstick/wrap_stir_once.png");
    EXPECT_EQ(fromFile->frameName(), "chopstick/wrap_stir_once.png");
    EXPECT_EQ(fromFile->contentSize(), FrameAtlas::kDefaultSize);
    EXPECT_EQ(Sprite::create()->contentSize(), Size(0, 0));
}

TEST_F(SpriteTest, AlphaFollowsTheMaskAndTheFlips)
{
    // Two columns (opaque, clear) over two rows (top opaque, bottom half) on a 20x10 frame.
    FrameAtlas::instance().addFrame("egg.png", {20, 10}, mask(2, 2, {255, 0, 136, 0}));
    // A frame added without a mask, for the opaque case at the end of the test.
    FrameAtlas::instance().addFrame("plain.png", {20, 10});
    Sprite* egg = Sprite::createWithFrameName("egg.png");

    struct Case
    {
        bool flipX, flipY;
        uint8_t topLeft, topRight, bottomLeft;
    };
    // Y grows upwards, so (5,8) lies in the left column and the top row and reads 255 unflipped.
    // With flipX it reads the cell mirrored to x 15, the clear column, giving 0; with flipY it
    // reads the bottom row, giving 136.
    const Case cases[] = {
        {false, false, 255, 0, 136},
        {true, false, 0, 255, 0},
        {false, true, 136, 0, 255},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.flipX << c.flipY);
        egg->setFlipX(c.flipX);
        egg->setFlipY(c.flipY);
        EXPECT_EQ(egg->alphaAt({5, 8}), c.topLeft);
        EXPECT_EQ(egg->alphaAt({15, 8}), c.topRight);
        EXPECT_EQ(egg->alphaAt({5, 2}), c.bottomLeft);
        // x 21 is past the 20 wide frame, so it reads 0 under each of the flips instead of the
        // nearest mask cell.
        EXPECT_EQ(egg->alphaAt({21, 5}), 0);
    }
    Sprite* plain = Sprite::createWithFrameName("plain.png");
    // Without a mask a point inside the frame counts as opaque, but the bounds still hold: x -1
    // reads 0.
    EXPECT_EQ(plain->alphaAt({10, 5}), 255);
    EXPECT_EQ(plain->alphaAt({-1, 5}), 0);
}

TEST_F(SpriteTest, ShaderProgramsAreOpaqueWithAGreyFlag)
{
    writeFile("song/twostoryOnto_son_about.fsh", "grey fragment");
    ShaderProgram* grey =
        ShaderProgram::createFromFiles(ShaderProgram::kBuiltinVertex, "song/twostoryOnto_son_about.fsh");
    // The flag is set by the caller. The sprite further down turns grey just by being given this
    // program, and its tree line shows the flag after the shader path.
    grey->setGrey(true);
    EXPECT_TRUE(grey->isBuilt());
    EXPECT_EQ(grey->fragmentSource(), "grey fragment");
    grey->rebuild();
    // Creating the program counted as the first build, so one rebuild makes two.
    EXPECT_EQ(grey->buildCount(), 2);
    grey->setUniform("u_mix", 0.5f);
    EXPECT_FLOAT_EQ(grey->uniform("u_mix"), 0.5f);
    EXPECT_FLOAT_EQ(grey->uniform("u_other"), 0.0f);

    Sprite* icon = Sprite::createWithFrameName("icon.png");
    scene()->addChild(icon, 0, "icon");
    EXPECT_FALSE(icon->isGrey());
    icon->setShader(grey);
    EXPECT_TRUE(icon->isGrey());
    EXPECT_NE(dumpTree(scene()).find("shader=\"song/twostoryOnto_son_about.fsh\" grey"), std::string::npos);

    // A program whose files cannot be read is still returned as an object, in the unbuilt state.
    // The second creation from the same paths must not log either file again.
    ShaderProgram* lost = ShaderProgram::createFromFiles("song/lost_once.vsh", "song/lost_once.fsh");
    ShaderProgram::createFromFiles("song/lost_once.vsh", "song/lost_once.fsh");
    EXPECT_FALSE(lost->isBuilt());
    EXPECT_EQ(logCount("lost_once.vsh"), 1);
    EXPECT_EQ(logCount("lost_once.fsh"), 1);
}

TEST_F(SpriteTest, ColorLayerFillsTheVisibleSizeUnlessSized)
{
    ColorLayer* dim = ColorLayer::create({0, 0, 0, 170});
    EXPECT_EQ(dim->contentSize(), Stage::instance().visibleSize());
    EXPECT_EQ(dim->opacity(), 170);
    EXPECT_EQ(dim->fillColor(), (Color4B{0, 0, 0, 170}));
    // Opacity and the alpha of the fill colour are one value: 170 came in through the colour, and
    // 0 set here shows up in fillColor() and as the last number of the colour in the tree line.
    dim->setOpacity(0);
    EXPECT_EQ(dim->fillColor().a, 0);
    dim->setContentSize({300, 200});
    EXPECT_EQ(dim->contentSize(), Size(300, 200));
    EXPECT_EQ(ColorLayer::create({1, 2, 3, 4}, 10, 20)->contentSize(), Size(10, 20));
    scene()->addChild(dim, 0, "dim");
    EXPECT_NE(dumpTree(scene()).find("ColorLayer \"dim\" (0.0,0.0) color=(0,0,0,0) size=300x200"), std::string::npos);
}

TEST_F(SpriteTest, NearestFilterIsAFlagOfTheTextureThatItsSpritesShare)
{
    FrameAtlas& atlas = FrameAtlas::instance();
    // Both tiles are cut from run/back.png, so they share its filter flag. The loose sprite's
    // frame is not in this sheet and must stay unaffected.
    atlas.addSheetText("run/back.plist", "texture run/back.png\nframe tile1 0 0 64 64\nframe tile2 64 0 64 64\n");
    Sprite* first = Sprite::createWithFrameName("tile1");
    Sprite* second = Sprite::createWithFrameName("tile2");
    Sprite* loose = Sprite::createWithFrameName("elsewhere.png");
    EXPECT_FALSE(first->isNearestFilter());
    first->setNearestFilter(true);
    EXPECT_TRUE(atlas.isNearestFilter("run/back.png"));
    EXPECT_TRUE(second->isNearestFilter()) << "one texture, one filter";
    EXPECT_FALSE(loose->isNearestFilter());
    EXPECT_NE(second->describe().find(" nearest"), std::string::npos);
    second->setNearestFilter(false);
    EXPECT_FALSE(first->isNearestFilter());
    // Switched on again because the line above left it off; otherwise the last check would pass
    // even if clear() kept the flag.
    atlas.setNearestFilter("run/back.png", true);
    atlas.clear();
    EXPECT_FALSE(atlas.isNearestFilter("run/back.png"));
}
