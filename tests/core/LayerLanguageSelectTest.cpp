/*
 * Opens the language picker on a layout and a string table made up for the test, picks languages
 * by tapping and checks the marker, the texts, the stored choice and the news sent out. The
 * fixture writes both files into a temporary resource root before any popup is built, because the
 * table is read once in SetUp and layouts are cached by the loader. A tap on a language button
 * stores the language, moves the marker and posts "lang_changed", from which other screens
 * refresh. The last two tests cover closing with its timeline and the choice of layout by theme.
 */
#include "src/core/LayerLanguageSelect.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/core/GameConfig.h"
#include "src/core/StringTable.h"
#include "tests/core/LangTestSupport.h"

#include <filesystem>
#include <map>

using lang_test::LangTest;

namespace
{

// The theme-3 layout of the picker: 30 language buttons in six columns, a marker, the title
// and the confirm and close buttons, named as the popup finds them.
std::string pickerLayout()
{
    // Builds the JSON of one button; children is pasted between the brackets as it is, so it may
    // be empty or a comma-separated list of nodes.
    const auto button = [](const std::string& name, int x, int y, const std::string& children)
    {
        return "{\"type\":\"button\",\"name\":\"" + name + "\",\"size\":[100,60],\"position\":[" + std::to_string(x) +
               "," + std::to_string(y) + "],\"children\":[" + children + "]}";
    };
    // The marker image comes first and without a comma, so each button added in the loop can bring
    // its own comma in front.
    std::string items = "{\"type\":\"image\",\"name\":\"" + getTableString(2716) + "\"}";
    for (int k = 1; k <= 30; ++k)
        items +=
            "," + button(getTableString(235) + std::to_string(k), 80 + (k - 1) % 6 * 140, 470 - (k - 1) / 6 * 100, "");
    // Confirm button and title both hold a child called "Text", which carries the label the popup
    // fills in.
    const std::string text = "{\"type\":\"text\",\"name\":\"Text\",\"fontSize\":20}";
    // The node names come from the string table by the same ids the popup searches with, so a
    // changed entry changes both sides together. The buttons in the scroll panel stand 140 apart
    // across and 100 down: button 1 at (80,470), button 12 at (780,370), button 30 at (780,70). At
    // 100 by 60 they do not overlap, and a tap in the middle of one hits just that one.
    return "{\"children\":[{\"name\":\"" + getTableString(41) + "\",\"children\":[" + "{\"name\":\"" +
           getTableString(7) + "\",\"children\":[" + button(getTableString(2714), 640, 20, text) + ",{\"name\":\"" +
           getTableString(90) + "\",\"children\":[" + text + "]}]}," + button(getTableString(50), 1100, 680, "") +
           ",{\"type\":\"scrollpanel\",\"name\":\"" + getTableString(426) +
           "\",\"position\":[150,100],\"size\":[900,540],\"innerSize\":[900,540],\"children\":[" + items + "]}]}]}";
}

class LanguagePicker : public LangTest
{
protected:
    void SetUp() override
    {
        LangTest::SetUp();
        useTempRoot();
        // Ids 30 and 31 in every language, so a pick shows in the popup's own texts.
        std::string source = "@rows 750\n";
        // Each text names its own id and language, for example "30-21" for id 30 in language 21,
        // so a wrong row or column shows up in the comparison.
        for (int id : {30, 31})
        {
            source += std::to_string(id);
            for (int language = 0; language < LangText::kLanguages; ++language)
                source += "\t" + std::to_string(id) + "-" + std::to_string(language);
            source += "\n";
        }
        // The table has to be packed before readLanguageTable() runs, since that call reads it.
        packFile("hit.csv", source);
        LangText::readLanguageTable();
        writeLayout("spirit/moth_rocket.json", pickerLayout());
        // A layout of the same name kept from an earlier test would hide the file just written.
        // TearDown clears the cache too, so that this layout does not reach later tests.
        eng::ui::LayoutLoader::clearCache();
        // Theme 3 selects "spirit/moth_rocket.csb", for which the .json of the same name was
        // written above.
        GameConfig::ui_theme = 3;
    }
    void TearDown() override
    {
        eng::ui::LayoutLoader::clearCache();
        LangTest::TearDown();
    }
    void writeLayout(const std::string& name, const std::string& json)
    {
        // Goes to the first resource root, so useTempRoot() must have run before.
        const std::filesystem::path path = std::filesystem::path(resourcesDir()) / "layouts" / name;
        std::filesystem::create_directories(path.parent_path());
        storage_test::writeFile(path.string(), json);
    }
    std::string resourcesDir() const { return eng::Resources::shared().roots().front(); }

