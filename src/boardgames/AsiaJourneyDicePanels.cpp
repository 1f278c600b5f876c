/*
 * Looks up the widgets of the dice and ticket panels once and then drives them. findDicePanels
 * fills a DicePanels with pointers found by table ids, sets the fixed texts and starts the
 * timelines; showTickets and playRoll work on that struct, so it has to be filled first. The last
 * two functions are independent helpers for world positions and for blocking touches on the map.
 */
#include "src/boardgames/AsiaJourneyDicePanels.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>
#include <utility>

namespace asia_journey
{

namespace
{

} // namespace

// Searches from the outside in: each lookup starts from a node found before it, so the order
// matters. The result points into the tree under top and is of use only while those nodes exist.
DicePanels findDicePanels(eng::Node* top)
{
    DicePanels p;
    p.rollPanel = tableChild<eng::Node>(top, 2756);
    p.rollTimeline = eng::ui::LayoutLoader::loadTimeline(getTableString(2757));
    // The timeline is run as an action on its panel. One that did not load stays null in the
    // struct, so later users have to test it as playRoll does.
    if (p.rollTimeline)
        p.rollPanel->runAction(p.rollTimeline.get());
    eng::Node* rollGroup = tableChild<eng::Node>(p.rollPanel, 705);
    p.glow = tableChild<eng::Node>(rollGroup, 2760);
    p.rollButton = tableChild<eng::ui::Button>(rollGroup, 2761);
    p.dieNode = tableChild<eng::Node>(p.rollButton, 2762);
    p.dieTimeline = eng::ui::LayoutLoader::loadTimeline(getTableString(2763));
    // Runs on the roll panel too, not on the die node, which playRoll animates with its own
    // actions.
    if (p.dieTimeline)
        p.rollPanel->runAction(p.dieTimeline.get());
    p.dieSprite = tableChild<eng::Sprite>(tableChild<eng::Node>(p.dieNode, 170), 2765);
    p.diceText = tableChild<eng::ui::Text>(tableChild<eng::Node>(rollGroup, 245), 2767);
    p.hintBubble = tableChild<eng::Node>(rollGroup, 301);
    std::string hint = LangText::getString("hit_asia_journey.csv", 15);
    LangText::setLangStringWrapped(tableChild<eng::ui::Text>(p.hintBubble, 225), hint, 1);

    p.ticketPanel = tableChild<eng::Node>(top, 2770);
    p.ticketTimeline = eng::ui::LayoutLoader::loadTimeline(getTableString(2771));
    if (p.ticketTimeline)
        p.ticketPanel->runAction(p.ticketTimeline.get());
    eng::Node* ticketGroup = tableChild<eng::Node>(p.ticketPanel, 2772);
    std::string ticketHint = LangText::getString("hit_asia_journey.csv", 27);
    LangText::setLangStringWrapped(tableChild<eng::ui::Text>(ticketGroup, 111), ticketHint, 3);
    p.playButton = tableChild<eng::ui::Button>(ticketGroup, 2774);
    UiTheme::updateButton41Theme(p.playButton);
    LangText::setLangString(eng::ui::child<eng::ui::Text>(p.playButton, "Text"),
                            LangText::getString("hit_asia_journey.csv", 34));
    p.ticketBar = tableChild<eng::ui::ProgressBar>(ticketGroup, 2776);
    p.ticketText = tableChild<eng::ui::Text>(ticketGroup, 2777);
    return p;
}

void showTickets(const DicePanels& panels)
{
    // A negative count is shown as 0.
    const int tickets = std::max(LayerAsiaJourneyEvent::getTickets(), 0);
    // The inner cast drops the fraction, so the bar gets whole percents: 5 tickets give 41.67,
    // passed as 41, beside the text "5/12".
    panels.ticketBar->setPercent(float(int(float(tickets) / 12.0f * 100.0f)));
    panels.ticketText->setText(std::to_string(tickets) + "/12");
}

void playRoll(const DicePanels& panels, int dieFrom, std::function<void()> landed)
{
    eng::Node* particles = panels.diceText->parent();
    addParticle(particles, "difference/twostoryOnto_man_job.plist", {0.5f, 0.5f}, {35, 36}, 1.0f);
    addParticle(particles, "difference/twostoryOnto_con_lifeboat.plist", {0.5f, 0.5f}, {35, 36}, 1.0f);
    // A bubble already shrunk to nothing is left alone. Otherwise its running actions are stopped
    // first, so that they do not work against the shrinking.
    if (panels.hintBubble->scale() > 0)
    {
        panels.hintBubble->stopAllActions();
        panels.hintBubble->runAction(eng::scaleTo(0.2f, 0.0f));
    }
    // Plays an 18-frame stretch chosen by the caller: dieFrom 36 runs from frame 36 to 54.
    if (panels.dieTimeline)
        panels.dieTimeline->play(dieFrom, dieFrom + 18, false);
    // Growing and shrinking take 0.3 s each, matching the 0.6 s jump, which has no offset and so
    // ends where it began. landed runs after that, timed by these actions and not by the die
    // timeline, so it comes even when no timeline was loaded.
    panels.dieNode->runAction(eng::seq(
        eng::spawn(eng::seq(eng::scaleTo(0.3f, 1.5f), eng::scaleTo(0.3f, 1.0f)), eng::jumpBy(0.6f, {0, 0}, 150, 1)),
        eng::callFunc(std::move(landed))));
    // Dims and shrinks for 0.3 s, then recovers for 0.3 s, ending together with the die's jump.
    panels.glow->runAction(eng::seq(eng::spawn(eng::scaleTo(0.3f, 0.3f), eng::fadeTo(0.3f, 20)),
                                    eng::spawn(eng::scaleTo(0.3f, 1.0f), eng::fadeTo(0.3f, 255))));
}

eng::Vec2 worldOf(const eng::Node* node)
{
    // A node's position is in its parent's space, so the parent does the conversion. A null node
    // or one without a parent gives a default Vec2, which callers cannot tell from a real result
    // of the same value.
    return node && node->parent() ? node->parent()->toWorld(node->position()) : eng::Vec2{};
}

void blockMapTouches(bool blocked)
{
    // Does nothing while no map scene exists; the request is not remembered for a scene created
    // later.
    if (MapScene::instance)
        MapScene::instance->setTouchBlocked(blocked);
}

} // namespace asia_journey
