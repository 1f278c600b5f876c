// The panda maze layer: its lobby and board views, the buttons, the reward slots and the floors.

#include "src/boardgames/PandaMazeLayer.h"

#include "src/boardgames/BoardButtons.h"
#include "src/boardgames/LayerPandaMazeBlockCardAni.h"
#include "src/boardgames/LayerPandaMazeBuild.h"
#include "src/boardgames/LayerPandaMazeGoods.h"
#include "src/boardgames/LayerPandaMazeGoodsComplete.h"
#include "src/boardgames/LayerPandaMazeHelp.h"
#include "src/boardgames/LayerPandaMazeNotice.h"
#include "src/boardgames/LayerPandaMazePumpkin.h"
#include "src/boardgames/LayerPandaMazePumpkinItem.h"
#include "src/boardgames/LayerPandaMazePumpkinStashComplete.h"
#include "src/boardgames/LayerPandaMazeRevive.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

namespace
{

constexpr const char* kPandaSkel = "ear_rule/ear_entity/panda_maze2.skel";
constexpr const char* kPandaAtlas = "ear_rule/ear_entity/panda_maze2.atlas";
constexpr int kTagPanda = 107;
constexpr int kCellTagFirst = 100;
/// Where the maze's own screens fly what goes straight to a counter.
constexpr eng::Vec2 kCounterTarget{50, 680};

eng::ui::Text* textOf(eng::Node* parent)
{
    return eng::ui::child<eng::ui::Text>(parent, "Text");
}

bool english()
{
    return LangText::getLanguageIndex() == 0;
}

/// Coins with thousands separators, anything else "X" and the count.
std::string slotText(int item, int count)
{
    return item == int(GameItem::Coins) ? LangText::formatThousands(count) : "X" + std::to_string(count);
}

/// A black layer of `alpha` the size of the layout's background (entry 6), scaled 1.2.
eng::Node* addDim(eng::ui::LayoutRoot* root, uint8_t alpha)
{
    return addTouchDim(root, tableChild<eng::Node>(root, 6), alpha);
}

// Horizontal offset of the layouts. init moves all three roots by it, and groups that belong at a
// screen edge are then moved by plus or minus this value or by half of it.
float margin()
{
    return float(UiTheme::layoutOffsetX());
}

int frameRandom()
{
    return eng::random::next();
}

// The function is wrapped once in a local static, so the returned reference stays valid for as
// long as the board code uses it.
const PandaMazeBoard::Random& mazeRandom()
{
    static const PandaMazeBoard::Random random = frameRandom;
    return random;
}

TutorialGuideLayer* guide()
{
    return TutorialGuideLayer::instance;
}

} // namespace

PandaMazeLayer* PandaMazeLayer::create()
{
    return eng::makeObject<PandaMazeLayer>();
}

// The listener's callbacks capture this and the touch dispatcher was given a raw pointer, so it
// has to be taken out before the layer goes. listener_ is still null when init returned early.
PandaMazeLayer::~PandaMazeLayer()
{
    if (listener_)
        eng::Stage::instance().touches().remove(listener_.get());
}

// The tag is the index handed to bind in init, 0 to 8. A tag outside the array gives null, while a
// tag inside it gives whatever was bound there, so callers still have to expect null.
eng::ui::Button* PandaMazeLayer::button(int tag) const
{
    return tag >= 0 && tag < int(buttons_.size()) ? buttons_[size_t(tag)] : nullptr;
}

// Floors count from zero here: 0, 1 and 2 have a holder, and 3 or -1 gives null.
eng::Node* PandaMazeLayer::floorPrizeHolder(int floor) const
{
    return floor >= 0 && floor < 3 ? floorMarks_[size_t(floor)].prize : nullptr;
}

// World position of a cell's centre, used as the starting point of reward flights. Without a board
// node the board-local centre is returned unchanged.
eng::Vec2 PandaMazeLayer::cellWorld(int row, int column) const
{
    const eng::Vec2 centre = PandaMazeBoard::cellCentre(row, column);
    return boardNode_ ? boardNode_->toWorld(centre) : centre;
}

