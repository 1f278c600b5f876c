/*
 * Shows the coin balance on the counters, less the coins of flights that have not landed yet. An
 * effect that pays adds its amount to coinsInFlight before the balance changes; showLanded takes
 * it off again in parts and posts the change notification that makes the counters redraw. The hold
 * is one total shared by all counters, so they show the same number. showAddEffect pays and flies,
 * while showPaidEffect only flies coins paid before; with a parent both go through flyCoins.
 */
#include "src/core/NodeCoins.h"

#include "src/core/CountLabel.h"
#include "src/core/FlyingGrant.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

#include <algorithm>

eng::Vec2 NodeCoins::endPos;

namespace
{

/// Paid coins of running fly-in effects that the counters do not show yet.
long long coinsInFlight = 0;

} // namespace

// A negative amount holds nothing back. No notice is posted here; the payment that follows does
// that.
void NodeCoins::holdBack(int n)
{
    coinsInFlight += std::max(n, 0);
}

void NodeCoins::showLanded(int n)
{
    // The floor at 0 keeps a release larger than the hold from making the counters show more than
    // the balance.
    coinsInFlight = std::max<long long>(0, coinsInFlight - std::max(n, 0));
    // The balance itself has not changed, but the counters redraw on this notice, and their shown
    // count has.
    eng::Notifications::instance().post(CoinBalance::kChangedNotification);
}

NodeCoins* NodeCoins::create()
{
    return eng::makeObject<NodeCoins>();
}

bool NodeCoins::init()
{
    return eng::Node::init();
}

NodeCoins::~NodeCoins()
{
    eng::Notifications::instance().removeAllObservers(this);
}

void NodeCoins::setNodes(eng::Node* icon, eng::Node* parent, bool themed)
{
    if (!icon || !parent)
    {
        ENG_LOGW("NodeCoins::setNodes without an icon or a parent");
        return;
    }
    icon_ = icon;
    icon->setScale(1.1f);
    timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(671));
    icon->runAction(timeline_.get());
    // The timeline is run on the icon to attach it, then stopped on its first frame.
    timeline_->gotoFrameAndPause(0);
    parent->addChild(this);

    button_ = eng::ui::child<eng::ui::Button>(icon, getTableString(672));
    if (button_)
    {
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
        label_ = eng::ui::findChild(button_, "Text");
        if (!label_)
            label_ = eng::ui::child<eng::ui::Text>(button_, "Text");
    }
    if (themed)
    {
        UiTheme::updateButtonAltTheme(button_);
        UiTheme::updateCountTextTheme(label_);
    }
    updateView();
    // Worked out once from the icon's present place, so the icon should be positioned before this
    // call; a later setNodes replaces the point.
    endPos = icon->toWorld({-84, 0});
    eng::Notifications::instance().addObserver(this, CoinBalance::kChangedNotification, [this] { updateView(); });
}

void NodeCoins::updateView()
{
    setCountLabel(label_, LangText::formatThousands(shownCount()));
}

// With a balance of 600 and 100 coins in flight it gives 500. Spending during a flight can bring
// the balance below the held coins, and then 0 is shown.
int NodeCoins::shownCount()
{
    return int(std::max<long long>(0, (long long)count() - coinsInFlight));
}

void NodeCoins::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!widget)
        return;
    switch (event)
    {
    case eng::ui::TouchEvent::Began:
        widget->setColor({180, 180, 180});
        break;
    case eng::ui::TouchEvent::Ended:
        widget->setColor({255, 255, 255});
        eng::Notifications::instance().post("show_coins_store");
        break;
    // A cancelled touch must also undo the grey tint, but does not open the store.
    case eng::ui::TouchEvent::Cancelled:
        widget->setColor({255, 255, 255});
        break;
    default:
        break;
    }
}

eng::Vec2 NodeCoins::getCurvePoint(eng::Vec2 from, eng::Vec2 to)
{
    return GameItemStore::getFlyControlPointUp(from, to);
}

