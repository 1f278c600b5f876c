/*
 * Plays a banner's timeline with the latest tip whenever the show notification is posted. A caller
 * of showCall needs no banner object: the text travels in a static string, and setNodes must have
 * run for a banner to listen.
 */
#include "src/core/ItemMergeTips.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <utility>

void ItemMergeTips::showCall(std::string text)
{
    // Stored before the post, because show reads it when notified.
    contentString = std::move(text);
    eng::Notifications::instance().post(kShowNotification);
}

ItemMergeTips* ItemMergeTips::create()
{
    return eng::makeObject<ItemMergeTips>();
}

ItemMergeTips::~ItemMergeTips()
{
    // The observer captures this, so it must not outlive the banner.
    eng::Notifications::instance().removeAllObservers(this);
}

void ItemMergeTips::setNodes(eng::Node* root, eng::Node* parent)
{
    root_ = root;
    if (root != nullptr)
    {
        root->setLocalZ(10);
        timeline_ = playNodeTimeline(root, getTableString(kLayoutEntry), 87, 87, false);
        // Rests the banner on the frame where show ends, until the first tip plays it from 0.
        if (timeline_)
            timeline_->gotoFrameAndPause(87);
    }
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this, 0, kNodeName);
    text_ = eng::ui::child<eng::ui::Text>(root, "Text");
    eng::Notifications::instance().addObserver(this, kShowNotification, [this] { show(); });
}

void ItemMergeTips::show()
{
    if (timeline_)
        timeline_->play(0, 87, false);
    if (text_ != nullptr)
        LangText::setLangString(text_, contentString);
}