// Loads the three layouts, collects pointers to the nodes inside them, binds the buttons, and then
// lets buildBoard fill the board. The order matters: buildBoard writes to the slots, floor marks,
// title and board node, so each of them has to be looked up first. The touch listener comes last,
// when there are cells to walk on.
bool PandaMazeLayer::init()
{
    if (!Node::init())
        return false;
    busy_ = true;
    runPaid_ = true;
    // index() counts from one and layoutIndex_ from zero, so index 1 is stored as 0.
    layoutIndex_ = index() - 1;
    playSound("twostoryOnto_pla_unknown");
    const float m = margin();
    const int width = UiTheme::screenSize;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    // The buttons share one handler and are told apart by tag in onButton. The binder also stores
    // each button in buttons_ under its tag, which is how buttons_[0] and button(3) find them
    // later.
    const auto bind = board_ui::buttonBinder(buttons_, handler);

    // Root, lobby and board layouts, each with its dim and its timeline held at frame 0.
    root_ = eng::ui::LayoutLoader::load(getTableString(1995));
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    addChild(root_);
    root_->setPositionX(m);
    addDim(root_, 190);
    if (width > 1280)
        if (eng::Node* bg = eng::ui::child<eng::Node>(root_, "Bg"))
        {
            // Content width and scale multiply: the background ends up 1.44 * 1.2 = 1.728 times
            // its content width and 1.2 times its content height, enough to cover screens wider
            // than 1280.
            bg->setContentSize({bg->contentSize().width * 1.44f, bg->contentSize().height});
            bg->setScale(1.2f);
        }
    rootTimeline_ = root_->runTimeline();
    rootTimeline_->gotoFrameAndPause(0);
    lobby_ = eng::ui::LayoutLoader::load(getTableString(1998));
    lobby_->setName("PandaMazeLobby");
    // The lobby starts at order 1, above the board at order 0. startRun and a resumed run swap the
    // two, and restartBoard swaps them back, so the view in use is the one on top.
    addChild(lobby_, 1);
    lobby_->setPositionX(m);
    addDim(lobby_, 190);
    lobbyTimeline_ = lobby_->runTimeline();
    lobbyTimeline_->gotoFrameAndPause(0);
    boardLayout_ = eng::ui::LayoutLoader::load(getTableString(2001));
    boardLayout_->setName("PandaMazeBoard");
    addChild(boardLayout_, 0);
    boardLayout_->setPositionX(m);
    // Kept, unlike the other two dims, because the board's touch listener is registered on this
    // node at the end of init.
    boardDim_ = addDim(boardLayout_, 190);
    boardTimeline_ = boardLayout_->runTimeline();
    boardTimeline_->gotoFrameAndPause(0);

    lobbyPanel_ = tableChild<eng::Node>(lobby_, 41);
    boardPanel_ = tableChild<eng::Node>(boardLayout_, 41);
    guideTarget_ = tableChild<eng::ui::Button>(boardPanel_, 49);
    if (guideTarget_)
    {
        // This button and the three hints below serve the tutorial and stay hidden until a guide
        // step shows them. It gets the common handler without going through bind, so button() does
        // not return it for a tag of its own.
        guideTarget_->setVisible(false);
        guideTarget_->setTouchCallback(handler);
    }
    for (int i = 0; i < 3; ++i)
    {
        hints_[size_t(i)] = tableChild<eng::Node>(boardPanel_, 2007 + i);
        if (hints_[size_t(i)])
            hints_[size_t(i)]->setVisible(false);
    }
    if (hints_[2])
        hints_[2]->setPositionX(hints_[2]->positionX() + m * 0.5f);

    eng::Node* counters = tableChild<eng::Node>(lobbyPanel_, 44);
    eng::Node* build = tableChild<eng::Node>(lobbyPanel_, 42);
    eng::Node* info = tableChild<eng::Node>(lobbyPanel_, 45);
    eng::Node* group = tableChild<eng::Node>(lobbyPanel_, 47);
    eng::Node* start = tableChild<eng::Node>(lobbyPanel_, 314);
    group->setPositionX(m);
    counters->setPositionX(-m);
    // Moves the build group by a quarter of the difference from a 1280 wide screen, in whole
    // numbers: 1600 gives 80 and 1100 gives -45.
    build->setPositionX(float((width - 1280) / 4));
    if (width < 1280)
    {
        info->setScale(0.9f);
        info->setPosition(info->position() + eng::Vec2{50, 50});
    }

    // Buttons group.
    bind(tableChild<eng::ui::Button>(group, 50), 0);
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    bind(tableChild<eng::ui::Button>(group, 51), 1);
    eng::ui::Button* offer = tableChild<eng::ui::Button>(group, 2017);
    bind(offer, 2);
    eng::ui::Button* pumpkin = tableChild<eng::ui::Button>(group, 2022);
    bind(pumpkin, 3);
    // Language index 0 shows the ready-made node and hides the text, and every other language does
    // the reverse with a text from the table. The shop and build buttons below follow the same
    // pattern.
    tableChild<eng::Node>(offer, 2018)->setVisible(english());
    if (eng::ui::Text* offerText = tableChild<eng::ui::Text>(offer, 2019))
    {
        offerText->setVisible(!english());
        LangText::setLangString(offerText, mazeText(40));
    }
    // Starts a badge's loop of frames 0..75 once. The badge is later switched on and off by
    // visibility alone in updateView, so the loop never needs restarting there.
    const auto loopBadge = [](eng::Node* badge)
    {
        if (eng::ui::Timeline* t = eng::ui::LayoutLoader::loadTimeline(getTableString(2021)))
        {
            badge->runAction(t);
            t->play(0, 75, true);
        }
    };
    stashBadge_ = tableChild<eng::Node>(offer, 1573);
    loopBadge(stashBadge_);
    energyText_ = tableChild<eng::ui::Text>(pumpkin, 2023);
    pumpkinEffect_ = tableChild<eng::Node>(pumpkin, 2024);
    pumpkinEffectTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(2025));
    if (pumpkinEffectTimeline_)
    {
        pumpkinEffect_->runAction(pumpkinEffectTimeline_.get());
        // Held at frame 0 until the pumpkin button is pressed with energy left, when onButton
        // plays frames 0..45.
        pumpkinEffectTimeline_->gotoFrameAndPause(0);
    }
    energyBadge_ = tableChild<eng::Node>(pumpkin, 1573);
    loopBadge(energyBadge_);

    // Counters group.
    coins_ = NodeCoins::create();
    coins_->setNodes(tableChild<eng::Node>(counters, 317), this, false);
    eng::ui::Button* tickets = tableChild<eng::ui::Button>(counters, 2029);
    bind(tickets, 4);
    ticketsText_ = textOf(tableChild<eng::Node>(tickets, 923));
    eng::ui::Button* harvest = tableChild<eng::ui::Button>(counters, 2031);
    if (harvest)
        harvest->setTouchCallback(handler); // acts as the tag its layout gives it, none by default
    harvestText_ = textOf(tableChild<eng::Node>(harvest, 923));
    updateHarvestText();
    eng::ui::Button* shop = tableChild<eng::ui::Button>(counters, 2033);
    bind(shop, 5);
    tableChild<eng::Node>(shop, 2034)->setVisible(english());
    if (eng::ui::Text* shopText = tableChild<eng::ui::Text>(shop, 2035))
    {
        shopText->setVisible(!english());
        LangText::setLangString(shopText, mazeText(34));
    }
    eng::Skeleton* mascot =
        eng::Skeleton::create("ear_rule/ear_entity/panda_maze.skel", "ear_rule/ear_entity/panda_maze.atlas", 1.0f);
    mascot->setAnimation(0, "idle", true);
    mascot->setPosition(15, 70);
    tableChild<eng::Node>(counters, 2036)->addChild(mascot);

    // Build group.
    eng::ui::Button* buildButton = tableChild<eng::ui::Button>(build, 2037);
    bind(buildButton, 6);
    tableChild<eng::Node>(buildButton, 90)->setVisible(english());
    if (eng::ui::Text* buildLabel = tableChild<eng::ui::Text>(buildButton, 89))
    {
        buildLabel->setVisible(!english());
        LangText::setLangString(buildLabel, mazeText(33));
    }
    // The prize shown is a fixed amount written here, not read from the build screen, so the two
    // have to be kept in step by hand.
    if (eng::ui::Text* prize = tableChild<eng::ui::Text>(build, 104))
        prize->setText(LangText::formatThousands(120000));
    buildText_ = textOf(build);
    buildBadge_ = tableChild<eng::Node>(build, 2041);
    loopBadge(buildBadge_);

    // Info rows and start group.
    for (int i = 1; i <= 3; ++i)
        LangText::setLangString(tableChild<eng::ui::Text>(tableChild<eng::Node>(info, 2044, i), 111), mazeText(14 + i));
    eng::ui::Button* startButton = tableChild<eng::ui::Button>(start, 196);
    bind(startButton, 7);
    LangText::setLangStringById(textOf(startButton), 39);
    UiTheme::updateButton85Theme(startButton);
    runCostText_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(start, 146), 226);
    if (runCostText_)
        runCostText_->setText(std::to_string(getRunCost()));

    // Board panel: slot area, floor list, floor marks and the board.
    eng::Node* nodeL = eng::ui::child<eng::Node>(boardPanel_, "NodeL");
    eng::Node* slotArea = tableChild<eng::Node>(nodeL, 44);
    eng::Node* floorList = tableChild<eng::Node>(boardPanel_, 42);
    eng::Node* marks = tableChild<eng::Node>(boardPanel_, 47);
    eng::Node* boardHolder = tableChild<eng::Node>(boardPanel_, 45);
    if (width < 1280)
    {
        boardPanel_->setScale(0.9f);
        boardPanel_->setPosition(boardPanel_->position() + eng::Vec2{50, 50});
    }
    // The left column goes half an offset to the left and the floor marks half an offset to the
    // right, which spreads them towards the edges of a wide screen while the board between them
    // stays put.
    nodeL->setPositionX(-m * 0.5f);
    marks->setPositionX(marks->positionX() + m * 0.5f);

    LangText::setLangString(tableChild<eng::ui::Text>(slotArea, 2053), mazeText(18));
    clearedMark_ = tableChild<eng::Node>(slotArea, 2054);
    clearedTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(2055));
    if (clearedTimeline_)
    {
        clearedMark_->runAction(clearedTimeline_.get());
        // Waits at frame 0. clearFloor makes the mark visible and plays frames 5..28 once the
        // flying icon has reached it.
        clearedTimeline_->gotoFrameAndPause(0);
    }
    LangText::setLangString(tableChild<eng::ui::Text>(slotArea, 111), mazeText(19));
    for (int i = 0; i < kSlots; ++i)
        slots_[size_t(i)] = tableChild<eng::Node>(slotArea, 2057, i + 1);

    livesNode_ = tableChild<eng::Node>(floorList, 2058);
    livesText_ = tableChild<eng::ui::Text>(livesNode_, 2059);
    eng::Node* captions = tableChild<eng::Node>(floorList, 2061);
    for (int i = 0; i < 3; ++i)
    {
        FloorMark& mark = floorMarks_[size_t(i)];
        // Layout children are numbered from one and the arrays from zero, so floorMarks_[0] takes
        // caption 1 and mark 1.
        mark.caption = tableChild<eng::Node>(captions, 2062, i + 1);
        mark.caption->setVisible(english());
        eng::Node* node = tableChild<eng::Node>(marks, 2057, i + 1);
        mark.prize = tableChild<eng::Node>(node, 57);
        mark.light = eng::ui::child<eng::Node>(node, "light");
        LangText::setLangString(tableChild<eng::ui::Text>(node, 332), mazeText(43) + " " + std::to_string(i + 1));
        if (eng::Node* icon = GameItemStore::getNode(GameItem::Coins, kFloorBonus[size_t(i)], 0, false))
        {
            // The same scale that payFloorBonusAndContinue gives to the flying bonus, so the icon
            // leaves the holder at the size it has here.
            icon->setScale(0.55f);
            mark.prize->addChild(icon, 0, getTableString(2074));
        }
    }
    eng::ui::Button* back = tableChild<eng::ui::Button>(marks, 50);
    bind(back, 8);
    UiTheme::updateButtonCloseTheme(back);

    boardNode_ = tableChild<eng::Node>(boardHolder, 2066);
    // Lifts this node above the covers and flashes at order 1 and the exit at order 2.
    if (eng::Node* top = tableChild<eng::Node>(boardNode_, 2069))
        top->setLocalZ(10);
    floorTitle_ = tableChild<eng::ui::Text>(captions, 332);
    // The language with index 0 shows one caption picture per floor instead, chosen in buildBoard.
    floorTitle_->setVisible(!english());

    eng::Node* bubble = tableChild<eng::Node>(boardPanel_, 2070);
    bubble->setVisible(false);
    if (eng::ui::Timeline* t = eng::ui::LayoutLoader::loadTimeline(getTableString(2071)))
    {
        bubble->runAction(t);
        t->gotoFrameAndPause(0);
    }
    LangText::setLangString(tableChild<eng::ui::Text>(tableChild<eng::Node>(bubble, 2072), 111), mazeText(6));

    // Has to follow the lookups above, since it fills the slots, floor marks and cells through the
    // pointers they stored.
    buildBoard(true);

    listener_ = eng::TouchListener::create();
    // A touch this listener claims in onBegan is not passed on to what lies beneath the board.
    listener_->swallows = true;
    listener_->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    listener_->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    listener_->targets = [this] { return walkTargets(); };
    // The listener is registered on the board's dim, or on the board layout when there is no dim.
    // The dispatcher gets a raw pointer while listener_ holds the object, hence the removal in the
    // destructor.
    eng::Stage::instance().touches().add(listener_.get(), boardDim_ ? boardDim_ : boardLayout_);
    // The guide's maze step 5 hides the hints a moment after the player taps through it.
    TutorialGuideLayer::setTagAction(15,
                                     [](eng::Node* layer)
                                     {
                                         // The action receives a plain node, so the cast picks out
                                         // the maze layer and leaves other layers alone. The
                                         // delayed call is scheduled on the maze itself rather
                                         // than on the guide.
                                         if (auto* maze = dynamic_cast<PandaMazeLayer*>(layer))
                                             maze->scheduleOnce([maze](float) { maze->hideGuideHints(0.2f); }, 0.2f,
                                                                "maze_hide_hints");
                                     });
    // Packs bought in an earlier run and not collected before the app ended show their popups
    // again, over the maze, once the layer is in its parent.
    scheduleOnce(
        [this](float)
        {
            LayerPandaMazeGoodsComplete::showOwed(parent());
            LayerPandaMazePumpkinStashComplete::showOwed(parent());
        },
        0.0f, "maze_owed_packs");
    return true;
}

