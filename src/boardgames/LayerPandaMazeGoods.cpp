/*
 * Offers four packs and reports the chosen one to the Java side. init() stores the buttons by tag,
 * so a button's index in buttons_ and its tag have to agree. onButton() works from the tag: a buy
 * tap sends a message and leaves the popup open, while a close tap plays the closing range and
 * removes the popup.
 */
#include "src/boardgames/LayerPandaMazeGoods.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

LayerPandaMazeGoods* LayerPandaMazeGoods::create()
{
    return eng::makeObject<LayerPandaMazeGoods>();
}

bool LayerPandaMazeGoods::init()
{
    if (!Node::init())
        return false;
    parts_ = openMazePopup(this, 2114, "twostoryOnto_pla_unknown", 50);
    parts_.root->setName(kRootName);
    eng::Node* panel = parts_.panel;
    setMazeTitle(panel, mazeText(35));
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    buttons_[0] = mazeChild<eng::ui::Button>(panel, 50);
    wireMazeButton(buttons_[0], kTagClose, handler);
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    for (int tag = 1; tag <= 3; ++tag)
    {
        eng::Node* pack = mazeChild<eng::Node>(panel, 102, tag);
        LangText::setLangString(mazeChild<eng::ui::Text>(mazeChild<eng::Node>(pack, 60), 66), mazeText(36));
        buttons_[size_t(tag)] = mazeChild<eng::ui::Button>(pack, 72);
    }
    // The fourth pack has a layout node and labels of its own, so it is set up apart from packs 1
    // to 3; its button takes index 4 and joins the wiring loop below.
    eng::Node* large = mazeChild<eng::Node>(panel, 314);
    LangText::setLangString(mazeChild<eng::ui::Text>(large, 2129), mazeText(37));
    LangText::setLangString(mazeChild<eng::ui::Text>(mazeChild<eng::Node>(large, 60), 2132), mazeText(38));
    buttons_[4] = mazeChild<eng::ui::Button>(large, 72);
    for (int tag = 1; tag <= 4; ++tag)
    {
        wireMazeButton(buttons_[size_t(tag)], tag, handler);
        UiTheme::updateButton69Theme(buttons_[size_t(tag)]);
    }
    return true;
}

void LayerPandaMazeGoods::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event))
        return;
    const int tag = sender->tag();
    if (tag >= 1 && tag <= 4)
    {
        playSound("twostoryOnto_htt_zoo");
        // Tags 1 to 4 give codes 116 to 119, so pack 3 sends 118.
        sendJavaMessage(115 + tag);
        return;
    }
    if (tag != kTagClose || !buttons_[0]->isEnabled())
        return;
    // Stops a second close tap from starting the removal again.
    buttons_[0]->setEnabled(false);
    parts_.timeline->play(80, 100, false);
    // Lasts as long as the closing range, 80 to 100: 20 frames at 60 a second.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    playSound("twostoryOnto_thi_tall");
}
