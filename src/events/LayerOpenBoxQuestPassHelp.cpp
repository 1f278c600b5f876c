/*
 * Shows the help texts of the pass and closes on its one button. init fills the layout from the
 * event's text file and the general strings, and onButton plays the closing frames and lets the
 * popup go.
 */
#include "src/events/LayerOpenBoxQuestPassHelp.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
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
} // namespace

LayerOpenBoxQuestPassHelp* LayerOpenBoxQuestPassHelp::create()
{
    return eng::makeObject<LayerOpenBoxQuestPassHelp>();
}

bool LayerOpenBoxQuestPassHelp::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts =
        openEventPopup(this, getTableString(kLayoutEntry), "OpenBoxQuestPassHelpRoot", 0, 108, 220);
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(parts.root, 41);
    // Each pair is a text node's table entry and the last argument given to setLangStringWrapped.
    // The strings run in step with the rows from 10, so row 2 puts string 12 into node 154 with
    // the value 3.
    static constexpr int kLines[3][2] = {{152, 1}, {153, 2}, {154, 3}};
    for (int line = 0; line < 3; ++line)
    {
        std::string text = LangText::getString(B::kTextFile, 10 + line);
        LangText::setLangStringWrapped(tableChild<eng::ui::Text>(panel, kLines[line][0]), text, kLines[line][1]);
    }
    LangText::setLangStringById(tableChild<eng::ui::Text>(tableChild<eng::Node>(panel, 155), 476), 143);
    showTitlePair(panel, LangText::getStringById(328));
    eng::ui::Button* close = tableChild<eng::ui::Button>(panel, 50);
    close->setTag(0);
    close->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerOpenBoxQuestPassHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !widget->isEnabled())
        return;
    // The disabled button fails the isEnabled test above, so the close runs once however often it
    // is pressed.
    widget->setEnabled(false);
    // Frames 120 to 140 last 1/3 s at 60 frames a second, which matches the delay.
    closeWithFrames(this, timeline_.get(), 120, 140, 1.0f / 3.0f);
}