// Prepares one floor: resets the flags, loads or keeps the reward slots, lets board_ work out the
// kinds and states, and draws the cells. init calls it with opening set, which also creates the
// covers and plays the entrance. startRun and goToNextFloor call it without, which reuses the
// covers and leaves the transition to the caller. Note that it clears busy_, so a caller that
// needs input blocked must set the flag again afterwards.
void PandaMazeLayer::buildBoard(bool opening)
{
    busy_ = false;
    floorPrizeInFlight_ = false;
    cardPending_ = false;
    s_pumpkinStashCount = 0;
    layoutIndex_ = index() - 1;
    tutorial_ = false;
    if (getGuideStep() == 0)
        setGuideStep(10); // opened before the map icon's guide: no tutorial
    const bool running = isRunStarted();
    // Read after the step may just have been raised from 0 to 10, so such a player gets no
    // tutorial. A run that is already started is not a tutorial either, whatever the step.
    tutorial_ = getGuideStep() <= 3 && !running;
    if (!running)
        setCellState(0, 0, -1);
    updateLivesText();

    // Reward slots.
    if (opening || !running)
        for (int i = 0; i < kSlots; ++i)
        {
            // Read from the store when the layer opens or when no run is started. Between two
            // floors of a running game the arrays already match what addRunReward has stored, so
            // they are left as they are.
            slotItems_[size_t(i)] = getSlotItem(i);
            slotCounts_[size_t(i)] = getSlotCount(i);
        }
    // addRunReward looks for a slot's icon under this same name, so an icon added here is reused
    // there instead of being doubled.
    const std::string iconName = getTableString(2074);
    for (int i = 0; i < kSlots; ++i)
    {
        eng::Node* slot = slots_[size_t(i)];
        if (!slot)
            continue;
        // A new run started from the lobby: the icons of the previous one are taken out of the
        // slots. When the run merely moves to its next floor they stay.
        if (!opening && !running)
            slot->removeChildByName(iconName);
        // Icons are rebuilt here just for a run resumed on opening. A stored item of -1 marks an
        // empty slot.
        if (!opening || !running || slotItems_[size_t(i)] == -1)
            continue;
        const GameItem item = toGameItem(slotItems_[size_t(i)]);
        // The stored number may not name a valid item, in which case the icon stays null and the
        // slot is skipped.
        eng::Node* icon = isValidItem(item) ? GameItemStore::getNode(item, slotCounts_[size_t(i)], 15, false) : nullptr;
        if (!icon)
            continue;
        icon->setScale(0.5f);
        slot->addChild(icon, 0, iconName);
        if (eng::ui::Text* text = textOf(icon))
        {
            text->setScale(1.2f);
            text->setText(slotText(slotItems_[size_t(i)], slotCounts_[size_t(i)]));
        }
    }

    // Floor marks and title.
    floor_ = getFloor();
    // Clamped because there are three marks, so a floor of 3 would still light the last one. The
    // title below uses the unclamped number plus one.
    const int markFloor = std::clamp(floor_, 0, 2);
    for (int i = 0; i < 3; ++i)
    {
        const FloorMark& mark = floorMarks_[size_t(i)];
        // Other languages leave at the first pass, so their captions keep the hidden state set in
        // init and floorTitle_ names the floor instead.
        if (!english())
            break;
        mark.caption->setVisible(i == markFloor);
        mark.light->setVisible(i == markFloor);
    }
    LangText::setLangString(floorTitle_, mazeText(43) + " " + std::to_string(floor_ + 1));

    // Kinds, start, exit and the first reveal.
    if (!opening && boardNode_)
        for (int tag = kCellTagFirst; tag <= kTagPanda; ++tag)
            while (eng::Node* old = boardNode_->childByTag(tag))
                old->removeFromParent();
    // The loop above has removed the nodes tagged 100 to 107, the panda among them, so the old
    // pointer must not be kept. createCellNode sets it again at the start cell. Covers, flashes
    // and spots are given no tag here, which is why they survive and are reused below.
    panda_ = nullptr;
    PandaMazeBoard::BuildInput input;
    input.layoutNumber = index();
    input.tutorial = tutorial_;
    input.opening = opening;
    input.runStarted = running;
    input.floor = floor_;
    input.savedPanda = getPandaCell();
    input.savedExit = getExitCell();
    // Must run before the cell loop, because createCellNode reads the kinds and states it
    // produces. The saved cells in the input are -1, -1 after goToNextFloor.
    board_.build(PandaMazeBoard::layout(index()), input, mazeRandom());

    for (int row = 0; row < PandaMazeBoard::kRows; ++row)
        for (int column = 0; column < PandaMazeBoard::kColumns; ++column)
        {
            // Draws what lies under the cover. The cell's nodes sit in one flat array, row by row:
            // row 1, column 2 is entry kColumns + 2.
            createCellNode(row, column);
            CellNodes& cell = cells_[size_t(row * PandaMazeBoard::kColumns + column)];
            // Chequered pattern: cells (0, 0) and (1, 1) get one pair of pictures, and cells (0,
            // 1) and (1, 0) the other.
            const bool even = (row % 2) == (column % 2);
            if (opening || !cell.cover)
            {
                const eng::Vec2 at = PandaMazeBoard::cellCentre(row, column);
                // The flash is a hidden twin of the cover at the same place. revealPending hides
                // the cover, shows the flash and fades it out, so the tile seems to dissolve.
                cell.flash = eng::Sprite::createWithFile(even ? "shape/reach/lifetime/loos_disturb.png"
                                                              : "shape/reach/lifetime/loos_thin.png");
                cell.flash->setPosition(at);
                cell.flash->setVisible(false);
                boardNode_->addChild(cell.flash, 1);
                cell.cover = eng::Sprite::createWithFile(even ? "shape/reach/lifetime/loos_tb.png"
                                                              : "shape/reach/lifetime/loos_missing.png");
                cell.cover->setPosition(at);
                boardNode_->addChild(cell.cover, 1);
                // A named spot over the cell, so host scripts and tests can tap it by path.
                cell.spot = eng::Node::create();
                cell.spot->setName("cell_" + std::to_string(row) + "_" + std::to_string(column));
                cell.spot->setContentSize({63.2f, 65.0f});
                cell.spot->setAnchor({0.5f, 0.5f});
                cell.spot->setPosition(at);
                boardNode_->addChild(cell.spot, 0);
            }
            else
            {
                // A fade from the previous floor may still be running and would keep lowering the
                // opacity, so it is stopped before the flash is reset to 255.
                cell.flash->stopAllActions();
                cell.flash->setVisible(false);
                cell.flash->setOpacity(255);
                // All covers come back first. updateView at the end of buildBoard then hides those
                // whose cell is not in the Covered state.
                cell.cover->setVisible(true);
            }
        }

    if (opening)
    {
        onBoard_ = running;
        // After a short pause the entrance plays, frames 50..66 of the board for a resumed run or
        // 0..20 of the lobby otherwise. The second delay, 25 frames at 60 a second, outlasts both
        // before the guide may appear.
        runAction(eng::seq(eng::delay(0.02f),
                           eng::callFunc(
                               [this, running]
                               {
                                   rootTimeline_->play(0, 20, false);
                                   if (running)
                                       boardTimeline_->play(50, 66, false);
                                   else
                                       lobbyTimeline_->play(0, 20, false);
                                   if (running)
                                   {
                                       lobby_->setLocalZ(0);
                                       boardLayout_->setLocalZ(1);
                                   }
                               }),
                           eng::delay(0.41666666f),
                           eng::callFunc(
                               [this]
                               {
                                   if (guide())
                                       guide()->tryShowPandaMazeGuide1(button(6));
                                   // If a block card has been started in the meantime, its lock
                                   // must hold until finishCardReward clears it.
                                   if (!cardPending_)
                                       busy_ = false;
                               })));
    }
    updateView();
}

