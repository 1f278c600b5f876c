// The panda home's notices: all pictures found, the cycle restarting, and the help page.

#include "src/home/LayerPandaHomeFoundAll.h"
#include "src/home/LayerPandaHomeHelp.h"
#include "src/home/LayerPandaHomeRestart.h"

#include "src/core/LangText.h"
#include "src/core/EventPopup.h"
#include "src/home/LayerPandaHomeAlbum.h"
#include "src/home/LayerPandaHomeFoundAllWon.h"
#include "src/home/PandaHomePopup.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <functional>
#include <utility>

namespace
{
/// The notice frame: layout, title, the text of label 111 and the button 136 (tag 0) with its label.
eng::ui::Button* openNotice(eng::Node* owner, PopupParts& parts, int layout, const char* sound, int title, int text,
                            int lines, int buttonText,
                            std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler)
{
    // parts has to be the layer's own member, because its panel is filled in here and its timeline
    // is used again when the button handler closes the notice.
    parts = openPopupLayout(owner, getTableString(layout), 0, 20, 220, sound);
    setHomeTitle(parts.panel, title);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(parts.panel, 111), text, lines);
    return bindTextButton(tableChild<eng::ui::Button>(parts.panel, 136), 0, buttonText, std::move(handler));
}
} // namespace

LayerPandaHomeFoundAll* LayerPandaHomeFoundAll::create()
{
    return eng::makeObject<LayerPandaHomeFoundAll>();
}

bool LayerPandaHomeFoundAll::init()
{
    // A failed base init stops here, before any layout is opened, so parts_ and button_ keep their
    // defaults.
    if (!Node::init())
        return false;
    // The returned button must be kept in button_, since onButton reads it on every accepted tap.
    // The text gets 1 line here, while the restart notice below asks for 2.
    button_ = openNotice(this, parts_, 1359, "twostoryOnto_com_firewall", 659, 660, 1, 48,
                         [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerPandaHomeFoundAll::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // A tap counts only when popupButtonFeedback accepts the event and the button is still
    // enabled. The enabled state doubles as the "not closing yet" mark, so no separate flag is
    // kept.
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    // Disabling comes before the closing frames start; a second tap during them would otherwise
    // run the close and its follow-up again.
    button_->setEnabled(false);
    // The counted pointer is captured by the callback and keeps this layer alive until the
    // callback has run, as the callback still needs it to place the next popup.
    eng::Ptr<LayerPandaHomeFoundAll> self(this);
    closeWithFrames(this, parts_.timeline.get(), 80, 100, 0.267f,
                    [self]
                    {
                        addPandaPopupOnce(self.get(), LayerPandaHomeFoundAllWon::kNameEntry,
                                          [] { return LayerPandaHomeFoundAllWon::create(); });
                    });
}

LayerPandaHomeRestart* LayerPandaHomeRestart::create()
{
    return eng::makeObject<LayerPandaHomeRestart>();
}

bool LayerPandaHomeRestart::init()
{
    if (!Node::init())
        return false;
    button_ = openNotice(this, parts_, 1382, "twostoryOnto_pla_unknown", 661, 652, 2, 48,
                         [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerPandaHomeRestart::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    eng::Ptr<LayerPandaHomeRestart> self(this);
    // Same closing path as the notice above, but the follow-up closes a sibling instead of opening
    // a popup.
    closeWithFrames(this, parts_.timeline.get(), 80, 100, 1.0f / 3.0f,
                    [self]
                    {
                        // The album may not be there. dynamic_cast then gives null, as it also
                        // does for a node of another type, and only this notice closes.
                        if (auto* album = dynamic_cast<LayerPandaHomeAlbum*>(
                                pandaSibling(self.get(), LayerPandaHomeAlbum::kNameEntry)))
                            album->close();
                    });
}

LayerPandaHomeHelp* LayerPandaHomeHelp::create()
{
    return eng::makeObject<LayerPandaHomeHelp>();
}

bool LayerPandaHomeHelp::init()
{
    if (!Node::init())
        return false;
    parts_ = openPopupLayout(this, getTableString(1253), 0, 108, 220, "twostoryOnto_pla_unknown");
    eng::Node* panel = parts_.panel;
    setHomeTitle(panel, 328);
    eng::Node* picture = tableChild<eng::Node>(panel, 155);
    // The title pair takes a plain string, so the wrapping into 2 lines is done before the call;
    // the three labels below are wrapped by the setter itself.
    showTitlePair(picture, 1183, 1184, LangText::wrapTextLines(LangText::getStringById(658), 2));
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 152), 649, 3);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 153), 650, 2);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 154), 651, 3);
    close_ = bindCloseButton(tableChild<eng::ui::Button>(panel, 50),
                             [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerPandaHomeHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !close_->isEnabled())
        return;
    close_->setEnabled(false);
    // No callback is passed: closing the help page leaves the popups around it as they are.
    closeWithFrames(this, parts_.timeline.get(), 120, 140, 1.0f / 3.0f);
}
