/*
 * Builds an offer popup from the member's table row and turns its button releases into either a
 * close or a message. `init` does the common work and calls the virtual `playOpening` and
 * `initContent`, where a member can differ. `bindButton` gives a button its tag, and
 * `onButtonTouched` decides by that tag: 0 closes, other values buy.
 */
#include "src/events/LayerSaleOfferBase.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
constexpr const char* kTextFile = "hit_sales.csv";
constexpr int kPanel = 41;
constexpr int kClose = 50;
constexpr int kBuy = 136;
constexpr int kDescription = 225;
constexpr int kLabel = 6177;
} // namespace

bool LayerSaleOfferBase::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    // The family plays its own opening frames, so the common frame opens with none.
    const PopupParts parts = openEventPopup(this, getTableString(member_.layoutEntry), member_.rootName, 0, 0);
    // Stored before `playOpening`, which plays on this timeline.
    timeline_ = parts.timeline;
    playOpening();
    eng::Node* panel = child<eng::Node>(parts.root, getTableString(kPanel));

    close_ = bindButton(panel, getTableString(kClose), 0);
    UiTheme::updateButtonCloseTheme(close_);

    showEventTitle(panel, LangText::getString(kTextFile, member_.titleId));
    if (member_.descriptionId >= 0)
    {
        std::string text = LangText::getString(kTextFile, member_.descriptionId);
        LangText::setLangStringWrapped(child<eng::ui::Text>(panel, getTableString(kDescription)), text,
                                       member_.descriptionLines);
    }
    initContent(panel);
    return true;
}

// Slot 0 belongs to tag 1, matching `buyButton`, which looks in slot tag - 1.
void LayerSaleOfferBase::initContent(eng::Node* panel)
{
    buy_[0] = bindButton(panel, getTableString(kBuy), 1);
    UiTheme::updateButton85Theme(buy_[0]);
    LangText::setLangString(eng::ui::child<eng::ui::Text>(panel, getTableString(kLabel)),
                            LangText::getString(kTextFile, member_.labelId));
}

eng::ui::Button* LayerSaleOfferBase::bindButton(eng::Node* parent, std::string_view name, int tag)
{
    eng::ui::Button* b = eng::ui::child<eng::ui::Button>(parent, name);
    b->setTag(tag);
    b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    return b;
}

void LayerSaleOfferBase::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    if (tag == 0)
    {
        closing_ = true;
        closeEventPopup(this, timeline_.get(), closeFrom(), closeTo());
        return;
    }
    playSound("twostoryOnto_htt_zoo");
    // A row with its own code sends it whatever the buy tag; with code 0 the tag picks the
    // message, so tag 1 sends 100 and tag 4 sends 103. `closing_` stays false, so the popup still
    // reacts to later releases.
    sendJavaMessage(member_.code != 0 ? member_.code : 99 + tag);
}