// Adds the picture for one cell's kind and stores its timeline for the later idle and arrival
// animations. Each node gets a tag from 100 to 107, by which buildBoard removes it before the next
// floor is drawn.
void PandaMazeLayer::createCellNode(int row, int column)
{
    if (!boardNode_)
        return;
    const int kind = board_.kind(row, column);
    const int state = board_.state(row, column);
    const eng::Vec2 centre = PandaMazeBoard::cellCentre(row, column);
    CellNodes& cell = cells_[size_t(row * PandaMazeBoard::kColumns + column)];
    // Cleared first, because the timeline of the previous floor belongs to a node that has been
    // removed. Walls, taken blocks and empty cells leave it null, so users of the timeline have to
    // check it.
    cell.timeline = nullptr;
    if (PandaMazeBoard::isWall(kind))
    {
        static constexpr const char* kWalls[3] = {"shape/reach/canadian/loos_queue.png",
                                                  "shape/reach/canadian/loos_many_to_many.png",
                                                  "shape/reach/canadian/loos_double_byte.png"};
        // Wall kinds are 1 to 3 and the array starts at zero. A wall kind beyond 3 would need
        // another picture here before isWall may accept it.
        eng::Sprite* wall = eng::Sprite::createWithFile(kWalls[kind - 1]);
        wall->setPosition(kind == 1 ? centre - eng::Vec2{0, 2} : centre);
        // All walls share tag 100, as blocks of the same kind share theirs, which is why
        // buildBoard removes nodes by tag in a loop and not once.
        boardNode_->addChild(wall, 0, kCellTagFirst);
        return;
    }
    if (kind >= PandaMazeBoard::CoinBlock && kind <= PandaMazeBoard::PumpkinBlock)
    {
        // In a resumed run a block that has already paid out is not drawn again.
        if (state == PandaMazeBoard::Taken)
            return;
        // Coin, life, card and pumpkin blocks by kind 4..7.
        static constexpr int kLayouts[4] = {2075, 2079, 2077, 2081};
        static constexpr int kTags[4] = {101, 103, 102, 104};
        // The two tables run in the order of the kinds, not of the tags: kind 5, the life block,
        // is index 1 and takes layout 2079 and tag 103. A new block kind needs an entry in both.
        const int entry = kLayouts[kind - PandaMazeBoard::CoinBlock];
        eng::ui::LayoutRoot* block = eng::ui::LayoutLoader::load(getTableString(entry));
        block->setPosition(centre);
        boardNode_->addChild(block, 0, kTags[kind - PandaMazeBoard::CoinBlock]);
        cell.timeline = block->runTimeline();
        cell.timeline->gotoFrameAndPause(0);
        if (state == PandaMazeBoard::Waiting && kind != PandaMazeBoard::PumpkinBlock)
        {
            // Holds a reference of its own, so the timeline is still there when the delayed start
            // runs.
            eng::Ptr<eng::ui::Timeline> timeline = cell.timeline;
            // The idle loop starts after 0 to 0.99 seconds, so blocks that are uncovered together
            // do not move in step. A remainder of 50 waits half a second.
            block->runAction(eng::seq(eng::delay(float(frameRandom() % 100) * 0.01f),
                                      eng::callFunc([timeline] { timeline->play(0, 60, true); })));
        }
        return;
    }
    if (kind == PandaMazeBoard::Exit)
    {
        eng::ui::LayoutRoot* exit = eng::ui::LayoutLoader::load(getTableString(2083));
        exit->setPosition(centre);
        boardNode_->addChild(exit, 2, 105);
        // Kept apart from the cell as well, because activateCell plays the exit without having to
        // know where it lies.
        exitTimeline_ = exit->runTimeline();
        cell.timeline = exitTimeline_;
        if (state == PandaMazeBoard::Waiting)
            exitTimeline_->play(10, 130, true);
        else
            exitTimeline_->gotoFrameAndPause(0);
        eng::ui::LayoutRoot* glow = eng::ui::LayoutLoader::load(getTableString(2085));
        glow->setPosition(centre);
        boardNode_->addChild(glow, 2, 106);
        glow->runTimeline()->play(0, 666, true);
        return;
    }
    if (kind == PandaMazeBoard::Start)
    {
        // The panda is added to the board and not to the start cell, so it can walk across it, and
        // its order 10 keeps it above blocks, covers and exit.
        panda_ = eng::Skeleton::create(kPandaSkel, kPandaAtlas, 0.65f);
        panda_->setPosition(centre + eng::Vec2{0, 1});
        boardNode_->addChild(panda_, 10, kTagPanda);
        setPandaAnimation(NPCMoveType(getPandaPose()));
        // A run left with no lives offers the revive again when it is resumed. The second's wait
        // is also needed because buildBoard runs inside init, when the layer has no parent yet and
        // openOnce would do nothing.
        if (isRunStarted() && getLives() == 0)
            showRevive(1.0f);
    }
}

