/*
 * Binds the icon's layout to the maze's countdown and to the runs its tickets pay for. init clears
 * the cached end time, loads the layout, finds plate and badge directly under it and calls
 * updateView; a tap hands the base a factory for the maze layer.
 */
#include "src/boardgames/NodePandaMazeIcon.h"

#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

NodePandaMazeIcon::NodePandaMazeIcon() : NodeEventIcon(&PandaMazeLayer::getSecondsLeft, -1) {}

NodePandaMazeIcon* NodePandaMazeIcon::create()
{
    return eng::makeObject<NodePandaMazeIcon>();
}

bool NodePandaMazeIcon::init()
{
    using eng::ui::child;
    PandaMazeLayer::endTime = -1; // read again from the scheduler
    if (!initOnLayout(kLayoutEntry, kRootName))
        return false;
    timeline()->play(0, 110, true);
    auto* plate = child<eng::ui::Image>(layout(), getTableString(kPlateEntry));
    bindCountdown(plate, child<eng::ui::Text>(plate, "Text"));
    badge_ = child<eng::Node>(layout(), getTableString(kBadgeEntry));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    updateView();
    return true;
}

void NodePandaMazeIcon::updateView()
{
    NodeEventIcon::updateView();
    // The badge is null until init has found it.
    if (!badge_)
        return;
    const bool pays = PandaMazeLayer::hasEnoughTickets();
    badge_->setVisible(pays);
    // Below a run's cost the text keeps its old number, unseen because the badge is hidden.
    if (pays)
        LangText::setLangString(badgeText_, std::to_string(PandaMazeLayer::getTicketProgress().plays));
}

void NodePandaMazeIcon::openEvent()
{
    // The cast makes the lambda return the base pointer.
    openOnMainScene(PandaMazeLayer::kNameEntry, [] { return static_cast<eng::Node*>(PandaMazeLayer::create()); });
}
