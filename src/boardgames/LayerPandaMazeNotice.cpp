/*
 * Lets the player choose between taking the collected slots and going on to the next floor. init()
 * shows the floor, its bonus and the filled slots, and leaves filled_ and holders_ for the
 * payment. onButton() accepts one choice, guarded by chosen_. cashOut() pays the slots and resets
 * the run at once, then restarts the board after the animations; goOn() leaves the slots alone and
 * has the maze layer pay the bonus and continue.
 */
#include "src/boardgames/LayerPandaMazeNotice.h"

#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

namespace
{

// Coins and items alike fly to this point.
constexpr eng::Vec2 kFlyTarget{50, 680};

} // namespace

LayerPandaMazeNotice* LayerPandaMazeNotice::create()
{
    return eng::makeObject<LayerPandaMazeNotice>();
}

bool LayerPandaMazeNotice::init()
{
    if (!Node::init())
        return false;
    parts_ = openMazePopup(this, 2236, "twostoryOnto_pla_unknown", 20);
    parts_.root->setName("PandaMazeNoticeRoot"); // so that host scripts reach the buttons by path
    eng::Node* panel = parts_.panel;
    const bool english = LangText::getLanguageIndex() == 0;
    setMazeTitle(tableChild<eng::Node>(panel, 2218), mazeText(42));

    eng::Node* pandaHolder = tableChild<eng::Node>(tableChild<eng::Node>(panel, 44), 2248);
    eng::Skeleton* panda =
        eng::Skeleton::create("ear_rule/ear_entity/panda_maze.skel", "ear_rule/ear_entity/panda_maze.atlas", 1.0f);
    panda->setAnimation(0, "idle", true);
    pandaHolder->addChild(panda);

    // The floor indexes the three-entry bonus table: a damaged value reads as the nearest floor.
    const int floor = std::clamp(PandaMazeLayer::getFloor(), 0, 2);
    eng::Node* floors = tableChild<eng::Node>(panel, 47);
    eng::Node* goOnPanel = tableChild<eng::Node>(floors, 2249);
    eng::Node* lastPanel = tableChild<eng::Node>(floors, 2250);
    for (int n = 1; n <= 3; ++n)
        tableChild<eng::Node>(goOnPanel, 2220, n)->setVisible(false);
    eng::ui::Text* floorLabel = tableChild<eng::ui::Text>(goOnPanel, 332);
    LangText::setLangString(floorLabel, mazeText(43) + " " + std::to_string(floor + 1));
    // Language index 0 shows one of three floor nodes and the other languages show the text label,
    // so one of the two is visible. Floor index 1 shows node 2, or a label ending in 2.
    tableChild<eng::Node>(goOnPanel, 2220, floor + 1)->setVisible(english);
    floorLabel->setVisible(!english);
    std::string message = mazeText(27);
    LangText::setLangStringWrapped(tableChild<eng::ui::Text>(goOnPanel, 111), message, 2);
    if (eng::Node* bonus =
            GameItemStore::getNode(GameItem::Coins, PandaMazeLayer::kFloorBonus[size_t(floor)], 20, false))
    {
        bonus->setScale(0.75f);
        tableChild<eng::Node>(goOnPanel, 2254)->addChild(bonus);
    }
    LangText::setLangString(tableChild<eng::ui::Text>(panel, 111), mazeText(26) + " " + std::to_string(floor + 1));

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::Node* buttons = tableChild<eng::Node>(panel, 314);
    eng::Node* cashHolder = tableChild<eng::Node>(buttons, 2256);
    eng::Node* goOnHolder = tableChild<eng::Node>(buttons, 2257);
    cashOut_ = tableChild<eng::ui::Button>(cashHolder, 2258);
    continue_ = tableChild<eng::ui::Button>(goOnHolder, 2260);
    // Both buttons share one handler and are told apart by tag, so the tag set here decides
    // whether a tap pays or goes on. A button that was not found is skipped.
    for (auto [button, tag, label, text] :
         {std::tuple{cashOut_, kTagCashOut, 2259, 28}, std::tuple{continue_, kTagContinue, 2261, 29}})
    {
        if (!button)
            continue;
        button->setTag(tag);
        button->setTouchCallback(handler);
        UiTheme::updateButton69Theme(button);
        LangText::setLangString(tableChild<eng::ui::Text>(button, label), mazeText(text));
    }
    goOnPanel->setVisible(true);
    lastPanel->setVisible(false);
    // Index 2 is the last floor, so there is nothing to go on to: the continue button and the
    // panda are hidden, the other panel is shown and the cash-out button moves to a new place.
    if (floor == 2)
    {
        goOnPanel->setVisible(false);
        lastPanel->setVisible(true);
        panda->setVisible(false);
        goOnHolder->setVisible(false);
        cashHolder->setPosition({402, 3});
    }

    // The filled slots, shown in the row made for their number.
    filled_ = 0;
    // The count is later used as a range: with 3 filled, slots 0, 1 and 2 are read here and in
    // cashOut(). This relies on the slots being filled from 0 without gaps.
    for (int i = 0; i < PandaMazeLayer::kSlots; ++i)
        if (PandaMazeLayer::getSlotItem(i) != -1)
            ++filled_;
    for (int n = 1; n <= PandaMazeLayer::kSlots; ++n)
        tableChild<eng::Node>(panel, 102, n)->setVisible(false);
    // With no filled slot the rows all stay hidden, and the loop below does not run, so it never
    // needs shownRow_.
    if (filled_ > 0)
    {
        shownRow_ = tableChild<eng::Node>(panel, 102, filled_);
        shownRow_->setVisible(true);
    }
    for (int k = 0; k < filled_; ++k)
    {
        eng::Node* slot = tableChild<eng::Node>(shownRow_, 2232, k + 1);
        eng::Node* holder = tableChild<eng::Node>(slot, 902);
        // Kept because cashOut() starts each flight from its holder.
        holders_[size_t(k)] = holder;
        const int item = PandaMazeLayer::getSlotItem(k);
        const int count = PandaMazeLayer::getSlotCount(k);
        if (eng::Node* icon = GameItemStore::getNode(toGameItem(item), count, 15, false))
        {
            icon->setScale(0.95f);
            icon->setPositionY(1);
            // The slot's own label shows the count, so the icon's label is hidden.
            if (eng::Node* own = icon->childByName("Text"))
                own->setVisible(false);
            holder->addChild(icon);
        }
        eng::ui::Text* text = eng::ui::child<eng::ui::Text>(slot, "Text");
        // Coins are written as a plain amount, other items with an X in front: a count of 3 reads
        // X3.
        text->setText(item == int(GameItem::Coins) ? LangText::formatThousands(count) : "X" + std::to_string(count));
    }
    return true;
}