// Brings the covers, texts and badges in line with the board and the stored counts. It reads
// everything afresh, so it can be called after any change. The harvest count is not among them and
// needs updateHarvestText.
void PandaMazeLayer::updateView()
{
    for (int row = 0; row < PandaMazeBoard::kRows; ++row)
        for (int column = 0; column < PandaMazeBoard::kColumns; ++column)
            if (eng::Sprite* cover = cells_[size_t(row * PandaMazeBoard::kColumns + column)].cover)
                cover->setVisible(board_.state(row, column) == PandaMazeBoard::Covered);
    if (ticketsText_)
        ticketsText_->setText(std::to_string(getTickets()));
    if (energyText_)
        energyText_->setText("X" + std::to_string(getPumpkinEnergy()));
    if (buildText_)
        buildText_->setText(std::to_string(getBuildIndex()) + "/30");
    if (runCostText_)
        runCostText_->setText(std::to_string(getRunCost()));
    // Shown from 6 pumpkins up; exactly 5 is not enough. The energy badge appears from 1.
    if (stashBadge_)
        stashBadge_->setVisible(getPumpkinStash() > 5);
    if (energyBadge_)
        energyBadge_->setVisible(getPumpkinEnergy() > 0);
    if (buildBadge_)
        buildBadge_->setVisible(isBuildReady());
}

void PandaMazeLayer::updateHarvestText()
{
    if (harvestText_)
        harvestText_->setText(std::to_string(getHarvestCount()));
}

// Opens a popup beside this layer, under its parent, with its name as the guard against a second
// copy. Returns null when there is no parent, when one of that name is already open or when
// creation fails. A caller that set a lock for the popup has to release it in that case, as
// startBlockCard does.
template <class T> T* PandaMazeLayer::openOnce(std::string_view name)
{
    eng::Node* host = parent();
    if (!host || host->childByName(name))
        return nullptr;
    T* popup = T::create();
    if (popup)
        host->addChild(popup, 0, name);
    return popup;
}

// Handles every phase of a press for all buttons. The look of the button is changed first, then a
// release is dropped while busy_ is set, then the tutorial may take it, and what is left is
// dispatched by tag.
void PandaMazeLayer::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!sender)
        return;
    const int tag = sender->tag();
    if (event == eng::ui::TouchEvent::Began)
    {
        sender->setColor({180, 180, 180});
        if (tag != 4)
            sender->setScale(0.95f);
        return;
    }
    // Done before the busy_ check, so a button released while input is locked still returns to its
    // normal colour and size.
    if (event == eng::ui::TouchEvent::Cancelled || event == eng::ui::TouchEvent::Ended)
    {
        sender->setColor({255, 255, 255});
        sender->setScale(1.0f);
    }
    if (event != eng::ui::TouchEvent::Ended || busy_)
        return;

    // The tutorial's steps 2, 4 and 5 take any release.
    const int step = getGuideStep();
    // Here the tag does not matter: releasing any button moves the guide on, and the button's own
    // action is skipped.
    if (step == 2)
    {
        if (guide())
            guide()->tryShowPandaMazeGuide2(button(7));
        return;
    }
    if (step == 4 || step == 5)
    {
        // Moves the hints on by one: step 4 shows hint 1 and hides hint 0, step 5 shows hint 2 and
        // hides hint 1. startRun shows hint 0 during step 3.
        guideTarget_->setVisible(true);
        hints_[size_t(step == 4 ? 1 : 2)]->setVisible(true);
        hints_[size_t(step == 4 ? 0 : 1)]->setVisible(false);
        if (guide())
        {
            if (step == 4)
                guide()->tryShowPandaMazeGuide4(guideTarget_);
            else
                guide()->tryShowPandaMazeGuide5(guideTarget_);
        }
        return;
    }

    switch (tag)
    {
    case 0:
        sender->setEnabled(false);
        playSound("twostoryOnto_thi_tall");
        rootTimeline_->play(150, 166, false);
        lobbyTimeline_->play(50, 66, false);
        busy_ = true;
        // The delay is 16 frames at 60 a second, the length of both closing ranges, so the layer
        // is removed just as they end. busy_ and the disabled button keep further presses out
        // meanwhile.
        runAction(eng::seq(eng::delay(0.26666668f), eng::removeSelf()));
        break;
    case 1:
        openOnce<LayerPandaMazeHelp>(LayerPandaMazeHelp::kNodeName);
        break;
    case 2:
        openOnce<LayerPandaMazePumpkinItem>(getTableString(574));
        break;
    case 3:
    {
        playSound("twostoryOnto_htt_zoo");
        // Without energy the press has its sound and nothing else; no lock has been set yet at
        // this point.
        if (getPumpkinEnergy() <= 0)
            break;
        if (pumpkinEffectTimeline_)
            pumpkinEffectTimeline_->play(0, 45, false);
        busy_ = true;
        sender->setEnabled(false);
        // Keeps the button alive until the last callback enables it again.
        eng::Ptr<eng::ui::Widget> pressed = sender;
        // The particles restart 0.13 seconds in, and the popup opens at 0.75 seconds in all, which
        // is the end of the 45 frame effect. The lock is released there even if openOnce returns
        // null.
        runAction(eng::seq(eng::delay(0.13333334f),
                           eng::callFunc(
                               [this]
                               {
                                   for (int entry : {2091, 2092})
                                       if (auto* p = pumpkinEffect_->childAs<eng::Particles>(getTableString(entry)))
                                           p->resetSystem();
                               }),
                           eng::delay(0.6166667f),
                           eng::callFunc(
                               [this, pressed]
                               {
                                   openOnce<LayerPandaMazePumpkin>(LayerPandaMazePumpkin::kNodeName);
                                   pressed->setEnabled(true);
                                   busy_ = false;
                               })));
        break;
    }
    case 4:
    case 5:
        openOnce<LayerPandaMazeGoods>(LayerPandaMazeGoods::kNodeName);
        break;
    case 6:
        openOnce<LayerPandaMazeBuild>(getTableString(LayerPandaMazeBuild::kNameEntry));
        break;
    case 7:
        // With too few tickets the goods popup opens in place of a run.
        if (hasEnoughTickets())
        {
            playSound("twostoryOnto_pla_unknown");
            startRun();
        }
        else
            openOnce<LayerPandaMazeGoods>(LayerPandaMazeGoods::kNodeName);
        break;
    case 8:
        playSound("twostoryOnto_thi_tall");
        restartBoard();
        break;
    default:
        break;
    }
}

