/*
 * Shows the stored ticket count as if the newest ticket were just arriving. init finds the
 * widgets, sets the state before that ticket and starts per-frame updates; update then moves p_
 * from 0 to 1 and passes base_ plus p_ to show, which places bar and marker together.
 */
#include "src/minigames/NodeShellTicket.h"

#include "src/core/LangText.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

NodeShellTicket* NodeShellTicket::create()
{
    return eng::makeObject<NodeShellTicket>();
}

bool NodeShellTicket::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load("shell/shell_ticket.csb");
    root->setName(kRootName);
    addChild(root);
    title_ = child<eng::ui::Text>(root, "title");
    count_ = child<eng::ui::Text>(root, "count");
    bar_ = child<eng::ui::ProgressBar>(root, "bar");
    marker_ = child<eng::ui::Text>(root, "marker");
    full_ = child<eng::Node>(root, "full");
    updateTexts();
    const int t = eng::KeyValueStore::shared().getInt("shell_ticket", 10);
    full_->setVisible(t > 9);
    // A stored 7 gives base 6, so the widget runs from 6/10 to 7/10; from ten tickets on the base
    // stays 9.
    base_ = t < 10 ? t - 1 : 9;
    count_->setText(std::to_string(base_) + "/10");
    show(float(base_));
    timeline_ = root->runTimeline();
    timeline_->play(0, 275, false);
    scheduleUpdate();
    return true;
}

void NodeShellTicket::update(float dt)
{
    p_ = std::min(1.0f, p_ + dt * 0.5f);
    const int t = eng::KeyValueStore::shared().getInt("shell_ticket", 10);
    base_ = t < 10 ? t - 1 : 9;
    full_->setVisible(t > 9);
    // floor(p_) stays 0 until p_ reaches 1, so the number steps up only when the bar has arrived.
    count_->setText(std::to_string(base_ + int(std::floor(p_))) + "/10");
    show(float(base_) + p_);
    if (p_ >= 1.0f)
        unscheduleUpdate();
}

void NodeShellTicket::show(float shown)
{
    const float percent = shown / 10.0f * 100.0f;
    bar_->setPercent(percent);
    marker_->setPositionX(percent / 100.0f * 222.0f);
}

void NodeShellTicket::updateTexts()
{
    LangText::setLangStringById(title_, 254);
}
