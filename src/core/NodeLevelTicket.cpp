/*
 * Raises one event's ticket count and shows it in the HUD. setNodes finds the label and, with
 * holder art, the timeline; flyTicket then adds to the integer behind count_ at once and sends a
 * node along a curve. The label is rewritten a third of a second after that node lands, so label
 * and count differ while a ticket is on its way. Subclasses hook in through bound, landed,
 * flightSeconds and countsTicketsNow.
 */
#include "src/core/NodeLevelTicket.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"

#include <cmath>
#include <string>

// Label and timeline are cleared first, so a second binding keeps nothing from the earlier
// placeholder. A null placeholder leaves both null, and the later methods test for that.
void NodeLevelTicket::setNodes(eng::Node* placeholder, eng::Node* hud)
{
    placeholder_ = placeholder;
    hud_ = hud;
    label_ = nullptr;
    timeline_ = nullptr;
    if (placeholder != nullptr && art_.timelineEntry > 0)
    {
        label_ = eng::ui::child<eng::ui::Text>(eng::ui::child<eng::Node>(placeholder, getTableString(146)), "Text");
        timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(art_.timelineEntry));
        placeholder->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    else if (placeholder != nullptr)
    {
        label_ = eng::ui::child<eng::ui::Text>(placeholder, "Text");
    }
    // A counter that already has a parent stays where it is, so binding again does not add it
    // twice.
    if (hud != nullptr && parent() == nullptr)
        hud->addChild(this);
    // Runs before the two updates, so a label that an override sets through setLabel gets its text
    // right away.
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

// Reads the placeholder's flag, not the clock: after the event ends this stays true until
// updateVisible runs again.
bool NodeLevelTicket::isShown() const
{
    return placeholder_ && placeholder_->isVisible();
}

// Writes the current count, not the landed tickets. With a count of 3 and two single tickets in
// the air, the first landing already shows "x5".
void NodeLevelTicket::updateView()
{
    if (label_ != nullptr)
        label_->setText("x" + std::to_string(*count_));
}

// One node flies whatever n is: n = 3 raises the count by 3 with a single ticket.
void NodeLevelTicket::flyTicket(eng::Vec2 from, int n)
{
    if (n < 1)
        return;
    // Branches off before the count is raised, because flyHolderTicket adds n itself; adding first
    // would count the tickets twice.
    if (art_.ticketEntry > 0)
    {
        flyHolderTicket(from, n);
        return;
    }
    *count_ += n;
    // With nowhere to fly there is no landing to update the label, so it is written at once.
    if (!placeholder_ || hud_ == nullptr)
    {
        updateView();
        return;
    }
    const eng::Vec2 start = hud_->toNode(from);
    const eng::Size size = placeholder_->contentSize();
    // The placeholder's centre goes from its own space through world space to the HUD's, since the
    // ticket is the HUD's child. A 100 by 60 placeholder gives the local point (50, 30).
    const eng::Vec2 end = hud_->toNode(placeholder_->toWorld({size.width / 2.0f, size.height / 2.0f}));
    eng::Sprite* ticket = eng::Sprite::createWithFrameName(icon_);
    ticket->setPosition(start);
    hud_->addChild(ticket, 20);
    playSound(kFlySound);
    ++inFlight_;
    const float seconds = flightSeconds(start, end);
    eng::Ptr<NodeLevelTicket> self = this;
    ticket->runAction(eng::seq(eng::curveTo(seconds, GameItemStore::getFlyControlPoint(start, end),
                                            GameItemStore::getFlyControlPoint(start, end), end),
                               eng::callFunc(
                                   [self]
                                   {
                                       // Lowered before landed(), so an override that asks
                                       // ticketsInFlight() no longer counts this ticket and reads
                                       // 0 on the last one.
                                       --self->inFlight_;
                                       playSound(kLandSound);
                                       if (self->timeline_)
                                           self->timeline_->play(0, 40, false);
                                       self->landed();
                                       runAfterDelay(
                                           self.get(), [raw = self.get()] { raw->updateView(); }, 1.0f / 3.0f);
                                   }),
                               eng::removeSelf()));
}

// A distance of 640 points takes 0.5 s.
float NodeLevelTicket::flightSeconds(eng::Vec2 start, eng::Vec2 end) const
{
    return distance(start.x, start.y, end.x, end.y) / 1280.0f;
}

void NodeLevelTicket::flyHolderTicket(eng::Vec2 from, int n)
{
    *count_ += n;
    eng::Node* holder = placeholder_.get();
    if (holder == nullptr)
    {
        updateView();
        return;
    }
    const eng::Vec2 start = holder->toNode(from);
    const eng::Vec2 end{0, 0};
    const float seconds = flightSeconds(start, end);
    // Computed once and used for both trail and ticket, so that the two follow the same curve in
    // the same time.
    const eng::Vec2 c1 = GameItemStore::getFlyControlPoint(start, end);
    const eng::Vec2 c2 = GameItemStore::getFlyControlPoint(start, end);
    if (eng::Particles* trail = addParticle(holder, kTrailParticle, {0.5f, 0.5f}, start, 1.0f))
        trail->runAction(eng::seq(eng::curveTo(seconds, c1, c2, end), eng::removeSelf()));
    eng::Node* ticket = eng::ui::LayoutLoader::load(getTableString(art_.ticketEntry));
    ticket->setPosition(start);
    holder->addChild(ticket, 20);
    playSound(kFlySound);
    ++inFlight_;
    eng::Ptr<NodeLevelTicket> self = this;
    // The ticket is hidden at the end of its flight but stays in the tree; the delayed call
    // removes it together with the label's update.
    ticket->runAction(eng::seq(eng::curveTo(seconds, c1, c2, end), eng::hide(),
                               eng::callFunc(
                                   [self, ticket]
                                   {
                                       --self->inFlight_;
                                       if (self->timeline_)
                                           self->timeline_->play(0, 40, false);
                                       playSound(kLandSound);
                                       self->landed();
                                       eng::Ptr<eng::Node> landedTicket = ticket;
                                       runAfterDelay(
                                           self.get(),
                                           [raw = self.get(), landedTicket]
                                           {
                                               raw->updateView();
                                               landedTicket->removeFromParent();
                                           },
                                           1.0f / 3.0f);
                                   })));
}
