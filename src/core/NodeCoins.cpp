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
    endPos = icon->toWorld({-84, 0});
    eng::Notifications::instance().addObserver(this, CoinBalance::kChangedNotification, [this] { updateView(); });
}

void NodeCoins::updateView()
{
    setCountLabel(label_, LangText::formatThousands(count()));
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

void NodeCoins::showAddEffect(eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int amount)
{
    playSound("twostoryOnto_cha_how");
    if (!parent)
    {
        ENG_LOGW("NodeCoins::showAddEffect without a parent: %d coins paid at once", amount);
        addCoins(amount);
        return;
    }
    const int share = amount / kFlyingCoins;
    float lastDelay = 0;
    for (int i = 0; i < kFlyingCoins; ++i)
    {
        eng::ui::LayoutRoot* coin = eng::ui::LayoutLoader::load(getTableString(673));
        coin->runTimeline()->play(0, 11, true);
        parent->addChild(coin, 11);
        coin->setRotation(float(eng::random::next() % 360));
        coin->setPosition(from);
        coin->setVisible(false);
        const eng::Vec2 c1 = getCurvePoint(from, to);
        const eng::Vec2 c2 = getCurvePoint(from, to);
        const float wait = float(i) * 0.04f + float(eng::random::next() % 3) * 0.02f;
        lastDelay = std::max(lastDelay, wait);
        auto land = FlyingGrant::attach(coin, [share] { addCoins(share); });
        coin->runAction(eng::seq(eng::show(), eng::delay(wait), eng::curveTo(kCoinFlightSeconds, c1, c2, to),
                                 eng::callFunc(
                                     [land]
                                     {
                                         land();
                                         playSound("twostoryOnto_glo_ski");
                                     }),
                                 eng::removeSelf()));
    }
    eng::Node* rest = eng::Node::create();
    parent->addChild(rest);
    const int remainder = amount % kFlyingCoins;
    auto land = FlyingGrant::attach(rest, [remainder] { addCoins(remainder); });
    rest->runAction(
        eng::seq(eng::delay(lastDelay + 0.1f + kCoinFlightSeconds), eng::callFunc(land), eng::removeSelf()));
}
