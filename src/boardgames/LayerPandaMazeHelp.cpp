/*
 * Shows the rules text and closes on a tap. init() fills the title and three labels from the text
 * table and wires the close button; onButton() sets closing_, plays the closing range and removes
 * the node when that is over.
 */
#include "src/boardgames/LayerPandaMazeHelp.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

LayerPandaMazeHelp* LayerPandaMazeHelp::create()
{
    return eng::makeObject<LayerPandaMazeHelp>();
}

bool LayerPandaMazeHelp::init()
{
    if (!Node::init())
        return false;
    parts_ = openMazePopup(this, 2193, "twostoryOnto_pla_unknown", 108);
    parts_.root->setName("PandaMazeHelpRoot");
    // This popup's panel is the root's child 41 itself.
    eng::Node* panel = eng::ui::child<eng::Node>(parts_.root, getTableString(41));
    setMazeTitle(panel, LangText::getString("hit_panda_maze.csv", 13));
    // Texts 7, 8 and 9 go into the labels named by table entries 152, 153 and 154.
    for (int i = 0; i < 3; ++i)
    {
        std::string text = LangText::getString("hit_panda_maze.csv", 7 + i);
        LangText::setLangStringWrapped(eng::ui::child<eng::ui::Text>(panel, getTableString(152 + i)), text, 2);
    }
    if (eng::ui::Button* close = eng::ui::child<eng::ui::Button>(panel, getTableString(50)))
    {
        close->setTag(0);
        close->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
        UiTheme::updateButtonCloseTheme(close);
    }
    return true;
}

void LayerPandaMazeHelp::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    // Later taps stop at the test above, so the sound and the removal start once.
    closing_ = true;
    parts_.timeline->play(120, 140, false);
    playSound("twostoryOnto_thi_tall");
    // The wait covers the closing range, 120 to 140: 20 frames at 60 a second.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