// Brings the board to the front and has buildBoard lay out the new run. No tickets are taken here;
// runPaid_ is just set to false. The guide callback fires a third of a second later, so it finds
// the board already built.
void PandaMazeLayer::startRun()
{
    lobbyTimeline_->play(50, 66, false);
    boardTimeline_->play(50, 66, false);
    lobby_->setLocalZ(0);
    boardLayout_->setLocalZ(1);
    runPaid_ = false;
    onBoard_ = true;
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                    [this]
                                                    {
                                                        if (getGuideStep() == 3)
                                                        {
                                                            guideTarget_->setVisible(true);
                                                            hints_[0]->setVisible(true);
                                                        }
                                                        if (guide())
                                                            guide()->tryShowPandaMazeGuide3(guideTarget_);
                                                    })));
    buildBoard(false);
}

// Has two outcomes. With a run started, the whole layer closes and the run stays stored for the
// next opening. Without one, the lobby slides back over the board and the layer stays.
void PandaMazeLayer::restartBoard()
{
    busy_ = false;
    if (isRunStarted())
    {
        rootTimeline_->play(100, 108, false);
        boardTimeline_->play(100, 108, false);
        busy_ = true;
        // Ten frames at 60 a second, slightly longer than the closing frames 100..108, so removal
        // does not cut them off.
        runAction(eng::seq(eng::delay(1.0f / 6.0f), eng::removeSelf()));
        return;
    }
    lobbyTimeline_->play(0, 20, false);
    boardTimeline_->play(100, 110, false);
    lobby_->setLocalZ(1);
    boardLayout_->setLocalZ(0);
    onBoard_ = false;
    if (energyText_)
        energyText_->setText("X" + std::to_string(getPumpkinEnergy()));
    // The lobby needs a third of a second for its 20 frames; the flight waits for it because it
    // runs between two lobby buttons.
    runAction(eng::seq(eng::delay(0.5f), eng::callFunc([this] { runStashFlight(); })));
}

// Shows the pumpkins counted in s_pumpkinStashCount flying from the pumpkin button to the offer
// button. It is a picture of the transfer and changes no stored amount itself.
void PandaMazeLayer::runStashFlight()
{
    if (s_pumpkinStashCount <= 0)
        return;
    playSound("twostoryOnto_pen_canadian");
    const eng::Vec2 shift{margin(), 0};
    eng::Node* fromNode = tableChild<eng::Node>(button(3), 2093);
    eng::Node* toNode = tableChild<eng::Node>(button(2), 2094);
    // The lobby was moved by the margin in init, so the same amount is taken off the world
    // position before it is used inside the lobby panel. A missing node counts as the origin.
    const eng::Vec2 from = (fromNode ? fromNode->toWorld({}) : eng::Vec2{}) - shift;
    const eng::Vec2 to = (toNode ? toNode->toWorld({}) : eng::Vec2{}) - shift;
    if (eng::Particles* p =
            addParticle(lobbyPanel_, "shape/reach/lesson/boor_postcard.plist", {0.5f, 0.5f}, from, 1.0f))
        p->runAction(eng::seq(eng::moveTo(0.5f, to), eng::delay(0.5f), eng::removeSelf()));
    if (eng::Node* icon = GameItemStore::getNode(GameItem::PandaMazePumpkinEnergy, s_pumpkinStashCount, 25, false))
    {
        icon->setScale(0.45f);
        if (eng::ui::Text* text = textOf(icon))
            text->setScale(1.3f);
        icon->setPosition(from);
        lobbyPanel_->addChild(icon, 10);
        // The view is refreshed when the icon lands, so the stash badge appears with the arrival
        // and not before.
        icon->runAction(eng::seq(eng::moveTo(0.5f, to), eng::callFunc([this] { updateView(); }), eng::delay(0.03f),
                                 eng::removeSelf()));
    }
    if (guide())
        guide()->tryShowPandaMazeGuide6(button(3));
    // Consumed here, so returning to the lobby again does not repeat the flight.
    s_pumpkinStashCount = 0;
}

void PandaMazeLayer::payFloorBonusAndContinue()
{
    const int floor = std::clamp(getFloor(), 0, 2);
    // Set ahead of addRunReward, which checks the flag to tell a floor bonus from a cell's reward
    // and clears it afterwards.
    floorPrizeInFlight_ = true;
    eng::Node* holder = floorPrizeHolder(floor);
    addRunReward(GameItem::Coins, kFloorBonus[size_t(floor)], holder ? holder->toWorld({}) : eng::Vec2{}, 0.55f);
    // Fires 0.2 seconds before addRunReward reveals the slot. That is harmless while the run is
    // started, since buildBoard then leaves the slots alone.
    runAction(eng::seq(eng::delay(5.0f / 3.0f), eng::callFunc([this] { goToNextFloor(); })));
}

// Stores the move to the next floor and swaps the board in the middle of the transition: frames
// 70..90 last a third of a second and the new cells are drawn after half of that.
void PandaMazeLayer::goToNextFloor()
{
    busy_ = true;
    {
        eng::KeyValueStore::Batch batch;
        // Forgets both saved cells together with the floor change, in one batch, so positions from
        // the old floor are not handed to the next build.
        setPandaCell(-1, -1);
        setExitCell(-1, -1);
        nextFloorState();
        batch.commit();
    }
    boardTimeline_->play(70, 90, false);
    runAction(eng::seq(eng::delay(1.0f / 6.0f),
                       eng::callFunc(
                           [this]
                           {
                               buildBoard(false);
                               updateView();
                               // Set again because buildBoard has just cleared it while half of
                               // the transition is still to play.
                               busy_ = true;
                           }),
                       eng::delay(1.0f / 6.0f), eng::callFunc([this] { busy_ = false; })));
}

