/*
 * Carries a maze popup from opening to closing with free functions that keep no state of their
 * own. openMazePopup hands back the root, timeline and panel, and the title, text and button
 * helpers fill that panel. For a purchase, collectHeld pays first and sets the coins aside, and
 * flyPaidMazeRewards then shows what was paid, so the flights never decide whether the player gets
 * it. closeMazePopupAfter plays the closing frames on the timeline that opened the popup and
 * removes it.
 */
#include "src/boardgames/PandaMazePopup.h"

#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/HeldCoins.h"
#include "src/core/NodeCoins.h"
#include "src/core/LangText.h"
#include "src/core/LayoutNames.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

MazePopupParts openMazePopup(eng::Node* owner, int layoutEntry, std::string_view sound, int openEnd)
{
    using eng::ui::child;
    MazePopupParts parts;
    if (!sound.empty())
        playSound(sound);
    parts.root = eng::ui::LayoutLoader::load(getTableString(layoutEntry));
    nameLayoutRoot(owner, parts.root);
    owner->addChild(parts.root);
    // Added to the position the layout came with, so the call must not be repeated on the same
    // root.
    parts.root->setPositionX(parts.root->positionX() + float(UiTheme::layoutOffsetX()));
    addTouchDim(parts.root, child<eng::Node>(parts.root, getTableString(6)), 220);
    parts.timeline = parts.root->runTimeline();
    parts.timeline->play(0, openEnd, false);
    parts.panel = child<eng::Node>(child<eng::Node>(parts.root, getTableString(41)), getTableString(7));
    return parts;
}

// Exactly one of picture and label is visible when the panel has both. The label gets its text in
// every language, although English hides it.
void setMazeTitle(eng::Node* panel, std::string_view text)
{
    const bool english = LangText::getLanguageIndex() == 0;
    if (eng::Node* picture = eng::ui::child<eng::Node>(panel, getTableString(90)))
        picture->setVisible(english);
    if (eng::ui::Text* label = eng::ui::child<eng::ui::Text>(panel, getTableString(89)))
    {
        label->setVisible(!english);
        LangText::setLangString(label, text);
    }
}

PandaMazeLayer* findMaze(const eng::Node* popup)
{
    // Works once the popup has been added to its parent; before that there are no siblings to
    // search and the result is null.
    const eng::Node* host = popup ? popup->parent() : nullptr;
    return host ? host->childAs<PandaMazeLayer>(getTableString(PandaMazeLayer::kNameEntry)) : nullptr;
}

std::string mazeEntry(int entry)
{
    return getTableString(entry);
}

std::string mazeText(int id)
{
    return LangText::getString("hit_panda_maze.csv", id);
}

void wireMazeButton(eng::ui::Button* button, int tag,
                    std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler)
{
    if (!button)
        return;
    button->setTag(tag);
    button->setTouchCallback(std::move(handler));
}

std::string mazeCountText(int item, int count)
{
    return item == int(GameItem::Coins) ? LangText::formatThousands(count) : "X" + std::to_string(count);
}

namespace
{
/// Where the maze's popups fly what they pay: the counters at the top left.
constexpr eng::Vec2 kCounterTarget{50, 680};
} // namespace

void flyPaidMazeRewards(eng::Node* popup, const std::vector<MazeFlight>& flights, float scale, HeldCoins* held)
{
    // The effects are placed in the popup's parent, so they aren't tied to a popup that is about
    // to close. Without a parent the popup itself has to serve.
    eng::Node* host = popup->parent() ? popup->parent() : popup;
    for (size_t j = 0; j < flights.size(); ++j)
    {
        const MazeFlight& flight = flights[j];
        if (!flight.holder)
            continue;
        // A copy, because the delayed lambda below runs after the caller's list may be gone.
        const Item item = flight.item;
        const eng::Vec2 from = host->toNode(flight.holder->toWorld({})) + flight.offset;
        if (item.item == GameItem::Coins)
        {
            NodeCoins::showPaidEffect(host, from, kCounterTarget, item.count, held);
            continue;
        }
        // The wait goes by the place in the list, counting coins and skipped entries: the third
        // reward leaves after 0.4 s whatever the first two were.
        runAfterDelay(
            popup,
            [host, item, from, scale]
            {
                GameItemStore::flyPaidItemEffect(item.item, host, from, kCounterTarget, item.count, scale, false);
                playSound("twostoryOnto_com_persistence");
            },
            0.2f * float(j));
    }
}

bool collectHeld(OwedPurchases::Claim& claim, HeldCoins& held)
{
    // Adds up the coins before collect() is called, as the pack is read from the claim itself.
    int coins = 0;
    for (const Item& item : claim.pack().items)
        if (item.item == GameItem::Coins)
            coins += item.count;
    // The hold has to be in place before collect() pays. A claim that holds nothing sets no coins
    // aside.
    if (claim.holds())
        held.add(coins);
    return !claim.collect().empty();
}

void closeMazePopupAfter(eng::Node* popup, eng::ui::Timeline* timeline, float wait, float thenWait,
                         std::function<void()> last)
{
    // The lambda keeps this counted pointer, so the timeline stays alive through the wait.
    eng::Ptr<eng::ui::Timeline> held = timeline;
    popup->runAction(eng::seq(eng::delay(wait),
                              eng::callFunc(
                                  [held]
                                  {
                                      playSound("twostoryOnto_thi_tall");
                                      if (held)
                                          held->play(80, 100, false);
                                  }),
                              eng::delay(thenWait),
                              eng::callFunc(
                                  [last]
                                  {
                                      // Runs before the popup removes itself, so `last` can still
                                      // use the popup and its siblings.
                                      if (last)
                                          last();
                                  }),
                              eng::removeSelf()));
}
