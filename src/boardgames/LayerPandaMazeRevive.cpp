/*
 * Lets the player continue a run for tickets or end it. init sets the price from the floor and
 * shows the rewards collected so far; a final choice then sets done_, which stops further taps,
 * plays the closing frames and finishes in a delayed callback. Reviving writes its result at the
 * tap and leaves just the display to the callback, while giving up resets the run in the callback
 * itself. A revive without enough tickets opens the shop instead and leaves the popup usable.
 */
#include "src/boardgames/LayerPandaMazeRevive.h"

#include "src/boardgames/LayerPandaMazeGoods.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
/// A dying pose becomes the idle pose of the same direction.
int revivedPose(int pose)
{
    // Relies on the order of NPCMoveType: each idle pose has to sit exactly four places after the
    // dying pose of its direction. A pose outside the dying range passes unchanged.
    return pose >= int(NPCMoveType::DieLeft) && pose <= int(NPCMoveType::DieDown) ? pose + 4 : pose;
}
} // namespace

// Floors count from 0, so the first costs 5 tickets, the second 15, and the third or beyond 30.
int LayerPandaMazeRevive::reviveCost(int floor)
{
    return floor <= 0 ? 5 : floor == 1 ? 15 : 30;
}

LayerPandaMazeRevive* LayerPandaMazeRevive::create()
{
    return eng::makeObject<LayerPandaMazeRevive>();
}

bool LayerPandaMazeRevive::init()
{
    if (!Node::init())
        return false;
    parts_ = openMazePopup(this, 2213, "twostoryOnto_fis_cow", 20);
    parts_.root->setName(kRootName);
    eng::Node* panel = parts_.panel;
    const int floor = PandaMazeLayer::getFloor();
    const bool english = LangText::getLanguageIndex() == 0;

    eng::Node* title = mazeChild<eng::Node>(panel, 2218);
    // English shows the title node made for the floor and other languages show a text label
    // instead: floor 1 turns on node 2 in English, and elsewhere gives a label ending in 2.
    for (int n = 1; n <= 3; ++n)
        mazeChild<eng::Node>(title, 2220, n)->setVisible(false);
    if (floor >= 0 && floor <= 2)
        mazeChild<eng::Node>(title, 2220, floor + 1)->setVisible(english);
    eng::ui::Text* floorLabel = mazeChild<eng::ui::Text>(title, 332);
    floorLabel->setVisible(!english);
    LangText::setLangString(floorLabel, mazeText(43) + " " + std::to_string(floor + 1));
    tickets_ = mazeChild<eng::ui::Text>(title, 320);
    LangText::setLangString(mazeChild<eng::ui::Text>(panel, 111), mazeText(23));

    // Kept from here on, so the price shown is also the price charged at the tap.
    cost_ = reviveCost(floor);
    eng::Node* buttons = mazeChild<eng::Node>(panel, 314);
    mazeChild<eng::ui::Text>(mazeChild<eng::Node>(buttons, 146), 226)->setText(std::to_string(cost_));
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    giveUp_ = mazeChild<eng::ui::Button>(buttons, 2224);
    revive_ = mazeChild<eng::ui::Button>(buttons, 2228);
    for (auto [button, tag, label, text] :
         {std::tuple{giveUp_, kTagGiveUp, 2225, 24}, std::tuple{revive_, kTagRevive, 2229, 25}})
    {
        wireMazeButton(button, tag, handler);
        UiTheme::updateButton69Theme(button);
        LangText::setLangString(mazeChild<eng::ui::Text>(button, label), mazeText(text));
    }

    // The rewards collected so far, in the row made for their number.
    int filled = 0;
    for (int i = 0; i < PandaMazeLayer::kSlots; ++i)
        if (PandaMazeLayer::getSlotItem(i) != -1)
            ++filled;
    for (int n = 1; n <= PandaMazeLayer::kSlots; ++n)
        mazeChild<eng::Node>(panel, 102, n)->setVisible(false);
    if (filled > 0)
    {
        shownRow_ = mazeChild<eng::Node>(panel, 102, filled);
        shownRow_->setVisible(true);
    }
    // Reads the first slots up to the number filled, so it relies on slots being filled from 0
    // without gaps: with 3 filled, slots 0 to 2 go into cells 1 to 3 of row 3. With none filled no
    // row is shown and the loop does not run.
    for (int q = 0; q < filled; ++q)
    {
        eng::Node* cell = mazeChild<eng::Node>(shownRow_, 2232, q + 1);
        const int item = PandaMazeLayer::getSlotItem(q);
        const int count = PandaMazeLayer::getSlotCount(q);
        if (eng::Node* icon = GameItemStore::getNode(toGameItem(item), count, 15, false))
        {
            icon->setScale(0.95f);
            icon->setPositionY(1);
            if (eng::Node* own = icon->childByName("Text"))
                own->setVisible(false);
            mazeChild<eng::Node>(cell, 902)->addChild(icon);
        }
        eng::ui::child<eng::ui::Text>(cell, "Text")->setText(mazeCountText(item, count));
    }
    updateView();
    return true;
}

