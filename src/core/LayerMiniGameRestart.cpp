/*
 * Builds a popup from the Spec its subclass hands to the constructor and gives both buttons one
 * handler. A tap closes the popup, restarts the path through the subclass's restartPath and then
 * updates the entry screen found by entryName.
 */
#include "src/core/LayerMiniGameRestart.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/LayerMiniGamePath.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

bool LayerMiniGameRestart::init()
{
    using eng::ui::child;
    // A Spec without layouts fails here, before the pointer is dereferenced for the theme's
    // layout.
    if (!Node::init() || !spec_.layouts)
        return false;
    const PopupParts parts = openEventPopup(this, UiTheme::layoutForTheme(*spec_.layouts), spec_.rootName);
    timeline_ = parts.timeline;
    eng::ui::Button* close = child<eng::ui::Button>(parts.root, "Close");
    eng::ui::Button* restart = child<eng::ui::Button>(parts.root, "Restart");
    close->setTag(0);
    restart->setTag(1);
    UiTheme::updateButtonCloseTheme(close);
    UiTheme::updateButton85Theme(restart);
    for (eng::ui::Button* b : {close, restart})
        b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    LangText::setLangStringById(child<eng::ui::Text>(restart, "Text"), spec_.restartText);
    LangText::setLangStringByIdWrapped(child<eng::ui::Text>(parts.root, "Message"), spec_.messageText,
                                       spec_.messageLines);
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "Subtitle"), spec_.labelText);
    return true;
}

void LayerMiniGameRestart::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
    // Runs before updateView, so the entry screen is laid out from the restarted path. Without a
    // parent or a matching entry screen the path is still restarted, and just the update is
    // skipped.
    restartPath();
    if (eng::Node* host = parent())
        if (auto* entry = host->childAs<LayerMiniGamePath>(entryName()))
            entry->updateView();
}