    LayerLanguageSelect* open()
    {
        LayerLanguageSelect* popup = LayerLanguageSelect::create();
        scene()->addChild(popup, 0, LayerLanguageSelect::kName);
        stepFrames(1);
        return popup;
    }
    void countPosts(std::string_view name)
    {
        // Elements of a std::map stay where they are when others are added, so the observer can
        // keep this pointer and also use it as its own identity.
        int* counter = &counts_[std::string(name)];
        eng::Notifications::instance().addObserver(counter, name, [counter] { ++*counter; });
    }
    // A name that was never counted gives 0, because operator[] creates the missing entry.
    int count(const std::string& name) { return counts_[name]; }

private:
    std::map<std::string, int> counts_;
};

} // namespace

TEST_F(LanguagePicker, OpensWithTheMarkerOnTheChosenLanguage)
{
    // Columns: stored language, its button (1-based).
    const struct
    {
        // Buttons are not in the order of the language indexes: language 1 sits on button 3 and
        // language 11 on button 25.
        int language, button;
    } cases[] = {{0, 1}, {11, 25}, {1, 3}, {29, 30}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        // Set before the popup is built, which places its marker and texts by the current
        // language.
        LangText::setLanguageIndex(c.language);
        LayerLanguageSelect* popup = open();
        ASSERT_NE(popup->languageButton(c.button), nullptr);
        EXPECT_EQ(popup->marker()->position(), popup->languageButton(c.button)->position());
        // Tags run one ahead of the button numbers: button 1 has tag 2, button 30 has tag 31.
        EXPECT_EQ(popup->languageButton(c.button)->tag(), c.button + 1);
        EXPECT_EQ(popup->titleLabel()->text(), "30-" + std::to_string(c.language));
        EXPECT_EQ(popup->confirmLabel()->text(), "31-" + std::to_string(c.language));
        // Taken out at once, without the closing animation, so that the next round finds no other
        // popup under the same name.
        popup->removeFromParent();
    }
    EXPECT_FALSE(logContains("placeholder"));
    EXPECT_GE(eng::Audio::instance().playCount("rainfall/twostoryOnto_pla_unknown.ogg"), 1u);
}

TEST_F(LanguagePicker, APickIsStoredAtOnceAndAnnounced)
{
    // Starts away from language 0, so that the first pick below is a real change.
    LangText::setLanguageIndex(5);
    LayerLanguageSelect* popup = open();
    countPosts("lang_changed");

    // A settings screen behind the picker refreshes its texts on "lang_changed" and passes
    // "update_language" on to the screens behind it, whose open labels refresh in turn.
    eng::Node* settings = eng::Node::create();
    scene()->addChild(settings);
    eng::ui::Text* mapLabel = eng::ui::Text::create("", "", 20);
    scene()->addChild(mapLabel);
    LangText::setLangStringById(mapLabel, 31);
    eng::Notifications::instance().addObserver(settings, "lang_changed",
                                               [] { eng::Notifications::instance().post("update_language"); });
    eng::Notifications::instance().addObserver(mapLabel, "update_language",
                                               [mapLabel] { LangText::setLangStringById(mapLabel, 31); });

    tapNode(popup->languageButton(1));
    // Read before any confirmation: the tap alone writes the choice. Button 1 stands for language
    // 0, and button 12 further down for language 21.
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("hit_index"), 0);
    EXPECT_EQ(popup->marker()->position(), popup->languageButton(1)->position());
    EXPECT_EQ(popup->titleLabel()->text(), "30-0");
    EXPECT_EQ(mapLabel->text(), "31-0");

    tapNode(popup->languageButton(12));
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("hit_index"), 21);
    EXPECT_EQ(popup->marker()->position(), popup->languageButton(12)->position());
    EXPECT_EQ(popup->titleLabel()->text(), "30-21");
    EXPECT_EQ(mapLabel->text(), "31-21");
    EXPECT_EQ(count("lang_changed"), 2);
    EXPECT_EQ(eng::Audio::instance().playCount("rainfall/twostoryOnto_htt_zoo.ogg"), 2u);

    // Every picker position maps back to a language that opens with its marker there.
    for (int k = 1; k <= LayerLanguageSelect::kLanguageButtons; ++k)
        EXPECT_EQ(LangText::slotOfLanguage(LangText::languageAtSlot(k - 1)), k - 1);
}

