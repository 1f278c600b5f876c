/*
 * Shows a notice with two buttons that do the same thing: close it and start the board's next
 * stage. init opens the layout and binds both buttons to onButton, which plays the closing frames
 * and then looks for the board among the children of the common parent. The notice must therefore
 * be added to the same parent as the board.
 */
#include "src/events/LayerEggSmashMysteryEggs.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerEggSmash.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerEggSmashMysteryEggs* LayerEggSmashMysteryEggs::create()
{
    return eng::makeObject<LayerEggSmashMysteryEggs>();
}

bool LayerEggSmashMysteryEggs::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(1029), 0, 20, 170);
    timeline_ = parts.timeline;
    LangText::setLangStringById(child<eng::ui::Text>(child<eng::Node>(parts.panel, getTableString(90)), "Text"), 684);
    LangText::setLangStringByIdWrapped(child<eng::ui::Text>(parts.panel, getTableString(1038)), 685, 3);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    auto* ok = child<eng::ui::Button>(parts.panel, getTableString(136));
    LangText::setLangStringById(child<eng::ui::Text>(ok, "Text"), 3);
    auto* close = child<eng::ui::Button>(parts.panel, getTableString(50));
    UiTheme::updateButtonCloseTheme(close);
    for (eng::ui::Button* b : {ok, close})
    {
        b->setTag(0);
        b->setTouchCallback(handler);
    }
    return true;
}

void LayerEggSmashMysteryEggs::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Both buttons stay enabled while closing, so this flag is what keeps onNewBoard from being
    // called twice.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    closeWithFrames(this, timeline_.get(), 80, 100, 0.3333f,
                    [this]
                    {
                        // If the parent or the board is gone by now, the notice closes without
                        // starting anything.
                        if (eng::Node* host = parent())
                            if (auto* board = dynamic_cast<LayerEggSmash*>(
                                    host->childByName(getTableString(LayerEggSmash::kNameEntry))))
                                board->onNewBoard();
                    });
}
