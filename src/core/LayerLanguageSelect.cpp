/*
 * Lets the player pick a language from a list of buttons and applies the pick immediately, while
 * the popup stays open. init loads the theme's layout, finds the widgets, gives each button a tag
 * and puts the marker on the current language. From then on onTouch works from the tag alone: it
 * either closes the popup or turns the tag back into a language slot, switches the language, moves
 * the marker and redraws the popup's own texts.
 */
#include "src/core/LayerLanguageSelect.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/LayoutNames.h"

#include <array>
#include <string>

namespace
{

// String-table entries of the popup's widgets.
constexpr int kPanel = 41;
constexpr int kInnerPanel = 7;
constexpr int kCloseButton = 50;
constexpr int kList = 426;
constexpr int kConfirmButton = 2714;
constexpr int kTitleHolder = 90;
constexpr int kMarker = 2716;
// The shared start of the language buttons' names; init appends the number 1 to 30 to find each
// one.
constexpr int kLanguageButtonPrefix = 235;

// These two are LangText ids for translated texts, not string-table entries like the widget names
// above.
constexpr int kTitleText = 30;
constexpr int kConfirmText = 31;

constexpr std::array<const char*, 7> kLayouts = {
    "twostoryOnto_comp_flood.csb", "macro/plus_constraint.csb",    "festival/moth_start.csb", "spirit/moth_rocket.csb",
    "break/spli_equal.csb",        "rough/spli_serialization.csb", "careless/each_rough.csb",
};

} // namespace

LayerLanguageSelect* LayerLanguageSelect::create()
{
    return eng::makeObject<LayerLanguageSelect>();
}

const char* LayerLanguageSelect::layoutForTheme(int theme)
{
    // The range is tested before the cast, so a negative theme cannot turn into a huge index.
    return theme >= 0 && theme < int(kLayouts.size()) ? kLayouts[size_t(theme)] : kLayouts[0];
}

bool LayerLanguageSelect::init()
{
    if (!Node::init())
        return false;
    const char* layout = layoutForTheme(GameConfig::ui_theme);
    playSound("twostoryOnto_pla_unknown", false);

    root_ = eng::ui::LayoutLoader::load(layout);
    nameLayoutRoot(this, root_);
    addChild(root_);
    // The offset is added to the position from the layout file rather than replacing it.
    root_->setPositionX(root_->positionX() + float(UiTheme::layoutOffsetX()));
    timeline_ = root_->runTimeline();
    timeline_->play(0, 20, false);

    using eng::ui::child;
    eng::Node* panel = child<eng::Node>(root_, getTableString(kPanel));
    eng::Node* inner = child<eng::Node>(panel, getTableString(kInnerPanel));
    eng::ui::Button* closeButton = child<eng::ui::Button>(panel, getTableString(kCloseButton));
    list_ = child<eng::ui::ScrollPanel>(panel, getTableString(kList));
    eng::ui::Button* confirm = child<eng::ui::Button>(inner, getTableString(kConfirmButton));
    confirm_ = confirm;
    title_ = child<eng::ui::Text>(child<eng::Node>(inner, getTableString(kTitleHolder)), "Text");
    confirmLabel_ = child<eng::ui::Text>(confirm, "Text");
    // The marker is looked up in the list, next to the language buttons, so a button's position
    // can be copied to it without conversion.
    marker_ = child<eng::Node>(list_, getTableString(kMarker));

    const auto handler = [this](eng::ui::Widget* widget, eng::ui::TouchEvent event) { onTouch(widget, event); };
    bindPopupButtons({{closeButton, kTagClose}, {confirm, kTagConfirm}}, handler);
    if (list_)
        list_->setScrollBarWidth(0);

    const int slot = LangText::languageSlot();
    const std::string prefix = getTableString(kLanguageButtonPrefix);
    for (int k = 1; k <= kLanguageButtons; ++k)
    {
        eng::ui::Button* button = child<eng::ui::Button>(list_, prefix + std::to_string(k));
        buttons_[size_t(k - 1)] = button;
        // A button absent from the layout stays null in buttons_, and the numbering of the others
        // does not shift.
        if (!button)
            continue;
        button->setTouchCallback(handler);
        // Tags 0 and 1 belong to close and confirm, so language tags run from 2 to 31. Slots count
        // from 0: button 5 has tag 6 and stands for slot 4.
        button->setTag(k + 1);
        if (k - 1 == slot && marker_)
            marker_->setPosition(button->position());
    }
    updateTexts();
    return true;
}

eng::ui::Button* LayerLanguageSelect::languageButton(int k) const
{
    return k >= 1 && k <= kLanguageButtons ? buttons_[size_t(k - 1)] : nullptr;
}

// Runs at the end of init and again after each pick, since the popup is still on screen when the
// language changes.
void LayerLanguageSelect::updateTexts()
{
    LangText::setLangStringById(title_, kTitleText);
    LangText::setLangStringById(confirmLabel_, kConfirmText);
}

void LayerLanguageSelect::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    // The popup is on its way out; a further tap would start a second close.
    if (closing_)
        return;

    const int tag = widget->tag();
    // Confirm does the same as close. The language was already switched when its button was
    // tapped, so there is nothing left to apply or to undo.
    if (tag == kTagClose || tag == kTagConfirm)
    {
        close();
        return;
    }
    if (tag < 2 || tag > kLanguageButtons + 1)
    {
        ENG_LOGW("LayerLanguageSelect: a button with tag %d is no language button", tag);
        return;
    }
    playSound("twostoryOnto_htt_zoo", false);
    // The language is switched before the notification and updateTexts, so listeners and the
    // popup's labels both read the new one. Tag 31, the highest accepted, gives slot 29.
    LangText::setLanguageIndex(LangText::languageAtSlot(tag - 2));
    if (marker_)
        marker_->setPosition(widget->position());
    eng::Notifications::instance().post("lang_changed");
    updateTexts();
}

void LayerLanguageSelect::close()
{
    // Raised first, so that onTouch turns away taps arriving during the closing animation.
    closing_ = true;
    playSound("twostoryOnto_htt_zoo", false);
    closePopupLayout(this, timeline_.get(), true);
}