void LayerPandaMazeNotice::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || chosen_)
        return;
    // Either choice ends the popup: both buttons go still, so the run is never paid and continued.
    chosen_ = true;
    for (eng::ui::Button* button : {cashOut_, continue_})
        if (button)
            button->setEnabled(false);
    if (sender->tag() == kTagCashOut)
        cashOut();
    else
        goOn();
}

void LayerPandaMazeNotice::cashOut()
{
    // The effects are added to the parent so that they can outlast this popup, which removes
    // itself about 1.8 s after the tap.
    eng::Node* host = parent() ? parent() : this;
    // The slots are paid and the run ends in one store write, at the tap: the flights only show
    // the rewards arriving, so an app ended during them neither loses nor repeats them.
    {
        eng::KeyValueStore::Batch batch;
        for (int k = 0; k < filled_; ++k)
        {
            const GameItem item = toGameItem(PandaMazeLayer::getSlotItem(k));
            const int count = PandaMazeLayer::getSlotCount(k);
            eng::Node* holder = holders_[size_t(k)];
            // The start point is read now and copied into the delayed step; a slot without a
            // holder starts from the zero vector.
            const eng::Vec2 from = holder ? holder->toWorld({}) : eng::Vec2{};
            if (item == GameItem::Coins)
            {
                // Coins are handled by this call and skip the item count and the delayed flight
                // below.
                NodeCoins::showAddEffect(host, from, kFlyTarget, count);
                continue;
            }
            // A slot whose number is no valid item is logged and passed over; the remaining slots
            // are still paid.
            if (!isValidItem(item))
            {
                ENG_LOGW("panda maze: slot %d holds no item (%d); nothing paid for it", k, toInt(item));
                continue;
            }
            // The stash is tested before the add, so a stash of 11 still takes the full count and
            // one of 12 takes none. The item count below rises in both cases.
            if (item == GameItem::PandaMazePumpkinEnergy && PandaMazeLayer::getPumpkinStash() <= 11)
            {
                PandaMazeLayer::addPumpkinStash(count);
                PandaMazeLayer::s_pumpkinStashCount = count;
            }
            GameItemStore::addCount(item, count);
            eng::Node* runner = holder ? holder : this;
            // The starts are 0.2 s apart, so slot 3 flies at 0.6 s. They run on nodes of this
            // popup, so each has to start before the popup goes at about 1.8 s.
            runner->runAction(eng::seq(eng::delay(0.2f * float(k)), eng::callFunc(
                                                                        [host, item, count, from]
                                                                        {
                                                                            GameItemStore::flyPaidItemEffect(
                                                                                item, host, from, kFlyTarget, count,
                                                                                0.5f, false);
                                                                            playSound("twostoryOnto_com_persistence");
                                                                        })));
        }
        // Has to come after the loop, which still reads the slots, and before commit(), so that
        // the reset belongs to the same write as the payment.
        PandaMazeLayer::resetRun();
        if (!batch.commit())
            ENG_LOGE("panda maze: the cash-out could not be written");
    }
    // Leaves 1.4 s for the flights before the closing range starts, then 25 frames at 60 a second
    // before the board is restarted.
    runAction(eng::seq(eng::delay(1.4f),
                       eng::callFunc(
                           [this]
                           {
                               playSound("twostoryOnto_thi_tall");
                               parts_.timeline->play(80, 100, false);
                           }),
                       eng::delay(25.0f / 60.0f),
                       eng::callFunc(
                           [this]
                           {
                               // The maze is looked up starting from this popup, so the removal
                               // comes after it. The stored run was already reset at the tap; this
                               // step brings the board into line.
                               if (PandaMazeLayer* maze = findMaze(this))
                                   maze->restartBoard();
                           }),
                       eng::removeSelf()));
}

void LayerPandaMazeNotice::goOn()
{
    // Nothing is paid or reset at the tap itself. The closing range, 80 to 100, takes a third of a
    // second, and the maze then pays the bonus and continues.
    playSound("twostoryOnto_thi_tall");
    parts_.timeline->play(80, 100, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               // The lookup and the call come before removeSelf(), while this
                               // popup is still attached; if no maze is found, the popup just
                               // closes.
                               if (PandaMazeLayer* maze = findMaze(this))
                                   maze->payFloorBonusAndContinue();
                           }),
                       eng::removeSelf()));
}
