/*
 * Checks how the theme's skin is put on buttons, pictures and text, and which layout file a theme
 * gets. The updaters go by the global GameConfig::ui_theme, so the fixture sets it to 3 before
 * each test and puts it back afterwards. Widgets start with layout frames or a colour that no skin
 * uses, so a changed value shows that the skin was applied and an unchanged one that it was left
 * out. Child pictures are found by name, with the names read from the string table.
 */
#include "src/core/UiTheme.h"

#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/core/GameConfig.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

using testing_support::GameTest;

namespace
{

const std::string kFolder = "device/buttons/";

class UiThemeSkins : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        GameConfig::ui_theme = 3;
    }
    void TearDown() override
    {
        // Some tests switch to other themes, even to 1000, so the value is put back for whatever
        // runs next.
        GameConfig::ui_theme = 3;
        GameTest::TearDown();
    }
    // Builds a button with three different layout frames, so each state can be checked by itself.
    // With withSkinPicture it also gets the child picture of entry 1066, which updateButton85Theme
    // skins in place of the button's own frames.
    eng::ui::Button* button(bool withSkinPicture)
    {
        eng::ui::Button* b = eng::ui::Button::create("layout_normal.png", "layout_pressed.png", "layout_off.png");
        if (withSkinPicture)
            addImage(b, 1066);
        scene()->addChild(b);
        return b;
    }
    eng::ui::Image* addImage(eng::Node* parent, int entry)
    {
        eng::ui::Image* image = eng::ui::Image::create("layout_picture.png");
        // The name is what ties the picture to its skin: the updaters look for a child named by
        // the same table entry.
        image->setName(getTableString(entry));
        parent->addChild(image);
        return image;
    }
};

} // namespace

TEST_F(UiThemeSkins, ButtonsTakeTheSkinPictureOrTheirOwnTextures)
{
    eng::ui::Button* plain = button(false);
    UiTheme::updateButton85Theme(plain);
    EXPECT_EQ(plain->normalFrame(), kFolder + "ghos_equivalence.png");
    EXPECT_EQ(plain->pressedFrame(), kFolder + "ghos_equivalence.png");
    EXPECT_EQ(plain->disabledFrame(), kFolder + "ghos_fair.png");

    eng::ui::Button* pictured = button(true);
    eng::ui::Image* detail = addImage(pictured, 2696);
    UiTheme::updateButton85Theme(pictured);
    EXPECT_EQ(eng::ui::findAs<eng::ui::Image>(pictured, getTableString(1066))->frameName(),
              kFolder + "ghos_equivalence.png");
    // With the picture child there, the button's own frame must stay as the layout set it.
    EXPECT_EQ(pictured->normalFrame(), "layout_normal.png");
    EXPECT_EQ(detail->frameName(), kFolder + "ghos_hand.png");

    eng::ui::Button* b69 = button(false);
    eng::ui::Image* off = addImage(b69, 1232);
    UiTheme::updateButton69Theme(b69);
    EXPECT_EQ(b69->normalFrame(), kFolder + "ghos_marry.png");
    EXPECT_EQ(b69->disabledFrame(), kFolder + "ghos_process.png");
    EXPECT_EQ(off->frameName(), kFolder + "ghos_process.png");

    eng::ui::Button* b41 = button(false);
    UiTheme::updateButton41Theme(b41);
    EXPECT_EQ(b41->disabledFrame(), kFolder + "ghos_secondhand.png");
    eng::ui::Button* alt = button(true);
    UiTheme::updateButtonAltTheme(alt);
    // This skin goes to the button's own frame even though the picture child is present.
    EXPECT_EQ(alt->normalFrame(), kFolder + "ghos_riddle.png");

    // Missing widgets are skipped.
    UiTheme::updateButton85Theme(nullptr);
    UiTheme::updatePanelImageTheme(nullptr);
    UiTheme::updateBoardTextTheme(nullptr);
}

