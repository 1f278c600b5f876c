/*
 * Shows a bought pack and pays it when the player collects. buyIndex has to be set before
 * create(): init() copies it to pack_ and takes the owed purchase as claim_, so a popup keeps its
 * own pack when buyIndex changes for the next one. onButton() uses up the claim, flies the rewards
 * from the icon holders and refreshes the maze and the revive popup on closing. The same three
 * tables drive what is shown and what is paid.
 */
#include "src/boardgames/LayerPandaMazeGoodsComplete.h"

#include "src/boardgames/LayerPandaMazeRevive.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

namespace
{
// Item number that selects the pile icon; where the reward is paid it is swapped for
// GameItem::Coins.
constexpr int kCoinPile = 21;
} // namespace

int LayerPandaMazeGoodsComplete::buyIndex = 0;
// Number of filled columns in each row of the two tables below; the zeros after them are padding
// and are not read. Pack 0 has 2 rewards: 40 of item 56 and 7500 of item 11. Adding a reward means
// changing all three tables together.
const std::array<int, 4> LayerPandaMazeGoodsComplete::maxIndex = {2, 3, 4, 4};
const std::array<std::array<int, 4>, 4> LayerPandaMazeGoodsComplete::gameItem = {{
    {56, 11, 0, 0},
    {1, 56, 11, 0},
    {2, 1, 56, 21},
    {56, 1, 2, 21},
}};
const std::array<std::array<int, 4>, 4> LayerPandaMazeGoodsComplete::rewardCount = {{
    {40, 7500, 0, 0},
    {1, 80, 15000, 0},
    {1, 2, 130, 30000},
    {250, 3, 1, 52500},
}};

std::vector<Item> LayerPandaMazeGoodsComplete::pack(int b)
{
    std::vector<Item> items;
    if (b < 0 || b > 3)
        return items;
    for (int j = 0; j < maxIndex[size_t(b)]; ++j)
    {
        const int item = gameItem[size_t(b)][size_t(j)];
        // The last entry of pack 2 is item 21, so it comes out as 30000 of GameItem::Coins.
        items.push_back({item == kCoinPile ? GameItem::Coins : toGameItem(item), rewardCount[size_t(b)][size_t(j)]});
    }
    return items;
}

void LayerPandaMazeGoodsComplete::showOwed(eng::Node* scene)
{
    if (!scene)
        return;
    // Each popup made here takes an owed purchase in its init(), which is what lets hasUnclaimed()
    // turn false. Counting n down from the number owed also ends the loop if a popup takes
    // nothing.
    for (int b = 0; b < 4; ++b)
        for (size_t n = OwedPurchases::owed(kFirstProduct + b).size();
             n > 0 && OwedPurchases::hasUnclaimed(kFirstProduct + b); --n)
        {
            ENG_LOGI("panda maze pack %d owed from an earlier run; shown again", b);
            // Set before create(), whose init() reads it.
            buyIndex = b;
            scene->addChild(create(), 0, kNodeName);
        }
}

LayerPandaMazeGoodsComplete* LayerPandaMazeGoodsComplete::create()
{
    return eng::makeObject<LayerPandaMazeGoodsComplete>();
}

bool LayerPandaMazeGoodsComplete::init()
{
    if (!Node::init())
        return false;
    const int b = buyIndex;
    if (b >= 0 && b <= 3)
    {
        // For an index outside 0..3 pack_ stays -1, and the later steps test for that before using
        // it as a table index.
        pack_ = b;
        claim_ = OwedPurchases::take(kFirstProduct + b);
        if (!claim_.holds())
            ENG_LOGW("panda maze pack %d popup opened with nothing owed; its collect pays nothing", b);
    }
    else
        ENG_LOGW("panda maze pack popup for pack %d, outside 0..3; it shows and pays nothing", b);

    parts_ = openMazePopup(this, 2133, "twostoryOnto_pla_unknown", 20);
    parts_.root->setName(kRootName);
    eng::Node* panel = parts_.panel;
    LangText::setLangString(mazeChild<eng::ui::Text>(panel, 89), mazeText(39));
    for (int n = 1; n <= 4; ++n)
        mazeChild<eng::Node>(panel, 102, n)->setVisible(false);
    if (pack_ >= 0)
    {
        eng::Node* shown = mazeChild<eng::Node>(panel, 102, pack_ + 1);
        shown->setVisible(true);
        for (int j = 0; j < maxIndex[size_t(pack_)]; ++j)
        {
            eng::Node* holder = mazeChild<eng::Node>(shown, 103, j + 1);
            holders_[size_t(j)] = holder;
            const int item = gameItem[size_t(pack_)][size_t(j)];
            const int count = rewardCount[size_t(pack_)][size_t(j)];
            // The raw item number is used here, so 21 gets its pile icon although it is paid as
            // coins.
            eng::Node* icon = GameItemStore::getNode(toGameItem(item), count, 15, true);
            if (!icon)
                continue;
            if (pack_ >= 2)
                icon->setScale(0.88f);
            holder->addChild(icon);
            auto* amount = dynamic_cast<eng::ui::Text*>(icon->seekByName(mazeEntry(104)));
            if (amount)
                amount->setScale(1.1f);
            // The pile's 0.55 replaces the 0.88 set above for packs 2 and 3, and its count goes to
            // the pack's own label instead of the one inside the icon.
            if (item == kCoinPile)
            {
                icon->setScale(0.55f);
                if (amount)
                    amount->setVisible(false);
                mazeChild<eng::ui::Text>(shown, 104)->setText(LangText::formatThousands(count));
            }
            else if (amount)
                amount->setText(mazeCountText(item, count));
        }
    }
    collect_ = mazeChild<eng::ui::Button>(panel, 136);
    wireMazeButton(collect_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButton85Theme(collect_);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(collect_, "Text"), 3);
    return true;
}

void LayerPandaMazeGoodsComplete::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || sender->tag() != 0 || !collect_->isEnabled())
        return;
    // Disabled before the claim is used, so a second tap is turned away above.
    collect_->setEnabled(false);
    std::vector<MazeFlight> flights;
    const int rewards = pack_ >= 0 ? maxIndex[size_t(pack_)] : 0;
    // When collectHeld() returns false the flight list stays empty, yet the popup still closes.
    if (collectHeld(claim_, heldCoins_))
        for (int j = 0; j < rewards; ++j)
        {
            const int item = gameItem[size_t(pack_)][size_t(j)];
            // The coin pile is credited as coins and flies from 145 to the right of its icon.
            flights.push_back({{item == kCoinPile ? GameItem::Coins : toGameItem(item), rewardCount[size_t(pack_)][size_t(j)]},
                               holders_[size_t(j)],
                               item == kCoinPile ? eng::Vec2{145, 0} : eng::Vec2{}});
        }
    flyPaidMazeRewards(this, flights, 0.5f, &heldCoins_);
    // The time passed grows by 0.2 for each reward: 0.4 for pack 0, 0.8 for packs 2 and 3, and 0
    // when no pack is shown.
    closeMazePopupAfter(this, parts_.timeline.get(), 0.2f * float(rewards), 0.41666666f,
                                                    [this]
                                                    {
                                                        // Both screens are refreshed after the payment, and
                                                        // each only if it is present.
                                                        if (PandaMazeLayer* maze = findMaze(this))
                                                            maze->updateView();
                                                        if (parent())
                                                            if (auto* revive = parent()->childAs<LayerPandaMazeRevive>(
                                                                    mazeEntry(LayerPandaMazeRevive::kNameEntry)))
                                                                revive->updateView();
                                                    });
}
