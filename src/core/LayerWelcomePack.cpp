/*
 * Offers the welcome pack and leads the player to the coin store. init() tells the two buttons
 * apart by tag, and onButton() either closes the popup or raises showWelcomePack and asks for the
 * store by notification. closing_ is shared by both ways out, so only the first one taken runs.
 */
#include "src/core/LayerWelcomePack.h"

#include "src/core/PlayerLevel.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

bool LayerWelcomePack::showWelcomePack = false;

bool LayerWelcomePack::shouldShowPopup()
{
    // A missing entry reads as kNotSeen, so a new player qualifies from level 8 on. Nothing in
    // this class writes the entry, so closing the popup does not end the offer.
    return eng::KeyValueStore::shared().getInt(kStateKey, kNotSeen) == kNotSeen && PlayerLevel::level() > 7;
}

LayerWelcomePack* LayerWelcomePack::create()
{
    return eng::makeObject<LayerWelcomePack>();
}

bool LayerWelcomePack::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, "shape/gac/oute_routine.csb", 0, 20);
    timeline_ = parts.timeline;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    close_ = child<eng::ui::Button>(parts.panel, getTableString(50));
    if (close_)
    {
        close_->setTag(0);
        close_->setTouchCallback(handler);
        UiTheme::updateButtonCloseTheme(close_);
    }
    setLangStringById(child<eng::ui::Text>(parts.panel, getTableString(66)), 416);
    go_ = child<eng::ui::Button>(parts.panel, getTableString(136));
    if (go_)
    {
        go_->setTag(1);
        go_->setTouchCallback(handler);
        UiTheme::updateButton85Theme(go_);
        if (eng::ui::Text* title = child<eng::ui::Text>(go_, "Text"))
            title->setText(LangText::getString("hit_sales.csv", 44));
    }
    if (eng::ui::Text* text = child<eng::ui::Text>(parts.panel, getTableString(4395)))
        text->setText(LangText::getString("hit_sales.csv", 45));
    return true;
}

void LayerWelcomePack::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    // close() sets closing_ itself and returns early when it is already set, so the flag must not
    // be raised before this branch.
    if (sender->tag() != 1)
    {
        close();
        return;
    }
    closing_ = true;
    playSound("twostoryOnto_htt_zoo");
    // Raised ahead of the notification below, which goes out 0.25 seconds later, so the flag is up
    // before the store is asked for.
    showWelcomePack = true;
    playSound("twostoryOnto_thi_tall");
    timeline_->play(80, 100, false);
    // The popup outlives the store request by a twelfth of a second.
    runAction(eng::seq(eng::delay(0.25f),
                       eng::callFunc([] { eng::Notifications::instance().post("show_coins_store"); }),
                       eng::delay(1.0f / 12.0f), eng::removeSelf()));
}

void LayerWelcomePack::close()
{
    if (closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
