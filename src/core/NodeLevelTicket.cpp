#include "src/core/NodeLevelTicket.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"

#include <string>

void NodeLevelTicket::setNodes(eng::Node* placeholder, eng::Node* hud)
{
    placeholder_ = placeholder;
    hud_ = hud;
    label_ = placeholder != nullptr ? eng::ui::child<eng::ui::Text>(placeholder, "Text") : nullptr;
    if (hud != nullptr && parent() == nullptr)
        hud->addChild(this);
    bound(placeholder);
    updateVisible();
    updateView();
}

bool NodeLevelTicket::countsTicketsNow() const
{
    return EventScheduler::secondsLeft(type_, window_) > 0;
}

void NodeLevelTicket::updateVisible()
{
    if (placeholder_)
        placeholder_->setVisible(countsTicketsNow());
}

bool NodeLevelTicket::isShown() const
{
    return placeholder_ && placeholder_->isVisible();
}

void NodeLevelTicket::updateView()
{
    if (label_ != nullptr)
        label_->setText("x" + std::to_string(*count_));
}

void NodeLevelTicket::flyTicket(eng::Vec2 from, int n)
{
    if (n < 1)
        return;
    *count_ += n;
    if (!placeholder_ || hud_ == nullptr)
    {
        updateView();
        return;
    }
    const eng::Vec2 start = hud_->toNode(from);
    const eng::Size size = placeholder_->contentSize();
    const eng::Vec2 end = hud_->toNode(placeholder_->toWorld({size.width / 2.0f, size.height / 2.0f}));
    eng::Sprite* ticket = eng::Sprite::createWithFrameName(icon_);
    ticket->setPosition(start);
    hud_->addChild(ticket, 20);
    playSound(kFlySound);
    ++inFlight_;
    const float seconds = distance(start.x, start.y, end.x, end.y) / 1280.0f;
    eng::Ptr<NodeLevelTicket> self = this;
    ticket->runAction(eng::seq(eng::curveTo(seconds, GameItemStore::getFlyControlPoint(start, end),
                                            GameItemStore::getFlyControlPoint(start, end), end),
                               eng::callFunc(
                                   [self]
                                   {
                                       --self->inFlight_;
                                       playSound(kLandSound);
                                       self->landed();
                                       runAfterDelay(
                                           self.get(), [raw = self.get()] { raw->updateView(); }, 1.0f / 3.0f);
                                   }),
                               eng::removeSelf()));
}
