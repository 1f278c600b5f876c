/*
 * Wires a clock layout to the widget once, after which the host pushes in each new time through
 * setSeconds. The hands turn by endless actions of their own and do not follow the seconds shown.
 */
#include "src/core/CountdownText.h"

#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
// Warns only when the parent exists, so a missing clock group is reported once and not again for
// the dial and the hands under it.
eng::Node* part(eng::Node* parent, int entry, const char* what)
{
    eng::Node* node = eng::ui::child<eng::Node>(parent, getTableString(entry));
    if (!node && parent)
        ENG_LOGW("countdown: no %s (entry %d); it is left out", what, entry);
    return node;
}

// Both hands are given whole turns, so each repeat ends at the angle where it began and the motion
// has no jump.
void turnForever(eng::Node* hand, float seconds, float degrees)
{
    if (hand)
        hand->runAction(eng::repeatForever(eng::rotateBy(seconds, degrees)));
}
} // namespace

CountdownText* CountdownText::create()
{
    return eng::makeObject<CountdownText>();
}

bool CountdownText::init()
{
    return eng::Node::init();
}

void CountdownText::setNodes(eng::Node* layoutNode, eng::Node* parent, std::string_view layoutFile)
{
    if (!layoutNode)
    {
        ENG_LOGW("countdown: no layout node; the widget shows nothing");
        return;
    }
    layout_ = layoutNode;
    timeline_ = eng::ui::LayoutLoader::loadTimeline(layoutFile);
    layoutNode->runAction(timeline_.get());
    timeline_->play(0, 0, false);
    // A widget that already has a parent stays where it is.
    if (parent && this->parent() == nullptr)
        parent->addChild(this, 0, getTableString(kNameEntry));

    eng::Node* clock = part(layoutNode, kClockEntry, "clock group");
    eng::Node* dial = part(clock, kDialEntry, "dial");
    fastHand_ = part(dial, kFastHandEntry, "hand");
    slowHand_ = part(dial, kSlowHandEntry, "hand");
    // The text sits in the clock group itself, beside the dial and not inside it.
    label_ = clock ? eng::ui::child<eng::ui::Text>(clock, "Text") : nullptr;
    if (!label_)
        ENG_LOGW("countdown: no text in the clock group; the time is not shown");
    // 360 degrees in 20 s is 18 a second; the fast hand's 720 in 10 s is 72, four times as quick.
    turnForever(slowHand_, kSlowTurnSeconds, kSlowTurnDegrees);
    turnForever(fastHand_, kFastTurnSeconds, kFastTurnDegrees);
}

void CountdownText::setSeconds(int secs)
{
    // Without a text, or before setNodes, the call does nothing.
    if (label_)
        LangText::setLangString(label_, formatTime(secs));
}
