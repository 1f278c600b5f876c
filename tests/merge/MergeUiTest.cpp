// The merge popups' shared frame: the title pair (89 text, 90 picture) shown by language with its
// text set, and the close button (50) wired with tag 0 so that a tap closes the popup.

#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeHelp.h"
#include "src/merge/LayerMergeItemInfo.h"
#include "src/merge/LayerMergeRewardList.h"
#include "src/merge/LayerMergeRubyDone.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeUi.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

using testing_support::MergeTest;

// One table of popups is run through the same steps in two languages: create the popup, find its
// title, compare text and visibility, then close it. The popups are added one at a time under a
// shared name, so each has to be gone before the next is added. A second test calls the frame
// helpers without a panel.
class MergeUiTest : public MergeTest
{
protected:
    void TearDown() override
    {
        // The language is shared by the whole process, so it goes back to 0 for the tests that
        // follow.
        LangText::setLanguageIndex(0);
        MergeTest::TearDown();
    }
};

// The title is a function and not a string because the table is built once, before the languages
// are switched: a stored string would keep the language of that moment.
struct PopupCase
{
    const char* name;
    std::function<eng::Node*()> create;
    std::function<std::string()> title; // the title text in the current language
    bool closeButton;
};

TEST_F(MergeUiTest, PopupsShowTheirTitlePairByLanguageAndCloseFromTheirCloseButton)
{
    const std::vector<PopupCase> cases = {
        // name, create, title, closeButton
        {"collection", [] { return LayerMergeCollection::create(); }, [] { return LangText::getStringById(389); },
         true},
        {"help", [] { return LayerMergeHelp::create(); }, [] { return LangText::getStringById(409); }, true},
        {"item info", [] { return LayerMergeItemInfo::create(); }, [] { return LangText::getStringById(406); }, true},
        {"storage", [] { return LayerMergeStorage::create(); }, [] { return LangText::getStringById(420); }, true},
        {"ruby done", [] { return LayerMergeRubyDone::create(); }, [] { return merge_ui::text(39); }, false},
        {"reward list", [] { return LayerMergeRewardList::create(); }, [] { return merge_ui::text(55); }, false},
    };
    // Language 0 shows the picture and language 2 the text. The text is expected to be set in
    // both, even while it is hidden.
    for (int language : {0, 2})
    {
        LangText::setLanguageIndex(language);
        for (const PopupCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + ", language " + std::to_string(language));
            eng::Node* popup = c.create();
            scene()->addChild(popup, 0, "popup");
            auto* title = dynamic_cast<eng::ui::Text*>(popup->seekByName(getTableString(89)));
            ASSERT_NE(title, nullptr);
            // Picture and close button are looked up as direct children of the title's parent, so
            // a popup that moves one of them to another node fails here.
            eng::Node* panel = title->parent();
            eng::Node* picture = panel->childByName(getTableString(90));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(title->text(), c.title());
            EXPECT_EQ(title->isVisible(), language != 0);
            EXPECT_EQ(picture->isVisible(), language == 0);
            if (!c.closeButton)
            {
                // Without a close button to tap, the popup is taken down by hand to free the
                // shared name.
                popup->removeFromParent();
                continue;
            }
            auto* close = dynamic_cast<eng::ui::Button*>(panel->childByName(getTableString(50)));
            ASSERT_NE(close, nullptr);
            EXPECT_EQ(close->tag(), 0);
            touchTap(close);
            // Leaves time for the closing to finish before the popup is looked for again.
            stepSeconds(1.2);
            EXPECT_EQ(scene()->childByName("popup"), nullptr);
        }
    }
}

TEST_F(MergeUiTest, TheFrameStepsOnAMissingPanelDoNothing)
{
    // Without a panel there is no button to return, and the two title calls below only have to
    // come back without touching the null pointer.
    EXPECT_EQ(merge_ui::bindCloseButton(nullptr, [](eng::ui::Widget*, eng::ui::TouchEvent) {}), nullptr);
    merge_ui::setTitle(nullptr, 409);
    merge_ui::setTitleText(nullptr, "title");
}

} // namespace
