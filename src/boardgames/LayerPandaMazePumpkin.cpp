/*
 * Shows three drawn rewards and pays them when either button is tapped, so the player sees a set
 * before a unit of energy is spent on it. updateView draws the set into rewards_ and onButton pays
 * that same set; the draw is not written to the store, so a layer that goes before a tap spends
 * and pays nothing. After the tap, a 1.4 s wait leads either back to updateView for the next set
 * or to close. Both buttons stay disabled through that wait, and updateView is what enables them
 * again.
 */
#include "src/boardgames/LayerPandaMazePumpkin.h"

#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

namespace
{
constexpr eng::Vec2 kCoinTarget{50, 680};
constexpr eng::Vec2 kBothButtons{692.04f, 172.19f};
constexpr eng::Vec2 kCloseAlone{515.04f, 172.19f};
} // namespace

LayerPandaMazePumpkin* LayerPandaMazePumpkin::create()
{
    return eng::makeObject<LayerPandaMazePumpkin>();
}

bool LayerPandaMazePumpkin::init()
{
    if (!Node::init())
        return false;
    parts_ = openMazePopup(this, 2175, "twostoryOnto_con_chemistry", 20);
    parts_.root->setName(kRootName);
    eng::Node* panel = parts_.panel;
    for (int i = 0; i < 3; ++i)
    {
        Slot& slot = slots_[size_t(i)];
        slot.node = mazeChild<eng::Node>(panel, 102, i + 1);
        slot.holder = eng::ui::child<eng::Node>(slot.node, "tool");
        slot.label = mazeChild<eng::ui::Text>(slot.node, 434);
    }
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    again_ = mazeChild<eng::ui::Button>(panel, 2182);
    close_ = mazeChild<eng::ui::Button>(panel, 50);
    for (auto [button, tag, text] : {std::tuple{again_, kTagAgain, 21}, std::tuple{close_, kTagClose, 22}})
    {
        wireMazeButton(button, tag, handler);
        UiTheme::updateButton85Theme(button);
        LangText::setLangString(eng::ui::child<eng::ui::Text>(button, "Text"), mazeText(text));
    }
    particles_ = mazeChild<eng::Node>(panel, 123);
    updateView();
    return true;
}

void LayerPandaMazePumpkin::updateView()
{
    for (const char* plist : {"shape/reach/lesson/boor_magic.plist", "shape/reach/lesson/boor_sprout.plist"})
        addParticle(particles_, plist, {0.5f, 0.5f}, {0, 0}, 1.0f);
    close_->setEnabled(true);
    close_->setPosition(kBothButtons);
    again_->setEnabled(true);
    again_->setVisible(true);
    // The unit for the set on show is still unspent here, so 1 means this set takes the last one
    // and no further opening could follow. The close button, which pays as well, then stands
    // alone.
    if (PandaMazeLayer::getPumpkinEnergy() == 1)
    {
        again_->setVisible(false);
        close_->setPosition(kCloseAlone);
    }

    // Harvest in every slot; slot 2 may turn to coins (always 500), slot 3 to one booster.
    std::array<GameItem, 3> items{GameItem::PandaMazeHarvest, GameItem::PandaMazeHarvest, GameItem::PandaMazeHarvest};
    // With a non-negative draw, remainders 86 to 99 make the swap, 14 in 100: 85 leaves harvest,
    // 86 gives coins. Slot 3 is drawn separately, so both swaps can come in one set.
    if (eng::random::next() % 100 >= 86)
        items[1] = GameItem::Coins;
    if (eng::random::next() % 100 >= 86)
        items[2] = toGameItem(1 + eng::random::next() % 6);
    std::array<int, 3> counts{};
    // Each count starts as 20, 30, 40, 50 or 60; a remainder of 3 gives 20 + 10 * 3 = 50. The
    // fixed counts below overwrite it, so this loop has to come first.
    for (int& count : counts)
        count = 20 + 10 * (eng::random::next() % 5);
    if (items[1] == GameItem::Coins)
        counts[1] = 500;
    if (items[2] != GameItem::PandaMazeHarvest)
        counts[2] = 1;

    for (size_t i = 0; i < 3; ++i)
    {
        rewards_[i] = {items[i], counts[i]};
        Slot& slot = slots_[i];
        // The holders are reused from set to set, so the last set's icon is taken out by name
        // before a new one is added under that name.
        if (eng::Node* old = slot.holder->childByName(mazeEntry(2074)))
            old->removeFromParent();
        // Without an icon the slot still has its label and still pays. The icon's own count is
        // hidden because the label below carries it: "500" for coins, "X30" for 30 harvest.
        if (eng::Node* icon = GameItemStore::getNode(items[i], counts[i], 15, false))
        {
            icon->setScale(0.65f);
            if (eng::Node* own = icon->childByName("Text"))
                own->setVisible(false);
            slot.holder->addChild(icon, 0, mazeEntry(2074));
        }
        slot.label->setText(items[i] == GameItem::Coins ? std::to_string(counts[i]) : "X" + std::to_string(counts[i]));
    }
}

