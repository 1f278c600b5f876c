/*
 * Holds the parts and the payment step that the card screen's item buttons build on. setNodes
 * looks up the parts under the placeholder and routes the button's touches through onTouch, which
 * hands a release to the subclass's onTap. The subclass then calls payForUse to charge and
 * showCountOrPrice to redraw, and both follow the same rule: an owned item goes before coins.
 */
#include "src/cardgame/NodeHudButton.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/RewardPopupSupport.h"

#include <string>

NodeHudButton::NodeHudButton() = default;
NodeHudButton::~NodeHudButton() = default;

void NodeHudButton::setNodes(eng::Node* placeholder, eng::Node* hud)
{
    using eng::ui::child;
    placeholder_ = placeholder;
    hud_ = hud;
    if (placeholder == nullptr)
        return;
    button_ = eng::ui::findAs<eng::ui::Button>(placeholder, "Button");
    if (button_ == nullptr)
    {
        // A layout without the button: it sits on its placeholder's own spot.
        button_ = child<eng::ui::Button>(placeholder, "Button");
        if (button_ != nullptr)
            button_->setPosition(0.0f, 0.0f);
    }
    badge_ = child<eng::Node>(placeholder, "Badge");
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    priceHolder_ = child<eng::Node>(placeholder, "Price");
    priceText_ = child<eng::ui::Text>(priceHolder_, "Text");
    timeline_ = eng::ui::Timeline::create();
    placeholder->runAction(timeline_.get());
    // Holds the layout on its first frame until a subclass plays a range of frames.
    timeline_->gotoFrameAndPause(0);
    if (button_ != nullptr)
        button_->setTouchCallback([this](eng::ui::Widget* widget, eng::ui::TouchEvent event)
                                  { onTouch(widget, event); });
    // The parent test keeps a repeated setNodes call from adding the button a second time.
    if (hud != nullptr && parent() == nullptr)
        hud->addChild(this);
}

void NodeHudButton::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Drops the whole event, so neither the press look nor onTap runs while the table forbids
    // input.
    if (LayerCardTable::isForbid)
        return;
    pressFeedback(widget, event);
    if (event == eng::ui::TouchEvent::Ended)
        onTap();
}

void NodeHudButton::playPanel(int from, int to, bool shown)
{
    // The flag flips at once, before the frames have played, so isShown is already false while the
    // hide frames run.
    shown_ = shown;
    // Needed for hiding too, since the hide frames could not be seen on an invisible placeholder.
    if (placeholder_)
        placeholder_->setVisible(true);
    if (timeline_)
        timeline_->play(from, to, false);
}

void NodeHudButton::showCountOrPrice(GameItem item, int price)
{
    const int owned = GameItemStore::getCount(item);
    if (badge_ != nullptr)
        badge_->setVisible(owned > 0);
    if (priceHolder_ != nullptr)
        priceHolder_->setVisible(owned <= 0);
    if (owned > 0 && badgeText_ != nullptr)
        badgeText_->setText(std::to_string(owned));
    if (owned <= 0 && priceText_ != nullptr)
        priceText_->setText(LangText::formatThousands(price < 0 ? 0 : price));
}

bool NodeHudButton::payForUse(GameItem item, int price, bool* paidWithCoins)
{
    // Cleared first, so the caller reads false both after a refusal and after paying with an item.
    if (paidWithCoins != nullptr)
        *paidWithCoins = false;
    if (GameItemStore::getCount(item) > 0)
    {
        // With 1 owned and a price of 100, this use takes the item and no coins; the next one
        // costs 100.
        GameItemStore::addCount(item, -1);
        return true;
    }
    if (price < 0)
    {
        ENG_LOGW("card screen: price %d of item %d from the level file counts as 0", price, toInt(item));
        price = 0;
    }
    if (NodeCoins::count() < price)
    {
        eng::Notifications::instance().post("show_coins_store");
        return false;
    }
    NodeCoins::addCoins(-price);
    if (paidWithCoins != nullptr)
        *paidWithCoins = true;
    return true;
}
