/*
 * Builds message boxes from string ids and checks their texts, title, skin and closing. The
 * fixture packs a small string table with two languages and sets theme 3 before a box is made,
 * since a box takes its texts and look when it is created. Closing is followed frame by frame,
 * from the tap to the removal from the scene.
 */
#include "src/core/LayerMessageBox.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/core/GameConfig.h"
#include "tests/core/LangTestSupport.h"

using lang_test::LangTest;

namespace
{

class MessageBox : public LangTest
{
protected:
    void SetUp() override
    {
        LangTest::SetUp();
        useTempRoot();
        // Row 47 has no second column, so in language 1 its message still shows the first
        // language's text.
        packFile("hit.csv", "@rows 750\n3\tOK\tD'accord\n8\tNo Coins\tPas de pièces\n"
                            "47\tPlease check your network and try again.\n");
        LangText::readLanguageTable();
        GameConfig::ui_theme = 3;
    }
    LayerMessageBox* open(int lines, bool skin)
    {
        // Ids 8, 47 and 3 are the title, the message and the button text.
        LayerMessageBox* box = LayerMessageBox::create("manipulator/obje_http.csb", 8, 47, 3, lines, skin);
        scene()->addChild(box);
        return box;
    }
};

} // namespace

TEST_F(MessageBox, ShowsItsTextsWrappedOnlyFromTwoLines)
{
    LayerMessageBox* box = open(1, false);
    EXPECT_EQ(box->messageLabel()->text(), "Please check your network and try again.");
    EXPECT_EQ(box->buttonLabel()->text(), "OK");
    EXPECT_EQ(box->titleLabel()->text(), "No Coins");
    // Language 0 shows the drawn title.
    EXPECT_TRUE(box->titleImage()->isVisible());
    EXPECT_FALSE(box->titleLabel()->isVisible());
    EXPECT_EQ(box->timeline()->endFrame(), 35);
    EXPECT_EQ(eng::Audio::instance().playCount("rainfall/twostoryOnto_pla_unknown.ogg"), 1u);
    // Not skinned: the OK button keeps its layout look.
    EXPECT_EQ(box->okButton()->normalFrame(), "");

    // Switched before the second box is created; the first one stays in the scene beside it.
    LangText::setLanguageIndex(1);
    LayerMessageBox* wrapped = open(2, true);
    // The line breaks after a space, which stays at the end of the first line.
    EXPECT_EQ(wrapped->messageLabel()->text(), "Please check your network \nand try again.");
    EXPECT_EQ(wrapped->titleLabel()->text(), "Pas de pièces");
    EXPECT_EQ(wrapped->buttonLabel()->text(), "D'accord");
    EXPECT_FALSE(wrapped->titleImage()->isVisible());
    EXPECT_TRUE(wrapped->titleLabel()->isVisible());
    // Skinned in theme 3.
    EXPECT_EQ(wrapped->okButton()->normalFrame(), "device/buttons/ghos_equivalence.png");
    EXPECT_EQ(wrapped->messageLabel()->textColor(), (eng::Color3B{56, 85, 119}));
}

TEST_F(MessageBox, EitherButtonClosesOnceAfterAThirdOfASecond)
{
    for (bool ok : {true, false})
    {
        SCOPED_TRACE(ok ? "ok" : "close");
        eng::Audio::instance().reset();
        LayerMessageBox* box = open(1, true);
        // The box gets a name here so that the scene can be searched for it after its removal,
        // when the pointer may no longer be used.
        box->setName("box");
        stepFrames(1);
        eng::ui::Button* button = ok ? box->okButton() : box->closeButton();
        // Gives the button an area that the tap can hit.
        button->setContentSize({100, 60});
        tapNode(button);
        EXPECT_TRUE(box->isClosing());
        EXPECT_EQ(box->timeline()->startFrame(), 80);
        tapNode(button);
        EXPECT_EQ(eng::Audio::instance().playCount("rainfall/twostoryOnto_thi_tall.ogg"), 1u);
        // Frame 17 after the taps still finds the box, and two frames later it is gone.
        stepFrames(17);
        EXPECT_NE(scene()->childByName("box"), nullptr);
        stepFrames(2);
        EXPECT_EQ(scene()->childByName("box"), nullptr);
    }
}