TEST_F(UiThemeSkins, CloseButtonWithoutPictureGrowsItsTouchAreaNotItsLook)
{
    // Both frames are registered at 40 by 40, so the sizes below can be worked out: 40 * 1.3 = 52,
    // with the middle at 26.
    eng::FrameAtlas::instance().addFrame(kFolder + "ghos_disturb.png", {40, 40});
    eng::FrameAtlas::instance().addFrame("layout_close.png", {40, 40});
    eng::ui::Button* close = eng::ui::Button::create("layout_close.png");
    scene()->addChild(close);
    close->setZoomScale(0.1f);
    UiTheme::updateButtonCloseTheme(close);

    EXPECT_EQ(close->normalFrame(), kFolder + "ghos_disturb.png");
    EXPECT_EQ(close->disabledFrame(), kFolder + "ghos_disturb.png");
    EXPECT_FLOAT_EQ(close->contentSize().width, 52);
    // The renderer is laid out with the next frame, so one has to pass before its size is read.
    stepFrames(1);
    EXPECT_FLOAT_EQ(close->normalRenderer()->contentSize().width, 52);
    EXPECT_EQ(close->normalRenderer()->position(), (eng::Vec2{26, 26}));

    // Held down, the pictures zoom by the press zoom.
    const eng::Rect box = close->worldBoundingBox();
    eng::Stage::instance().touches().inject(eng::TouchDispatch::Phase::Began, 1, {box.midX(), box.midY()});
    stepFrames(1);
    ASSERT_TRUE(close->isHeldDown());
    // The zoom scale of 0.1 adds a tenth while the button is held: 40 * 1.3 * 1.1 = 57.2. After
    // the release it is 52 again.
    EXPECT_FLOAT_EQ(close->normalRenderer()->contentSize().width, 40 * 1.3f * 1.1f);
    eng::Stage::instance().touches().inject(eng::TouchDispatch::Phase::Ended, 1, {box.midX(), box.midY()});
    stepFrames(1);
    EXPECT_FLOAT_EQ(close->normalRenderer()->contentSize().width, 52);

    // A factor of 0 and a null button are both ignored; had the 0 been applied, the width would no
    // longer be 52.
    UiTheme::applyButtonVisualAndHitScale(close, 0);
    UiTheme::applyButtonVisualAndHitScale(nullptr, 1.3f);
    EXPECT_FLOAT_EQ(close->contentSize().width, 52);
}

TEST_F(UiThemeSkins, PicturesAndTextColours)
{
    eng::ui::Image* panel = eng::ui::Image::create("layout_panel.png");
    UiTheme::updatePanelImageTheme(panel);
    EXPECT_EQ(panel->frameName(), kFolder + "ghos_australia.png");
    UiTheme::updateTitleImageTheme(panel);
    EXPECT_EQ(panel->frameName(), kFolder + "ghos_local.png");
    UiTheme::updateBottomImageTheme(panel);
    EXPECT_EQ(panel->frameName(), kFolder + "ghos_containment.png");

    // Columns: skin, colour.
    const struct
    {
        void (*skin)(eng::Node*);
        eng::Color3B color;
    } cases[] = {
        {UiTheme::updateWhiteTextTheme, {255, 255, 255}},
        {UiTheme::updateTitleTextTheme, {255, 255, 255}},
        {UiTheme::updateCountTextTheme, {181, 93, 8}},
        {UiTheme::updateBoardTextTheme, {56, 85, 119}},
    };
    for (const auto& c : cases)
    {
        eng::ui::Text* text = eng::ui::Text::create("7", "", 20);
        // This colour matches none of the expected ones, so a skin that does nothing can't pass.
        text->setTextColor({1, 2, 3});
        c.skin(text);
        EXPECT_EQ(text->textColor(), c.color);
    }

    // Theme 0 keeps the layout's look.
    GameConfig::ui_theme = 0;
    eng::ui::Text* text = eng::ui::Text::create("7", "", 20);
    text->setTextColor({1, 2, 3});
    UiTheme::updateBoardTextTheme(text);
    UiTheme::updateCountTextTheme(text);
    EXPECT_EQ(text->textColor(), (eng::Color3B{1, 2, 3}));
    eng::ui::Button* plain = button(false);
    UiTheme::updateButton85Theme(plain);
    EXPECT_EQ(plain->normalFrame(), "layout_normal.png");
}

TEST_F(UiThemeSkins, LayoutForThemeTakesTheThemesOwnFileOrTheDefault)
{
    // Theme 4 has no file of its own (null) and theme 5 an empty one: both take the default.
    constexpr UiTheme::ByTheme kFiles = {"plain.csb", "one.csb", "two.csb", "three.csb", nullptr, "", "six.csb"};
    const struct
    {
        int theme;
        const char* file;
    } cases[] = {{0, "plain.csb"}, {1, "one.csb"},   {3, "three.csb"},  {4, "plain.csb"},   {5, "plain.csb"},
                 {6, "six.csb"},   {7, "plain.csb"}, {-1, "plain.csb"}, {1000, "plain.csb"}};
    for (const auto& c : cases)
    {
        EXPECT_STREQ(UiTheme::layoutForTheme(kFiles, c.theme), c.file) << "theme " << c.theme;
        GameConfig::ui_theme = c.theme;
        // Without a theme argument the current ui_theme decides, and the result must be the same
        // as for the explicit number.
        EXPECT_STREQ(UiTheme::layoutForTheme(kFiles), c.file) << "ui theme " << c.theme;
    }
}