void LayerPandaMazeRevive::updateView()
{
    if (tickets_)
        tickets_->setText("X" + std::to_string(PandaMazeLayer::getTickets()));
}

void LayerPandaMazeRevive::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || done_)
        return;
    if (sender->tag() == kTagRevive)
    {
        revive();
        return;
    }
    done_ = true;
    giveUp_->setEnabled(false);
    parts_.timeline->play(80, 100, false);
    playSound("twostoryOnto_thi_tall");
    runAction(eng::seq(eng::delay(0.41666666f), eng::callFunc([this] { giveUp(); })));
}

void LayerPandaMazeRevive::revive()
{
    // With 10 tickets on the second floor the price of 15 is not met, so the shop opens on the
    // parent, unless one is already there under its name. done_ stays false on this path, so the
    // player can tap revive again after buying.
    if (PandaMazeLayer::getTickets() < cost_)
    {
        playSound("twostoryOnto_htt_zoo");
        eng::Node* host = parent();
        if (host && !host->childByName(LayerPandaMazeGoods::kNodeName))
            if (LayerPandaMazeGoods* shop = LayerPandaMazeGoods::create())
                host->addChild(shop, 0, LayerPandaMazeGoods::kNodeName);
        return;
    }
    done_ = true;
    playSound("twostoryOnto_thi_tall");
    // The tickets, the lives and the standing pose are written together at the tap, so the
    // revive is whole whether or not the maze layer is still open when the popup goes.
    const int pose = revivedPose(PandaMazeLayer::getPandaPose());
    {
        eng::KeyValueStore::Batch batch;
        PandaMazeLayer::addTickets(-cost_);
        PandaMazeLayer::addLives(kReviveLives);
        PandaMazeLayer::setPandaPose(pose);
        if (!batch.commit())
            ENG_LOGE("panda maze revive could not be written");
    }
    revive_->setEnabled(false);
    parts_.timeline->play(80, 100, false);
    // The maze layer's display catches up here with what was set at the tap, and without a maze
    // the popup simply goes.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                    [this, pose]
                                                    {
                                                        if (PandaMazeLayer* maze = findMaze(this))
                                                        {
                                                            maze->setPandaAnimation(NPCMoveType(pose));
                                                            maze->updateLivesText();
                                                        }
                                                    }),
                       eng::removeSelf()));
}

void LayerPandaMazeRevive::giveUp()
{
    done_ = true;
    if (!parent())
        return;
    // Holds a reference until the method ends, since leaving the parent may drop the last other
    // one.
    eng::Ptr<LayerPandaMazeRevive> keep = this;
    // The run is reset first, so the board restarts with the reset already done. The reset takes
    // place even when no maze layer is found.
    PandaMazeLayer::resetRun();
    if (PandaMazeLayer* maze = findMaze(this))
        maze->restartBoard();
    removeFromParent();
}
