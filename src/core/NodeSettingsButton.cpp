/*
 * Keeps a badge in step with the inbox and opens the settings popup. setNodes binds the nodes,
 * subscribes to the inbox's change notification and draws the first state; after that each
 * notification leads to refresh.
 */
#include "src/core/NodeSettingsButton.h"

#include "src/core/HudButtonSupport.h"
#include "src/core/InboxMails.h"
#include "src/core/LayerSettings.h"
#include "src/core/StringTable.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"

NodeSettingsButton* NodeSettingsButton::create()
{
    return eng::makeObject<NodeSettingsButton>();
}

// The observer's callback captures this, so it has to be removed before the object is gone.
NodeSettingsButton::~NodeSettingsButton()
{
    eng::Notifications::instance().removeAllObservers(this);
}

void NodeSettingsButton::setNodes(eng::Node* parent, eng::Node* hud)
{
    if (!parent || !hud)
        return;
    parent->addChild(this);
    button_ = hud::bindButton(hud, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    badge_ = eng::ui::child<eng::Node>(hud, getTableString(hud::kBadgeEntry));
    if (badge_)
    {
        timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(kBadgeLayoutEntry));
        badge_->runAction(timeline_.get());
    }
    eng::Notifications::instance().addObserver(this, InboxMails::kChangedNotification, [this] { refresh(); });
    // The notification reports later changes, so the present state is drawn here.
    refresh();
}

void NodeSettingsButton::refresh()
{
    const bool unread = InboxMails::unreadCount() >= 1;
    if (badge_)
        badge_->setVisible(unread);
    if (!timeline_)
        return;
    if (unread)
    {
        // A loop already running is left alone; otherwise each inbox change would throw it back to
        // frame 1.
        if (!timeline_->isLooping() || !timeline_->isPlaying())
            timeline_->play(1, 200, true);
    }
    else
    {
        // Frame 0 lies outside the loop of 1 to 200 and serves as the rest pose.
        timeline_->gotoFrameAndPause(0);
    }
}

void NodeSettingsButton::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!hud::hudPress(widget, event, true))
        return;
    eng::Node* host = eng::Stage::instance().runningScene();
    // A popup already open under this name makes the tap do nothing.
    if (!host || host->childByName(LayerSettings::kName))
        return;
    LayerSettings::type = 0;
    if (LayerSettings* settings = LayerSettings::create())
        host->addChild(settings, 0, LayerSettings::kName);
}