// Books a reward for the run and then shows it. A slot that already holds the item is preferred,
// then the first empty one. With slots {coins, empty, empty, ...} more coins go to slot 0 and a
// new item to slot 1. from is a world position.
void PandaMazeLayer::addRunReward(GameItem item, int count, eng::Vec2 from, float scale)
{
    const int value = toInt(item);
    int slot = -1;
    for (int i = 0; i < kSlots && slot < 0; ++i)
        if (slotItems_[size_t(i)] == value)
            slot = i;
    for (int i = 0; i < kSlots && slot < 0; ++i)
        if (slotItems_[size_t(i)] == -1)
            slot = i;
    if (slot < 0)
    {
        // Six other kinds fill the slots: this one goes straight to its counter.
        ENG_LOGI("panda maze: no reward slot left for item %d; it is granted at once", value);
        GameItemStore::flyItemEffect(item, parent() ? parent() : this, from, kCounterTarget, count, scale, false);
        floorPrizeInFlight_ = false;
        return;
    }
    // Memory and store are both updated before anything moves, so leaving the layer during the
    // flight does not lose the reward. The in-memory total never drops below zero.
    slotItems_[size_t(slot)] = value;
    slotCounts_[size_t(slot)] = std::max(0, slotCounts_[size_t(slot)] + count);
    {
        eng::KeyValueStore::Batch batch;
        setSlotItem(slot, value);
        addSlotCount(slot, count);
        batch.commit();
    }
    eng::Node* slotNode = slots_[size_t(slot)];
    if (!slotNode)
        return;
    flyItem(item, parent() ? parent() : this, from, slotNode->toWorld({}), count, scale, true, 0.2f);
    const std::string iconName = getTableString(2074);
    eng::Node* icon = slotNode->childByName(iconName);
    if (!icon)
    {
        icon = GameItemStore::getNode(item, count, 15, false);
        if (icon)
        {
            icon->setScale(0.5f);
            slotNode->addChild(icon, 0, iconName);
        }
        // A slot that had no icon is hidden until the flight arrives. One that already had an icon
        // stays visible with its old count until then.
        slotNode->setVisible(false);
    }
    eng::ui::Text* text = icon ? textOf(icon) : nullptr;
    if (text)
        text->setScale(1.2f);
    const int total = slotCounts_[size_t(slot)];
    // Holding the slot also keeps its icon and text for the delayed callback, which otherwise
    // might run on nodes that are gone.
    eng::Ptr<eng::Node> keep = slotNode;
    // 1.8667 seconds is the length of a showItemFlight started with a delay of 0.2, so the count
    // changes as the icon lands.
    runAction(eng::seq(eng::delay(1.8666668f), eng::callFunc(
                                                   [keep, text, value, total]
                                                   {
                                                       keep->setVisible(true);
                                                       if (text)
                                                           text->setText(slotText(value, total));
                                                   })));
    // Remainders 96 to 99 pass, 4 out of 100, and take the last hint away. No number is drawn for
    // a floor bonus, as the flag is tested first.
    if (!floorPrizeInFlight_ && frameRandom() % 100 > 95)
    {
        hints_[2]->setVisible(false);
        guideTarget_->setVisible(false);
    }
    floorPrizeInFlight_ = false;
}

// Pops an icon up at one world position, lets it rest and sends it along a curve to another, where
// it removes itself. Only the picture is handled; booking the item is up to the caller. With a
// delay of 0.2 it lands after 0.2 + 1/6 + 1/6 + 1/3 + 1 = 1.8667 seconds, the wait used in
// addRunReward and clearFloor, so these have to change together.
void PandaMazeLayer::showItemFlight(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count,
                                    float scale, bool showText, float delay)
{
    if (!parent)
        return;
    eng::Node* icon = GameItemStore::getNode(item, count, 15, false);
    if (!icon)
        return;
    parent->addChild(icon, 100);
    icon->setPosition(parent->toNode(from));
    icon->setScale(0.1f);
    icon->setVisible(false);
    if (eng::ui::Text* text = textOf(icon))
    {
        text->setScale(1.2f);
        text->setVisible(showText);
    }
    // Both ends are world positions and are converted to the parent's space, in which the icon
    // moves.
    const eng::Vec2 start = parent->toNode(from);
    const eng::Vec2 end = parent->toNode(to);
    icon->runAction(eng::seq(eng::delay(delay), eng::show(), eng::scaleTo(1.0f / 6.0f, scale + 0.05f),
                             eng::scaleTo(1.0f / 6.0f, scale), eng::delay(1.0f / 3.0f),
                             eng::callFunc([] { playSound("twostoryOnto_pen_canadian"); }),
                             eng::curveTo(1.0f, GameItemStore::getFlyControlPoint(start, end),
                                          GameItemStore::getFlyControlPoint(start, end), end),
                             eng::delay(0.03f), eng::removeSelf()));
}

// Plays an effect layout once and removes it. frames sets both the range and the lifetime at 60 a
// second: 30 frames live for half a second, so the looping timeline is cut at the end of its first
// pass.
void PandaMazeLayer::playEffect(eng::Node* on, eng::Vec2 position, std::string_view file, int frames)
{
    if (!on)
        return;
    eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(file);
    effect->setPosition(position);
    on->addChild(effect, 11);
    if (eng::ui::Timeline* t = eng::ui::LayoutLoader::loadTimeline(file))
    {
        effect->runAction(t);
        t->play(0, frames, true);
    }
    effect->runAction(eng::seq(eng::delay(float(frames) / 60.0f), eng::removeSelf()));
}

void PandaMazeLayer::hideGuideHints(float)
{
    hints_[2]->setVisible(false);
    guideTarget_->setVisible(false);
}

// --- the board rules, drawn -------------------------------------------------------------------------

void PandaMazeLayer::activateCell(int row, int column, bool landed)
{
    CellNodes& cell = cells_[size_t(std::clamp(row, 0, 6) * PandaMazeBoard::kColumns + std::clamp(column, 0, 9))];
    // A cell that was merely uncovered starts its idle loop and pays nothing. The reward branch
    // below is for the panda arriving on it.
    if (!landed)
    {
        switch (board_.activate(row, column))
        {
        case PandaMazeBoard::Activation::IdleLoop:
            if (cell.timeline)
                cell.timeline->play(0, 60, true);
            break;
        case PandaMazeBoard::Activation::ExitLoop:
            if (exitTimeline_)
                exitTimeline_->play(10, 130, true);
            break;
        default:
            break;
        }
        return;
    }

    const eng::Vec2 centre = PandaMazeBoard::cellCentre(row, column);
    // Has to come before giveCellReward, which pays for a block only once its state is Taken.
    const PandaMazeBoard::Arrival arrival = board_.land(row, column);
    switch (arrival)
    {
    case PandaMazeBoard::Arrival::Coin:
    {
        if (cell.timeline)
            cell.timeline->play(100, 109, false);
        playSound("twostoryOnto_ins_scheduler");
        eng::ui::LayoutRoot* burst = eng::ui::LayoutLoader::load(getTableString(2087));
        burst->setPosition(centre);
        boardNode_->addChild(burst, 1);
        burst->runTimeline()->play(0, 8, false);
        burst->runAction(eng::seq(eng::delay(2.0f), eng::removeSelf()));
        giveCellReward(row, column);
        break;
    }
    // No reward is given at this point. The card popup comes first, and the card branch of
    // giveCellReward reads its result.
    case PandaMazeBoard::Arrival::Card:
        if (cell.timeline)
            cell.timeline->play(100, 108, false);
        playSound("twostoryOnto_fil_past");
        startBlockCard();
        break;
    case PandaMazeBoard::Arrival::Life:
        if (cell.timeline)
            cell.timeline->play(100, 108, false);
        playSound("twostoryOnto_won_identifier");
        giveCellReward(row, column);
        break;
    case PandaMazeBoard::Arrival::Pumpkin:
        playSound("twostoryOnto_out_random");
        if (cell.timeline)
            cell.timeline->play(100, 108, false);
        giveCellReward(row, column);
        break;
    case PandaMazeBoard::Arrival::Exit:
        if (exitTimeline_)
            exitTimeline_->play(150, 158, false);
        playSound("twostoryOnto_eve_chess");
        giveCellReward(row, column);
        break;
    case PandaMazeBoard::Arrival::Nothing:
        // Nothing is flying here, so the check for lives need not wait as it does after a reward.
        checkOutOfLives(0.0f);
        break;
    }
}