namespace
{

/// The twelve coins of a fly-in; the counters show `counted` of the held coins as they land:
/// counted / 12 with each coin, the rest last.
void flyCoins(eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int counted, float startDelay)
{
    // For 100 coins each flying coin counts 8, together 96, and the rest node adds the last 4.
    // Below 12 the share is 0 and the whole amount arrives with the rest.
    const int share = counted / NodeCoins::kFlyingCoins;
    float lastDelay = 0;
    for (int i = 0; i < NodeCoins::kFlyingCoins; ++i)
    {
        eng::ui::LayoutRoot* coin = eng::ui::LayoutLoader::load(getTableString(673));
        coin->runTimeline()->play(0, 11, true);
        parent->addChild(coin, 11);
        coin->setRotation(float(eng::random::next() % 360));
        coin->setPosition(from);
        coin->setVisible(false);
        const eng::Vec2 c1 = NodeCoins::getCurvePoint(from, to);
        const eng::Vec2 c2 = NodeCoins::getCurvePoint(from, to);
        // Coins leave 0.04 seconds apart plus 0, 0.02 or 0.04 at random, so the last wait is at
        // most 0.48. The longest one times the rest node below.
        const float wait = float(i) * 0.04f + float(eng::random::next() % 3) * 0.02f;
        lastDelay = std::max(lastDelay, wait);
        // Tied to the coin node, so its share is released even if the coin is removed before it
        // lands.
        auto land = FlyingGrant::attach(coin, [share] { NodeCoins::showLanded(share); });
        coin->runAction(eng::seq(eng::delay(startDelay), eng::show(), eng::delay(wait),
                                 eng::curveTo(NodeCoins::kCoinFlightSeconds, c1, c2, to),
                                 eng::callFunc(
                                     [land]
                                     {
                                         land();
                                         playSound("twostoryOnto_glo_ski");
                                     }),
                                 eng::removeSelf()));
    }
    // An empty node that only carries the timer and the landing step for the remainder.
    eng::Node* rest = eng::Node::create();
    parent->addChild(rest);
    const int remainder = counted % NodeCoins::kFlyingCoins;
    auto land = FlyingGrant::attach(rest, [remainder] { NodeCoins::showLanded(remainder); });
    // Without a delay the caller has already played this sound, so it is played here only for a
    // delayed start.
    if (startDelay > 0)
        runAfterDelay(
            rest, [] { playSound("twostoryOnto_cha_how"); }, startDelay);
    // Fires 0.1 seconds after the last coin lands: with no start delay and a longest wait of 0.48,
    // at 2.08 seconds.
    rest->runAction(eng::seq(eng::delay(startDelay + lastDelay + 0.1f + NodeCoins::kCoinFlightSeconds),
                             eng::callFunc(land), eng::removeSelf()));
}

} // namespace

void NodeCoins::showAddEffect(eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int amount, float startDelay)
{
    if (!parent || startDelay <= 0)
        playSound("twostoryOnto_cha_how");
    // With nowhere to fly, the coins are paid without a hold, so the counters show them at once.
    if (!parent)
    {
        ENG_LOGW("NodeCoins::showAddEffect without a parent: %d coins paid without a flight", amount);
        addCoins(amount);
        return;
    }
    // Held back from the counters first, so the payment's own change notice shows nothing yet.
    const int shown = std::max(amount, 0);
    holdBack(shown);
    // Passes the amount as given. For 100 coins on a balance of 500, the balance becomes 600 while
    // the counters stay at 500 until coins land.
    addCoins(amount);
    flyCoins(parent, from, to, shown, startDelay);
}

void NodeCoins::showPaidEffect(eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int amount, HeldCoins* held)
{
    playSound("twostoryOnto_cha_how");
    // Without held coins the count is 0: twelve coins still fly, but the counters do not move.
    const int counted = held ? held->take(amount) : 0;
    // Without a parent no coin will land, so the hold is released here; otherwise it would stay
    // subtracted from the counters.
    if (parent)
        flyCoins(parent, from, to, counted, 0.0f);
    else
        showLanded(counted);
}
