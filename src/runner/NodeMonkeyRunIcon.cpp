#include "src/runner/NodeMonkeyRunIcon.h"

#include "src/core/GameUtils.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/RunNames.h"

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <string>

NodeMonkeyRunIcon::NodeMonkeyRunIcon() : NodeEventIcon(&LayerMonkeyRunEvent::getSecondsLeft, -1) {}

NodeMonkeyRunIcon* NodeMonkeyRunIcon::create()
{
    return eng::makeObject<NodeMonkeyRunIcon>();
}

bool NodeMonkeyRunIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    layout_ = addThemedLayout(run_names::kMonkeyRunIconLayout, "MonkeyRunIconRoot", badge_, badgeText_);
    timeline_ = layout_->runTimeline();
    timeline_->play(0, 110, true);
    countdown_ = label();
    updateView();
    return true;
}

void NodeMonkeyRunIcon::updateView()
{
    const int left = LayerMonkeyRunEvent::getSecondsLeft();
    setVisible(left >= 0);
    if (!countdown_ || left < 0)
        return;
    countdown_->setText(formatTime(left));
    const bool pays = LayerMonkeyRunEvent::canPlay();
    if (badge_)
        badge_->setVisible(pays);
    if (pays && badgeText_)
        badgeText_->setText(std::to_string(int(LayerMonkeyRunEvent::getPlayProgress().plays)));
}

void NodeMonkeyRunIcon::openEvent()
{
    openOnMainScene(run_names::kLobbyName, [] { return static_cast<eng::Node*>(LayerMonkeyRunEvent::create()); });
}