void PandaMazeLayer::startBlockCard()
{
    // The cell is taken already: keep every button still until the card has handed its reward over,
    // so closing the layer cannot lose it.
    busy_ = true;
    cardPending_ = true;
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               // When the popup cannot open nobody would end the card, so the lock
                               // is released at once and the buttons work again.
                               if (!openOnce<LayerPandaMazeBlockCardAni>(LayerPandaMazeBlockCardAni::kNodeName))
                                   finishCardReward();
                           })));
}

// Ends the lock set by startBlockCard. Both flags go together, since the opening sequence keeps
// busy_ set while cardPending_ is true.
void PandaMazeLayer::finishCardReward()
{
    cardPending_ = false;
    busy_ = false;
}

void PandaMazeLayer::giveCellReward(int row, int column)
{
    const int kind = board_.kind(row, column);
    // Blocks pay only after board_.land has marked them as taken. The exit has no such state to
    // wait for.
    if (kind != PandaMazeBoard::Exit && board_.state(row, column) != PandaMazeBoard::Taken)
        return;
    const eng::Vec2 from = cellWorld(row, column);
    CellNodes& cell = cells_[size_t(row * PandaMazeBoard::kColumns + column)];
    // Waits 1.67 seconds so that the reward is well on its way to its slot before a lack of lives
    // is dealt with.
    const auto laterLivesCheck = [this] { checkOutOfLives(5.0f / 3.0f); };
    switch (kind)
    {
    case PandaMazeBoard::CoinBlock:
    {
        const Item reward = PandaMazeBoard::drawCoinReward(mazeRandom());
        addRunReward(reward.item, reward.count, from, 0.45f);
        laterLivesCheck();
        break;
    }
    case PandaMazeBoard::CardBlock:
    {
        // Releases the lock before the result is used, so every outcome below, including a card
        // without a valid item, leaves the buttons working.
        finishCardReward();
        const GameItem item = toGameItem(LayerPandaMazeBlockCardAni::gameItem);
        const int count = LayerPandaMazeBlockCardAni::rewardCount;
        // Lives do not take a reward slot; they go to flyLives with the cell as the starting
        // point. Other valid items are booked like any reward.
        if (item == GameItem::PandaMazeThriller)
            flyLives(row, column, count);
        else if (isValidItem(item))
        {
            addRunReward(item, count, from, 0.45f);
            laterLivesCheck();
        }
        else
            checkOutOfLives(0.0f);
        break;
    }
    case PandaMazeBoard::LifeBlock:
        if (cell.timeline)
            cell.timeline->play(100, 108, false);
        flyLives(row, column, PandaMazeBoard::drawLives(mazeRandom()));
        break;
    case PandaMazeBoard::PumpkinBlock:
        if (cell.timeline)
            cell.timeline->play(100, 108, false);
        addRunReward(GameItem::PandaMazePumpkinEnergy, 1, from, 0.52f);
        laterLivesCheck();
        break;
    case PandaMazeBoard::Exit:
        clearFloor(row, column);
        break;
    default:
        break;
    }
}

// Runs when the panda reaches the exit. On the last floor the bonus is booked at once; on the
// others it is left to payFloorBonusAndContinue. Then the cleared mark is shown and the notice
// popup opened. busy_ is still set when this method is done, so whatever follows the notice has to
// clear it.
void PandaMazeLayer::clearFloor(int row, int column)
{
    busy_ = true;
    // Floors count from zero, so this is the third. The slot search is the one from addRunReward,
    // without the flight and the icon update.
    if (getFloor() == 2)
    {
        // The floor-2 bonus joins the coin slot, by the slot rule of every run reward.
        int slot = -1;
        for (int i = 0; i < kSlots && slot < 0; ++i)
            if (slotItems_[size_t(i)] == int(GameItem::Coins))
                slot = i;
        for (int i = 0; i < kSlots && slot < 0; ++i)
            if (slotItems_[size_t(i)] == -1)
                slot = i;
        if (slot >= 0)
        {
            eng::KeyValueStore::Batch batch;
            slotItems_[size_t(slot)] = int(GameItem::Coins);
            slotCounts_[size_t(slot)] += kFloorBonus[2];
            setSlotItem(slot, int(GameItem::Coins));
            addSlotCount(slot, kFloorBonus[2]);
            batch.commit();
        }
        else
        {
            ENG_LOGI("panda maze: no reward slot left for the floor bonus; it is paid at once");
            // Every slot is taken by another item, so the coins go directly to the player's
            // balance.
            NodeCoins::addCoins(kFloorBonus[2]);
        }
    }
    // The count is 0 and the text hidden: this flight just carries the picture to the mark.
    if (clearedMark_)
        flyItem(GameItem::CountedItem59, parent() ? parent() : this, cellWorld(row, column), clearedMark_->toWorld({}),
                0, 0.6f, false, 0.2f);
    // Waits for the icon to land, plays the mark's 23 frames, which is 0.383 seconds at 60 a
    // second, and opens the notice after that.
    runAction(eng::seq(eng::delay(1.8666668f),
                       eng::callFunc(
                           [this]
                           {
                               if (clearedMark_)
                                   clearedMark_->setVisible(true);
                               if (clearedTimeline_)
                                   clearedTimeline_->play(5, 28, false);
                           }),
                       eng::delay(0.38333333f),
                       eng::callFunc([this] { openOnce<LayerPandaMazeNotice>(getTableString(2089)); })));
}

// Uncovers the cells the board has queued. The list is copied before it is cleared, and each cell
// is set to Uncovered before activateCell asks the board what it should do.
void PandaMazeLayer::revealPending()
{
    const std::vector<MazeCell> pending = board_.pending();
    board_.clearPending();
    for (const MazeCell& c : pending)
    {
        board_.setState(c.row, c.column, PandaMazeBoard::Uncovered);
        CellNodes& cell = cells_[size_t(c.row * PandaMazeBoard::kColumns + c.column)];
        if (cell.cover)
            cell.cover->setVisible(false);
        if (cell.flash)
        {
            cell.flash->setVisible(true);
            // An earlier fade leaves the opacity at 0, so it is restored before the next one
            // starts.
            cell.flash->setOpacity(255);
            cell.flash->runAction(eng::fadeOut(1.0f));
        }
        activateCell(c.row, c.column, false);
    }
}

// Opens the revive popup after a delay in seconds. Calling it twice is harmless, because openOnce
// ignores the second request while the first popup is open.
void PandaMazeLayer::showRevive(float delay)
{
    runAction(
        eng::seq(eng::delay(delay), eng::callFunc([this] { openOnce<LayerPandaMazeRevive>(getTableString(2145)); })));
}