TEST_F(LanguagePicker, PressLooksAndClosing)
{
    // The close and the confirm button both close the popup.
    for (const int tag : {LayerLanguageSelect::kTagClose, LayerLanguageSelect::kTagConfirm})
    {
        SCOPED_TRACE(tag);
        // Clears the play counts, so that the expected single plays below hold for each of the two
        // rounds.
        eng::Audio::instance().reset();
        LayerLanguageSelect* popup = open();
        eng::ui::Button* target = tag == LayerLanguageSelect::kTagClose
                                      ? dynamic_cast<eng::ui::Button*>(popup->seekByName(getTableString(50)))
                                      : dynamic_cast<eng::ui::Button*>(popup->seekByName(getTableString(2714)));
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->tag(), tag);

        const eng::Rect box = target->worldBoundingBox();
        eng::TouchDispatch& touches = eng::Stage::instance().touches();
        // Press and release are sent separately with a frame in between, because the smaller,
        // darker look exists only while the finger is down.
        touches.inject(eng::TouchDispatch::Phase::Began, 1, {box.midX(), box.midY()});
        stepFrames(1);
        EXPECT_FLOAT_EQ(target->scale(), 0.95f);
        EXPECT_EQ(target->color(), (eng::Color3B{180, 180, 180}));
        touches.inject(eng::TouchDispatch::Phase::Ended, 1, {box.midX(), box.midY()});
        stepFrames(1);
        EXPECT_FLOAT_EQ(target->scale(), 1.0f);
        EXPECT_EQ(target->color(), (eng::Color3B{255, 255, 255}));
        EXPECT_TRUE(popup->isClosing());
        // Closing plays frames 80 to 100 of the popup's timeline.
        EXPECT_EQ(popup->timeline()->startFrame(), 80);
        EXPECT_EQ(popup->timeline()->endFrame(), 100);

        // A second tap while closing starts nothing more.
        tapNode(target);
        EXPECT_EQ(eng::Audio::instance().playCount("rainfall/twostoryOnto_thi_tall.ogg"), 1u);
        EXPECT_EQ(eng::Audio::instance().playCount("rainfall/twostoryOnto_htt_zoo.ogg"), 1u);
        // The closing part is 20 frames long. The popup must still be in the scene after these 17
        // and be gone after two more, so it is removed at the end of the animation and not at the
        // tap.
        stepFrames(17);
        EXPECT_NE(scene()->childByName(LayerLanguageSelect::kName), nullptr);
        stepFrames(2);
        EXPECT_EQ(scene()->childByName(LayerLanguageSelect::kName), nullptr);
    }
}

TEST_F(LanguagePicker, OtherThemesPickTheirLayoutAndAnUnknownOneTheDefault)
{
    EXPECT_STREQ(LayerLanguageSelect::layoutForTheme(3), "spirit/moth_rocket.csb");
    EXPECT_STREQ(LayerLanguageSelect::layoutForTheme(0), "twostoryOnto_comp_flood.csb");
    EXPECT_STREQ(LayerLanguageSelect::layoutForTheme(6), "careless/each_rough.csb");
    // Themes without a layout of their own, here 7 and -1, get the same one as theme 0.
    EXPECT_STREQ(LayerLanguageSelect::layoutForTheme(7), "twostoryOnto_comp_flood.csb");
    EXPECT_STREQ(LayerLanguageSelect::layoutForTheme(-1), "twostoryOnto_comp_flood.csb");

    // Without a layout file the popup still builds and picks (an auto layout).
    GameConfig::ui_theme = 5;
    LayerLanguageSelect* popup = open();
    ASSERT_NE(popup->languageButton(30), nullptr);
    EXPECT_EQ(popup->titleLabel()->text(), "30-0");
}
