/*
 * Keeps the banana balance in the key-value store and shows it in a popup's counter. addBananas
 * writes the new balance first and then posts the change, so a counter bound by setNodes rereads
 * the store and needs no copy of its own. addAnimation splits a sum over flying icons that each
 * pay through addBananas on landing, so the shown number climbs during the flight. The destructor
 * drops the observer, whose callback holds a raw this.
 */
#include "src/runner/NodeBananaCounter.h"

#include "src/core/FlyingGrant.h"
#include "src/core/GameEffects.h"
#include "src/runner/RunNames.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <string>

int NodeBananaCounter::count()
{
    return std::max(0, eng::KeyValueStore::shared().getInt(kCountKey, 0));
}

void NodeBananaCounter::addBananas(int n)
{
    // Summed in 64 bits, so a balance near INT_MAX stops there instead of overflowing, and a
    // negative n larger than the balance ends at 0.
    const long long sum = static_cast<long long>(count()) + n;
    eng::KeyValueStore::shared().setInt(kCountKey, int(std::clamp<long long>(sum, 0, INT_MAX)));
    eng::Notifications::instance().post(kChangeNotification);
}

NodeBananaCounter* NodeBananaCounter::create()
{
    return eng::makeObject<NodeBananaCounter>();
}

NodeBananaCounter::~NodeBananaCounter()
{
    eng::Notifications::instance().removeAllObservers(this);
}

// Either argument may be null: without a holder there is no text to update, and without a parent
// the counter is neither added nor placed.
void NodeBananaCounter::setNodes(eng::Node* holder, eng::Node* parent)
{
    holder_ = holder;
    if (holder_)
    {
        eng::ui::Timeline* timeline =
            eng::ui::LayoutLoader::loadTimeline(run_names::name(run_names::kBananaCounterLayout));
        holder_->runAction(timeline);
        timeline->play(0, 0, false);
        text_ = eng::ui::child<eng::ui::Text>(
            eng::ui::child<eng::Node>(holder_, run_names::name(run_names::kBananaCounterButton)), "Text");
    }
    if (parent)
    {
        // Added first, then placed: the holder's position goes through world space because its
        // parent need not be the counter's parent.
        parent->addChild(this);
        if (holder_ && holder_->parent())
            setPosition(parent->toNode(holder_->parent()->toWorld(holder_->position())));
    }
    updateView();
    eng::Notifications::instance().addObserver(this, kChangeNotification, [this] { updateView(); });
}

void NodeBananaCounter::updateView()
{
    if (text_)
        text_->setText(std::to_string(count()));
}

// Takes the midpoint of the flight and pushes it sideways by half of 0.3 to 0.7 of the length.
// From (0, 0) to (100, 0) theta is 90 degrees, so the point has x 50 and y between 15 and 35. The
// two factors are drawn separately, so a slanted flight need not be pushed at an exact right
// angle.
eng::Vec2 NodeBananaCounter::controlPoint(eng::Vec2 from, eng::Vec2 to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float theta = std::atan2(dy, dx) + std::numbers::pi_v<float> / 2;
    const float kx = float(eng::random::next() % 5) * 0.1f + 0.3f;
    const float ky = float(eng::random::next() % 5) * 0.1f + 0.3f;
    return {from.x + (dx + kx * length * std::cos(theta)) * 0.5f, from.y + (dy + ky * length * std::sin(theta)) * 0.5f};
}

void NodeBananaCounter::addAnimation(eng::Node* /*node*/, eng::Vec2 from, int amount)
{
    playSound("twostoryOnto_cha_how");
    const eng::Vec2 start = toNode(from);
    const eng::Vec2 end{-50, 0};
    // Integer share: 100 bananas give 8 per icon, 96 in all, and payRest adds the other 4.
    const int share = amount / kFlyingBananas;
    float longestDelay = 0;
    for (int i = 0; i < kFlyingBananas; ++i)
    {
        eng::ui::LayoutRoot* icon = eng::ui::LayoutLoader::load(run_names::name(run_names::kBananaIconLayout));
        icon->runTimeline()->play(0, 11, true);
        addChild(icon);
        icon->setPosition(start);
        icon->setRotation(float(eng::random::next() % 360));
        icon->setVisible(false);
        const float wait = float(i) * 0.04f + float(eng::random::next() % 3) * 0.02f;
        longestDelay = std::max(longestDelay, wait);
        const eng::Vec2 control1 = controlPoint(start, end);
        const eng::Vec2 control2 = controlPoint(start, end);
        // The callback captures values only, not this, so paying does not depend on the counter's
        // members.
        std::function<void()> land = FlyingGrant::attach(icon,
                                                         [share, first = i == 0]
                                                         {
                                                             NodeBananaCounter::addBananas(share);
                                                             if (first)
                                                                 playSound("twostoryOnto_glo_ski");
                                                         });
        icon->runAction(eng::seq(eng::delay(wait), eng::show(), eng::curveTo(kFlightSeconds, control1, control2, end),
                                 eng::callFunc(std::move(land)), eng::removeSelf()));
    }
    eng::Node* rest = eng::Node::create();
    addChild(rest);
    std::function<void()> payRest =
        FlyingGrant::attach(rest, [left = amount % kFlyingBananas] { NodeBananaCounter::addBananas(left); });
    // The last icon sets off after at most 0.44 + 0.04 = 0.48 s, so the rest is paid no later than
    // 2.08 s after the start, 0.1 s behind the last landing.
    rest->runAction(eng::seq(eng::delay(longestDelay + 0.1f + kFlightSeconds), eng::callFunc(std::move(payRest)),
                             eng::removeSelf()));
}
