/*
 * Shows a message in a given layout and closes itself on either of its buttons. Building takes two
 * steps: the plain init() sets up the node and plays the sound, and the init() with a layout then
 * finds the widgets, fills in the texts and applies the skins if asked. Both buttons lead to
 * onButton(), which closes the popup without telling the caller which one was used.
 */
#include "src/core/LayerMessageBox.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

namespace
{

// String-table entries of the popup's widgets.
constexpr int kCloseButton = 50;
constexpr int kOkButton = 136;
constexpr int kTitleHolder = 90;
constexpr int kMessage = 171;

} // namespace

LayerMessageBox* LayerMessageBox::create()
{
    return eng::makeObject<LayerMessageBox>();
}

LayerMessageBox* LayerMessageBox::create(std::string_view layout, int titleId, int messageId, int buttonId, int lines,
                                         bool skin)
{
    LayerMessageBox* box = create();
    if (box)
        box->init(layout, titleId, messageId, buttonId, lines, skin);
    return box;
}

bool LayerMessageBox::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown", false);
    return true;
}

bool LayerMessageBox::init(std::string_view layout, int titleId, int messageId, int buttonId, int lines, bool skin)
{
    using eng::ui::child;
    // No sound here: init() played the opening one.
    const PopupParts parts = openPopupLayout(this, layout, 0, 35, 170, "");
    root_ = parts.root;
    timeline_ = parts.timeline;
    eng::Node* inner = parts.panel;
    close_ = child<eng::ui::Button>(inner, getTableString(kCloseButton));
    ok_ = child<eng::ui::Button>(inner, getTableString(kOkButton));
    buttonLabel_ = child<eng::ui::Text>(ok_, "Text");
    eng::Node* titleHolder = child<eng::Node>(inner, getTableString(kTitleHolder));
    title_ = child<eng::ui::Text>(titleHolder, "Text");
    // The same table entry names the holder and the picture inside it, so this search has to start
    // at the holder.
    titleImage_ = child<eng::ui::Image>(titleHolder, getTableString(kTitleHolder));
    message_ = child<eng::ui::Text>(inner, getTableString(kMessage));

    const auto handler = [this](eng::ui::Widget* widget, eng::ui::TouchEvent event) { onButton(widget, event); };
    // A layout may leave out either button; the one it has still closes the popup.
    for (eng::ui::Button* button : {close_, ok_})
        if (button)
            button->setTouchCallback(handler);

    // Language 0 has its title drawn in the picture; the others show the text.
    const bool pictureTitle = LangText::getLanguageIndex() == 0;
    // Picture and text are switched in opposite ways, so a layout that has both never shows two
    // titles at once.
    if (titleImage_)
        titleImage_->setVisible(pictureTitle);
    if (title_)
        title_->setVisible(!pictureTitle);
    LangText::setLangStringById(title_, titleId);
    // With lines at 3 the message is wrapped into three lines; 1, 0 or a negative number takes the
    // plain setter.
    if (lines >= 2)
        LangText::setLangStringByIdWrapped(message_, messageId, lines);
    else
        LangText::setLangStringById(message_, messageId);
    LangText::setLangStringById(buttonLabel_, buttonId);

    // Without skin the widgets keep the look the layout gave them.
    if (skin)
    {
        UiTheme::updateButtonCloseTheme(close_);
        UiTheme::updateButton85Theme(ok_);
        UiTheme::updateBoardTextTheme(message_);
        UiTheme::updatePanelImageTheme(inner);
        UiTheme::updateTitleImageTheme(titleHolder);
        UiTheme::updateTitleTextTheme(title_);
    }
    return true;
}

void LayerMessageBox::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (event != eng::ui::TouchEvent::Ended || closing_)
        return;
    // Buttons are recognised by pointer, not by tag, so no tags need to be set in init().
    if (widget != ok_ && widget != close_)
        return;
    // Raised before the closing starts, so a second release during it cannot start another.
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
