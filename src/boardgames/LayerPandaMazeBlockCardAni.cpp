/*
 * Draws a weighted random reward when the node is set up, keeps it in two static fields, shows its
 * icon and count, and after a fixed delay tells the maze layer to take it. Granting is left to
 * that layer; this node then removes itself.
 */
#include "src/boardgames/LayerPandaMazeBlockCardAni.h"

#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

// Each test rolls afresh, so its percentage applies to what the earlier tests left: 40 % coins, 60
// x 0.8 = 48 % lives, 12 x 0.85 = 10.2 % item 2, then 1.62 % item 5, 0.171 % item 3 and 0.009 %
// item 4.
Item LayerPandaMazeBlockCardAni::draw(const PandaMazeBoard::Random& random)
{
    // The amount is a second roll: a 7 gives 100 x 7 + 100 = 800 coins.
    if (random() % 100 <= 39)
        return {GameItem::Coins, 100 * (random() % 10) + 100};
    if (random() % 100 <= 79)
        return {GameItem::PandaMazeThriller, random() % 5 + 1};
    if (random() % 100 <= 84)
        return {toGameItem(2), 1};
    if (random() % 100 <= 89)
        return {toGameItem(5), 1};
    return {toGameItem(random() % 100 <= 94 ? 3 : 4), 1};
}

LayerPandaMazeBlockCardAni* LayerPandaMazeBlockCardAni::create()
{
    return eng::makeObject<LayerPandaMazeBlockCardAni>();
}

bool LayerPandaMazeBlockCardAni::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    parts_ = openMazePopup(this, 2203, "twostoryOnto_pol_object", 110);
    const Item reward = draw([] { return eng::random::next(); });
    // takeCardReward gets no argument, so the draw is left in these statics; the next card
    // overwrites them.
    gameItem = toInt(reward.item);
    rewardCount = reward.count;

    eng::Node* node = child<eng::Node>(child<eng::Node>(parts_.root, getTableString(41)), getTableString(2207));
    eng::Node* others = child<eng::Node>(node, getTableString(2208));
    eng::Node* lives = child<eng::Node>(node, getTableString(2209));
    others->setVisible(false);
    lives->setVisible(false);
    const bool isLives = reward.item == GameItem::PandaMazeThriller;
    eng::Node* shown = isLives ? lives : others;
    shown->setVisible(true);
    if (eng::Node* icon = GameItemStore::getNode(reward.item, reward.count, 15, false))
    {
        icon->setScale(0.38f);
        // The count has its own label in the layout, so the icon's label is hidden.
        if (eng::Node* own = icon->childByName("Text"))
            own->setVisible(false);
        child<eng::Node>(shown, getTableString(57))->addChild(icon);
    }
    // Three lives read "+3", one booster reads "X1", and coins show just the formatted number.
    const std::string count = isLives                          ? "+" + std::to_string(reward.count)
                              : reward.item == GameItem::Coins ? LangText::formatThousands(reward.count)
                                                               : "X" + std::to_string(reward.count);
    child<eng::ui::Text>(shown, getTableString(434))->setText(count);

    // The hand-over comes before removeSelf because findMaze starts from this node. If it finds no
    // maze, nothing is handed over.
    runAction(eng::seq(eng::delay(kRevealSeconds),
                       eng::callFunc(
                           [this]
                           {
                               if (PandaMazeLayer* maze = findMaze(this))
                                   maze->takeCardReward();
                           }),
                       eng::removeSelf()));
    return true;
}