void LayerPandaMazePumpkin::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_ || !sender->isEnabled())
        return;
    const int tag = sender->tag();
    playSound("twostoryOnto_htt_zoo");
    again_->setEnabled(false);
    close_->setEnabled(false);
    // A tap with no energy left (the energy was spent elsewhere) pays nothing and closes.
    if (PandaMazeLayer::getPumpkinEnergy() < 1)
    {
        ENG_LOGW("pumpkin tapped with no pumpkin energy; nothing paid");
        close();
        return;
    }

    // The unit spent and the three rewards paid in one store write, at the tap: the flights only
    // show them arriving.
    eng::Node* host = parent() ? parent() : this;
    {
        eng::KeyValueStore::Batch batch;
        PandaMazeLayer::addPumpkinEnergy(-1);
        for (size_t i = 0; i < 3; ++i)
        {
            const Item reward = rewards_[i];
            const eng::Vec2 from = slots_[i].holder->toWorld({});
            if (reward.item == GameItem::Coins)
            {
                // Coins leave the loop here, so neither addCount nor the slot's delayed flight
                // below runs for them.
                NodeCoins::showAddEffect(host, from, kCoinTarget, reward.count);
                continue;
            }
            GameItemStore::addCount(reward.item, reward.count);
            const eng::Vec2 to{50, reward.item == GameItem::PandaMazeHarvest ? 550.0f : 680.0f};
            // Slot i flies after 0.2 * i seconds and refreshes the harvest text 1.1 s later: the
            // third at 0.4 s and 1.5 s. That still falls before a closing layer is removed, 1.8 s
            // after the tap.
            slots_[i].node->runAction(eng::seq(eng::delay(0.2f * float(i)),
                                               eng::callFunc(
                                                   [host, reward, from, to]
                                                   {
                                                       GameItemStore::flyPaidItemEffect(reward.item, host, from, to,
                                                                                        reward.count, 0.65f, true);
                                                       playSound("twostoryOnto_com_persistence");
                                                   }),
                                               eng::delay(1.1f),
                                               eng::callFunc(
                                                   [this]
                                                   {
                                                       if (PandaMazeLayer* maze = findMaze(this))
                                                           maze->updateHarvestText();
                                                   })));
        }
        if (!batch.commit())
            ENG_LOGE("pumpkin opening could not be written");
    }

    // The energy is read again after the wait, with this tap's unit already gone. From 2 units,
    // the again button finds 1 left and shows a new set with the close button alone; from 3 it
    // finds 2 and keeps both buttons.
    runAction(eng::seq(eng::delay(1.4f), eng::callFunc(
                                             [this, tag]
                                             {
                                                 PandaMazeLayer* maze = findMaze(this);
                                                 if (tag == kTagAgain && PandaMazeLayer::getPumpkinEnergy() >= 1)
                                                 {
                                                     playSound("twostoryOnto_con_chemistry");
                                                     parts_.timeline->play(1, 20, false);
                                                     updateView();
                                                     if (maze)
                                                         maze->updateView();
                                                     return;
                                                 }
                                                 close();
                                             })));
}

// Reached from a tap with no energy and from the end of the wait, with both buttons disabled in
// either case. closing_ is never cleared, so no later tap is taken.
void LayerPandaMazePumpkin::close()
{
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    parts_.timeline->play(80, 100, false);
    if (PandaMazeLayer* maze = findMaze(this))
        maze->updateView();
    // The guide is tried after about 0.367 s and the layer removed 0.033 s later, 0.4 s in all.
    // The guide call needs both the maze and a live tutorial layer.
    runAction(eng::seq(eng::delay(0.36666667f), eng::callFunc(
                                                    [this]
                                                    {
                                                        PandaMazeLayer* maze = findMaze(this);
                                                        if (maze && TutorialGuideLayer::instance)
                                                            TutorialGuideLayer::instance->tryShowPandaMazeGuide7(
                                                                maze->button(6));
                                                    }),
                       eng::delay(0.033333335f), eng::removeSelf()));
}
