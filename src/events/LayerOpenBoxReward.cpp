/*
 * Announces a finished board and hands control back to the event layer when the popup closes. init
 * shows the board's number and binds the button; onButton plays the closing frames and its
 * callback chooses between the next board and a rebuild by the static flag bPassAll.
 */
#include "src/events/LayerOpenBoxReward.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using B = LayerOpenBoxEvent;
}

LayerOpenBoxReward* LayerOpenBoxReward::create()
{
    return eng::makeObject<LayerOpenBoxReward>();
}

bool LayerOpenBoxReward::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), "OpenBoxRewardRoot", 0, 20, 215);
    timeline_ = parts.timeline;
    // The loop starts after 1/3 s, the length of the 20 opening frames at 60 frames a second.
    loopFramesAfter(this, timeline_.get(), 20, 160, 1.0f / 3.0f);
    showTitlePair(parts.root, "title_picture", "title", LangText::getString(B::kTextFile, 23));
    // The number shown is one above getBoard(), so a value of 4 reads as "5! " between the two
    // strings.
    LangText::setLangString(child<eng::ui::Text>(parts.root, "message"), LangText::getString(B::kTextFile, 15) + " " +
                                                                             std::to_string(B::getBoard() + 1) + "! " +
                                                                             LangText::getString(B::kTextFile, 16));
    button_ = bindTitledButton(child<eng::ui::Button>(parts.root, "continue"), 0, 3,
                               [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerOpenBoxReward::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    closeWithFrames(this, timeline_.get(), 180, 200, 1.0f / 3.0f,
                    [this]
                    {
                        // The event layer is looked up only when the closing is done, and may be
                        // missing by then. The lookup starts from parent(), so the callback needs
                        // the popup still attached.
                        B* board = B::findBoard(parent());
                        if (B::bPassAll)
                        {
                            // Cleared before the board is tested, so the flag is used up even when
                            // no event layer is open and cannot turn a later popup's continue into
                            // a rebuild.
                            B::bPassAll = false;
                            if (board)
                                board->rebuildBoard();
                        }
                        else if (board)
                            board->showNextBoard();
                    });
}
