// The treasure wheel sale's two leave-confirm popups and its rules page.

#include "src/events/LayerSaleTreasureWheelHelp.h"
#include "src/events/LayerTreasureWheelCloseConfirm.h"
#include "src/events/LayerTreasureWheelConfirm.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerTreasureWheelSale.h"
#include "src/minigames/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

using S = LayerTreasureWheelSale;

// String-table entries of the popups' layouts and children.
constexpr int kConfirmLayout = 6101;
constexpr int kCloseConfirmLayout = 6102;
constexpr int kHelpLayout = 6103;
constexpr int kTitle = 6104;
constexpr int kText = 6105;
constexpr int kSecondText = 6109;
constexpr int kSecondClose = 6110;
// Completed with a digit from 0 to 2 to name the three text labels of the rules page.
constexpr int kHelpTextPrefix = 6111;
constexpr int kPanel = 41;
constexpr int kClose = 50;
constexpr int kBuy = 72;

eng::Node* panelOf(const PopupParts& parts)
{
    return eng::ui::child<eng::Node>(parts.root, getTableString(kPanel));
}

// Finds the child by its table entry and the wording by its text id. A positive line count selects
// the wrapped form; 0 selects the plain one.
void setText(eng::Node* parent, int entry, int id, int lines)
{
    std::string s = LangText::getString(S::kTextFile, id);
    eng::ui::Text* label = eng::ui::child<eng::ui::Text>(parent, getTableString(entry));
    if (lines > 0)
        LangText::setLangStringWrapped(label, s, lines);
    else
        LangText::setLangString(label, s);
}

// A template because the handler is a member of each popup class and not of their common base,
// eng::Node. The callback holds a plain pointer, so the popup must live as long as its button can
// be touched.
template <class Popup> eng::ui::Button* bindButton(Popup* popup, eng::Node* panel, std::string_view name, int tag)
{
    eng::ui::Button* b = eng::ui::child<eng::ui::Button>(panel, name);
    b->setTag(tag);
    b->setTouchCallback([popup](eng::ui::Widget* w, eng::ui::TouchEvent e) { popup->onButtonTouched(w, e); });
    // The tag decides both the look here and the action in onButtonTouched: 0 closes, while the
    // other value in use, 1, buys.
    if (tag == 0)
        UiTheme::updateButtonCloseTheme(b);
    else
        UiTheme::updateButton85Theme(b);
    return b;
}

} // namespace

// --- LayerTreasureWheelConfirm ------------------------------------------------------------------

LayerTreasureWheelConfirm* LayerTreasureWheelConfirm::create()
{
    return eng::makeObject<LayerTreasureWheelConfirm>();
}

bool LayerTreasureWheelConfirm::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts =
        openPopupLayout(this, getTableString(kConfirmLayout), 0, 20, 170, "twostoryOnto_unl_jumper");
    timeline_ = parts.timeline;
    eng::Node* panel = panelOf(parts);
    setText(panel, kTitle, 12, 0);
    setText(panel, kText, 13, 2);
    setText(panel, kSecondText, 14, 0);
    bindButton(this, panel, getTableString(kClose), 0);
    bindButton(this, panel, getTableString(kBuy), 1);
    // The second close button bypasses bindButton, which would also apply the close theme. With
    // tag 0 it behaves exactly like the first one.
    eng::ui::Button* second = eng::ui::child<eng::ui::Button>(panel, getTableString(kSecondClose));
    second->setTag(0);
    second->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    return true;
}

void LayerTreasureWheelConfirm::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Buying leaves closing_ untouched, so the popup remains open and responsive after the message
    // has gone out.
    if (widget->tag() == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        sendJavaMessage(S::kProductCode);
        return;
    }
    // Set before the closing starts, so that another press during the closing frames is dropped by
    // the test at the top.
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}

// --- LayerTreasureWheelCloseConfirm -------------------------------------------------------------

LayerTreasureWheelCloseConfirm* LayerTreasureWheelCloseConfirm::create()
{
    return eng::makeObject<LayerTreasureWheelCloseConfirm>();
}

bool LayerTreasureWheelCloseConfirm::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts =
        openPopupLayout(this, getTableString(kCloseConfirmLayout), 0, 20, 170, "twostoryOnto_unl_jumper");
    timeline_ = parts.timeline;
    eng::Node* panel = panelOf(parts);
    // This popup has a title but no body text, so the title may wrap over three lines, unlike the
    // single-line titles of the other two.
    setText(panel, kTitle, 5, 3);
    bindButton(this, panel, getTableString(kClose), 0);
    bindButton(this, panel, getTableString(kBuy), 1);
    return true;
}

void LayerTreasureWheelCloseConfirm::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The press feedback is evaluated first, even during closing; only then does the flag decide
    // whether the press counts.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    if (widget->tag() == 1)
        sendJavaMessage(S::kProductCode);
    else
        hide();
}

void LayerTreasureWheelCloseConfirm::hide()
{
    // Both the close button and outside callers can get here, so the flag makes every call after
    // the first do nothing.
    if (closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}

// --- LayerSaleTreasureWheelHelp -----------------------------------------------------------------

LayerSaleTreasureWheelHelp* LayerSaleTreasureWheelHelp::create()
{
    return eng::makeObject<LayerSaleTreasureWheelHelp>();
}

bool LayerSaleTreasureWheelHelp::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(kHelpLayout), 0, 108, 220, "twostoryOnto_afr_odbc");
    timeline_ = parts.timeline;
    eng::Node* panel = panelOf(parts);
    for (int k = 0; k < 3; ++k)
    {
        // Text ids 9, 10 and 11 go to the labels numbered 0, 1 and 2, so the ids have to stay
        // consecutive.
        std::string s = LangText::getString(S::kTextFile, 9 + k);
        LangText::setLangStringWrapped(
            eng::ui::child<eng::ui::Text>(panel, getTableString(kHelpTextPrefix) + std::to_string(k)), s, 3);
    }
    setText(panel, kTitle, 16, 0);
    bindButton(this, panel, getTableString(kClose), 0);
    return true;
}

void LayerSaleTreasureWheelHelp::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // No tag test is needed, since the close button is the one button bound on this page.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    // This page runs its own closing frames instead of calling closePopupLayout. The delay before
    // removeSelf gives them time to be seen; removing the node at once would cut them off.
    timeline_->play(120, 140, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
