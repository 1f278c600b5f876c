// The egg smash board: the reward cells of the stage, ten eggs, the hammer, and the paid smash
// from the hammer button through the egg touch to the prize popup.

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TimelineSupport.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerEggSmashHelp.h"
#include "src/events/LayerEggSmashPrizeBox.h"
#include "src/events/LayerEggSmashShop.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>
#include <vector>

namespace
{

using E = LayerEggSmash;

// Entries of the string table. Most name a child node of the layout; kLayout gives the layout to
// load, while kPrizeName and kShopName are the names popups are added under. kCell and kEgg are
// prefixes that init completes with a number counted from 1. kTicketCounter and kHammerButton
// share 922, which works because each is looked up under its own parent, the side panel and the
// bottom panel.
enum Entry : int
{
    kLayout = 883,
    kBackground = 884,
    kBackdrop = 6,
    kMainPanel = 41,
    kRewardParent = 42,
    kSidePanel = 44,
    kEggsPanel = 45,
    kTopBar = 312,
    kBottomPanel = 314,
    kClose = 50,
    kHelp = 51,
    kRewardPanel = 331,
    kStageText = 332,
    kCountdown = 679,
    kMilestone = 900,
    kCell = 901,
    kCellHolder = 902,
    kCellMarker = 903,
    kCellMarkerTimeline = 904,
    kEgg = 907,
    kWhole = 908,
    kBroken = 909,
    kGlow = 910,
    kWholeTimeline = 912,
    kBrokenTimeline = 913,
    kGlowTimeline = 914,
    kHammer = 917,
    kHammerTimeline = 918,
    kShopButton = 919,
    kTicketCounter = 922,
    kTicketChild = 923,
    kHammerButton = 922,
    kHammerLabel = 927,
    kHitEffect = 933,
    kPrizeName = 934,
    kShopName = 572,
};
// Marks the reward node inside a cell's holder, so buildCells can find the old one to remove and
// colourCells the current one to tint.
constexpr int kItemTag = 102;

float margin()
{
    return float(UiTheme::layoutOffsetX());
}

using timeline_support::frame;
using timeline_support::play;
using timeline_support::timelineOn;

bool isBox(int item)
{
    return item == int(GameItem::EggSmashBox1) || item == int(GameItem::EggSmashBox2);
}

} // namespace

LayerEggSmash* LayerEggSmash::create()
{
    return eng::makeObject<LayerEggSmash>();
}

// The touch manager is given a raw pointer to the listener, and the listener's callbacks capture
// this board, so it has to be taken out before the board goes. listener_ is still null when init
// stopped before creating it.
LayerEggSmash::~LayerEggSmash()
{
    if (listener_)
        eng::Stage::instance().touches().remove(listener_.get());
}

// The argument is a slot in buttons_, not a widget tag: slot 4 is the ticket counter, whose tag is
// 2. A slot out of range gives null.
eng::ui::Button* LayerEggSmash::button(int tag) const
{
    return tag >= 0 && tag < int(buttons_.size()) ? buttons_[size_t(tag)] : nullptr;
}

eng::Sprite* LayerEggSmash::eggSprite(int egg) const
{
    return egg >= 0 && egg < kEggs ? eggs_[size_t(egg)].sprite : nullptr;
}

// Looks up the layout's nodes first, because buildCells, skinEggs and refreshBoard write straight
// into them, then fills the board and schedules the opening. Input stays locked through busy_
// until the "opened" callback.
bool LayerEggSmash::init()
{
    if (!Node::init())
        return false;
    previousStage_ = index() - 1;
    // Both rows start equal, so the refreshBoard call below only recolours the cells; that is why
    // buildCells and skinEggs are called explicitly before it.
    rewardRow_ = shownRewardRow_ = getRewardRow();
    smashingEgg_ = -1;
    playSound("twostoryOnto_pla_unknown");

    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    root_->setName(kRootName);
    addChild(root_);
    // The panels are children of the shifted root, so their own shifts add to this one. With a
    // margin of 50 the root moves by 50, the side panel takes it back and stays at its layout
    // position, and the top bar and shop button end up 100 to the right.
    root_->setPositionX(root_->positionX() + margin());
    timeline_ = root_->runTimeline();
    // Holds the first frame until the "open" callback starts the opening animation.
    frame(timeline_.get(), 0);
    if (eng::Node* bg = tableChild<eng::Node>(root_, kBackground); bg && UiTheme::screenSize > UiTheme::kLayoutWidth)
        bg->setScale(1.2f);
    addTouchDim(root_, tableChild<eng::Node>(root_, kBackdrop), 170);
    eng::Node* main = tableChild<eng::Node>(root_, kMainPanel);
    eng::Node* rewardParent = tableChild<eng::Node>(main, kRewardParent);
    eng::Node* side = tableChild<eng::Node>(main, kSidePanel);
    side->setPositionX(side->positionX() - margin());
    eggsPanel_ = tableChild<eng::Node>(main, kEggsPanel);
    eng::Node* top = tableChild<eng::Node>(main, kTopBar);
    top->setPositionX(top->positionX() + margin());
    eng::Node* bottom = tableChild<eng::Node>(main, kBottomPanel);

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    // The tag selects the action in onButton, while the slot is the button's place in buttons_.
    // They differ for the ticket counter, which sits in slot 4 but carries tag 2 and so opens the
    // shop like the shop button.
    const auto wire = [&](eng::ui::Button* b, int tag, int slot)
    {
        b->setTag(tag);
        b->setTouchCallback(handler);
        buttons_[size_t(slot)] = b;
    };
    wire(tableChild<eng::ui::Button>(top, kClose), 0, 0);
    wire(tableChild<eng::ui::Button>(top, kHelp), 1, 1);
    eng::ui::Button* shop = tableChild<eng::ui::Button>(bottom, kShopButton);
    shop->setPositionX(shop->positionX() + margin());
    wire(shop, 2, 2);
    wire(tableChild<eng::ui::Button>(bottom, kHammerButton), 3, 3);
    wire(tableChild<eng::ui::Button>(side, kTicketCounter), 2, 4);
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    LangText::setLangString(tableChild<eng::ui::Text>(buttons_[3], kHammerLabel), LangText::getStringById(677));
    ticketText_ = eng::ui::child<eng::ui::Text>(tableChild<eng::Node>(buttons_[4], kTicketChild), "Text");

    rewardPanel_ = tableChild<eng::Node>(rewardParent, kRewardPanel);
    stageText_ = tableChild<eng::ui::Text>(rewardPanel_, kStageText);
    milestoneText_ = tableChild<eng::ui::Text>(rewardPanel_, kMilestone);
    countdown_ = tableChild<eng::ui::Text>(eng::ui::child<eng::Node>(rewardPanel_, "time"), kCountdown);
    for (int i = 0; i < kEggs; ++i)
    {
        eng::Node* cell = eng::ui::child<eng::Node>(rewardPanel_, getTableString(kCell) + std::to_string(i + 1));
        Cell& c = cells_[size_t(i)];
        c.holder = tableChild<eng::Node>(cell, kCellHolder);
        c.marker = tableChild<eng::Node>(cell, kCellMarker);
        c.markerTimeline = timelineOn(c.marker, kCellMarkerTimeline);
    }
    for (int e = 0; e < kEggs; ++e)
    {
        Egg& egg = eggs_[size_t(e)];
        eng::ui::Button* eggButton =
            eng::ui::child<eng::ui::Button>(eggsPanel_, getTableString(kEgg) + std::to_string(e + 1));
        // The board's own listener picks the egg by its picture: the egg's button takes no touch.
        eggButton->setTouchEnabled(false);
        egg.node = eggButton;
        egg.whole = tableChild<eng::Node>(egg.node, kWhole);
        egg.broken = tableChild<eng::Node>(egg.node, kBroken);
        egg.glow = tableChild<eng::Node>(egg.node, kGlow);
        egg.sprite = eng::ui::child<eng::Sprite>(egg.whole, "egg");
        egg.prizeHolder = tableChild<eng::Node>(egg.whole, 57);
        egg.wholeTimeline = timelineOn(egg.whole, kWholeTimeline);
        egg.brokenTimeline = timelineOn(egg.broken, kBrokenTimeline);
        egg.glowTimeline = timelineOn(egg.glow, kGlowTimeline);
    }
    hammer_ = tableChild<eng::Node>(eggsPanel_, kHammer);
    hammerTimeline_ = timelineOn(hammer_, kHammerTimeline);
    buildCells();
    skinEggs();
    buttons_[3]->setVisible(!isArmed());
    refreshBoard();
    updateTicketText();
    // Fills the countdown at once; the scheduled tick comes a second later.
    onTick(0);
    schedule([this](float dt) { onTick(dt); }, 1.0f, "countdown");

    busy_ = true;
    scheduleOnce(
        [this](float)
        {
            play(timeline_.get(), 0, 36);
            updateView();
        },
        0.05f, "open");
    scheduleOnce(
        [this](float)
        {
            // The board may open with a smash already paid for. Then the eggs shake straight away,
            // and the hammer button was hidden above.
            if (isArmed())
                setEggAnimation(EggsAniType::Shake);
            busy_ = false;
            if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
                guide->tryShowEggSmashGuide1(rewardPanel_);
            // A prize that waited for its claim when the app stopped is offered again.
            if (pendingCell() >= 0)
            {
                // Locks the board again until onPrizeClaimed. revealedReward_ is restored so that
                // the right cell gets marked, while smashingEgg_ stays -1: the broken egg was
                // already drawn by updateView, so there is no picture left to swap.
                busy_ = true;
                revealedReward_ = pendingCell();
                addPopupOnce(getTableString(kPrizeName),
                             [] { return static_cast<eng::Node*>(LayerEggSmashPrizeBox::create()); });
            }
        },
        0.7167f, "opened");

    // The guide's tap on the reward panel points at the hammer; its tap on the sixth egg smashes it.
    TutorialGuideLayer::setTagAction(13,
                                     [](eng::Node* layer)
                                     {
                                         if (auto* board = dynamic_cast<LayerEggSmash*>(layer))
                                             if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
                                                 guide->tryShowEggSmashGuide2(board->button(3));
                                     });
    // Takes the same path as a finger but skips pickEgg: it sets egg index 5 itself and calls
    // onTouchEnded. The checks repeat those of onTouchBegan and pickEgg, since neither runs here.
    TutorialGuideLayer::setTagAction(14,
                                     [](eng::Node* layer)
                                     {
                                         if (auto* board = dynamic_cast<LayerEggSmash*>(layer);
                                             board && !board->busy_ && isArmed() && !isEggBroken(5))
                                         {
                                             board->smashingEgg_ = 5;
                                             board->onTouchEnded();
                                         }
                                     });
    listener_ = eng::TouchListener::create();
    listener_->swallows = true;
    listener_->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    // Moving the finger does not choose another egg; the one picked when the touch began is the
    // one smashed.
    listener_->onMoved = [](const eng::Touch&) {};
    listener_->onEnded = [this](const eng::Touch&) { onTouchEnded(); };
    // Follows the same rule as pickEgg: broken eggs are left out, and the list is empty while no
    // smash is paid for.
    listener_->targets = [this]
    {
        std::vector<const eng::Node*> out;
        if (isArmed())
            for (int e = 0; e < kEggs; ++e)
                if (eggs_[size_t(e)].sprite && !isEggBroken(e))
                    out.push_back(eggs_[size_t(e)].sprite);
        return out;
    };
    eng::Stage::instance().touches().add(listener_.get(), root_);
    return true;
}

// Replaces the reward node in each cell, then tints them through colourCells. The old node is
// removed first, otherwise rewards would pile up in the holder when the row changes. A reward
// without a node leaves its cell empty.
void LayerEggSmash::buildCells()
{
    for (int i = 0; i < kEggs; ++i)
    {
        Cell& c = cells_[size_t(i)];
        if (eng::Node* old = c.holder->childByTag(kItemTag))
            old->removeFromParent();
        if (eng::Node* item = GameItemStore::getNode(GameItem(cellItem(i)), cellCount(i), 15, false))
        {
            item->setScale(0.4f);
            item->setTag(kItemTag);
            if (eng::Node* text = item->seekByName("Text"))
                text->setScale(1.25f);
            c.holder->addChild(item);
        }
    }
    colourCells();
}

// Sets each cell from the saved state alone, so it can be called repeatedly. Unrevealed cells are
// written back to 255 as well, which clears the grey when a new board keeps the same reward nodes.
void LayerEggSmash::colourCells()
{
    for (int i = 0; i < kEggs; ++i)
    {
        Cell& c = cells_[size_t(i)];
        const bool revealed = isRewardCollected(i);
        // A box keeps its marker visible even before it is revealed, held at frame 0; a revealed
        // cell shows frame 28, the end of the animation onPrizeClaimed plays.
        c.marker->setVisible(revealed || isBox(cellItem(i)));
        frame(c.markerTimeline.get(), revealed ? 28 : 0);
        eng::Node* item = c.holder->childByTag(kItemTag);
        if (!item)
            continue;
        const uint8_t text = revealed ? 200 : 255;
        const uint8_t rest = revealed ? 100 : 255;
        if (eng::Node* n = item->seekByName("Text"))
            n->setColor({text, text, text});
        // A reward node need not have these children; a missing one is skipped.
        for (const int entry : {641, 906})
            if (eng::Node* n = item->seekByName(getTableString(entry)))
                n->setColor({rest, rest, rest});
    }
}

// Reward row 1 has its own set of egg pictures and the other rows share the second set. It reads
// shownRewardRow_, so refreshBoard must update that field before calling here.
void LayerEggSmash::skinEggs()
{
    const bool bonus = shownRewardRow_ == 1;
    for (Egg& egg : eggs_)
    {
        egg.sprite->setFrame(bonus ? "shape/pen/each/abou_probably.png" : "shape/pen/each/abou_long.png");
        // The child is optional in both halves: a missing one, or one that is not a sprite, gives
        // null and is skipped.
        for (eng::Node* parent : {egg.whole, egg.broken})
            if (auto* s = dynamic_cast<eng::Sprite*>(parent->childByName(getTableString(911))))
                s->setFrame(bonus ? "shape/pen/each/abou_white.png" : "shape/pen/each/abou_single_threaded.png");
    }
}

// Brings texts, cells and egg pictures in line with the current stage. The reward nodes are
// rebuilt only when the reward row differs from the one shown; otherwise recolouring is enough. It
// does not switch eggs between whole and broken, which is left to updateView.
void LayerEggSmash::refreshBoard()
{
    previousStage_ = index() - 1;
    ensureBoardOrder();
    rewardRow_ = getRewardRow();
    stageText_->setText(LangText::getStringById(38) + " " + std::to_string(index()));
    // Rounds up to the next multiple of five, counting the current stage itself. Stage 5 has
    // previousStage_ 4, and 4 / 5 * 5 + 5 is 5; stage 6 has 5, which gives 10.
    std::string milestone = LangText::getStringById(675) + " " + std::to_string(previousStage_ / 5 * 5 + 5) + " " +
                            LangText::getStringById(676);
    LangText::setLangStringWrapped(milestoneText_, milestone, 3);
    if (shownRewardRow_ == rewardRow_)
    {
        colourCells();
        return;
    }
    shownRewardRow_ = rewardRow_;
    buildCells();
    skinEggs();
}

// Redraws each egg as whole or broken from the saved state and shows the hammer button only while
// no smash is paid for.
void LayerEggSmash::updateView()
{
    const bool armed = isArmed();
    for (int e = 0; e < kEggs; ++e)
    {
        Egg& egg = eggs_[size_t(e)];
        play(egg.wholeTimeline.get(), 0, 15);
        play(egg.brokenTimeline.get(), 0, 15);
        const bool broken = isEggBroken(e);
        egg.broken->setVisible(broken);
        egg.whole->setVisible(!broken);
        egg.glow->setVisible(!broken);
        // Frame 50 is where the Glow animation ends, so eggs of an armed board look as they do
        // after a fresh payment.
        if (!broken)
            frame(egg.glowTimeline.get(), armed ? 50 : 0);
    }
    buttons_[3]->setVisible(!armed);
}

void LayerEggSmash::updateTicketText()
{
    if (ticketText_)
        ticketText_->setText(std::to_string(getTickets()));
}

// Broken eggs are skipped, so only eggs that can still be smashed move. Shake starts at frame 40,
// the frame Idle rests on, so going from Idle to Shake causes no jump.
void LayerEggSmash::setEggAnimation(EggsAniType type)
{
    for (int e = 0; e < kEggs; ++e)
    {
        if (isEggBroken(e))
            continue;
        Egg& egg = eggs_[size_t(e)];
        switch (type)
        {
        case EggsAniType::Glow:
            play(egg.glowTimeline.get(), 0, 50);
            break;
        case EggsAniType::Shake:
            play(egg.wholeTimeline.get(), 40, 125, true);
            break;
        case EggsAniType::Idle:
            frame(egg.wholeTimeline.get(), 40);
            frame(egg.glowTimeline.get(), 0);
            break;
        }
    }
}

void LayerEggSmash::onTick(float)
{
    // The time left is clamped at zero, so an expired event shows zero instead of a negative time.
    if (countdown_)
        countdown_->setText(formatTime(std::max(0, getSecondsLeft())));
}

// Adds the popup as a sibling of the board, under the board's parent, where the prize popup later
// finds the board by name. The name also guards against duplicates: while one is present, make is
// not called. A null result from make adds nothing.
void LayerEggSmash::addPopupOnce(const std::string& name, eng::Node* (*make)())
{
    eng::Node* host = parent();
    if (!host || host->childByName(name))
        return;
    if (eng::Node* popup = make())
        host->addChild(popup, 0, name);
}

void LayerEggSmash::openShop()
{
    addPopupOnce(getTableString(kShopName), [] { return static_cast<eng::Node*>(LayerEggSmashShop::create()); });
}

void LayerEggSmash::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The feedback call comes before the busy_ test, so a press is still passed to it while the
    // board ignores the action.
    if (!widget || !popupButtonFeedback(widget, event) || busy_)
        return;
    switch (widget->tag())
    {
    case 0:
        // busy_ is not released on this path, so no other button or egg reacts while the board
        // closes.
        busy_ = true;
        buttons_[0]->setEnabled(false);
        for (Egg& egg : eggs_)
        {
            egg.glow->setVisible(false);
            play(egg.wholeTimeline.get(), 300, 327);
            play(egg.brokenTimeline.get(), 60, 87);
        }
        closeWithFrames(this, timeline_.get(), 90, 117, 0.5f);
        break;
    case 1:
        playSound("twostoryOnto_htt_zoo");
        addPopupOnce("LayerEggSmashHelp", [] { return static_cast<eng::Node*>(LayerEggSmashHelp::create()); });
        break;
    case 2:
        openShop();
        break;
    case 3:
        payForSmashTapped();
        break;
    default:
        break;
    }
}

// Without enough tickets this leads to the shop and changes nothing. After a successful payment
// the hammer button is hidden, the eggs glow, and half a second later they start to shake.
void LayerEggSmash::payForSmashTapped()
{
    if (!hasEnoughTickets())
    {
        openShop();
        return;
    }
    // The payment and the armed state are one save, so a close at any moment keeps both.
    if (!payForSmash())
        return;
    playSound("twostoryOnto_res_steiner");
    updateTicketText();
    buttons_[3]->setVisible(false);
    setEggAnimation(EggsAniType::Glow);
    scheduleOnce(
        [this](float)
        {
            setEggAnimation(EggsAniType::Shake);
            if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
                guide->tryShowEggSmashGuide3(eggs_[5].sprite);
        },
        0.5f, "shake");
}

// Returns the lowest-numbered unbroken egg under the point, or -1. A rectangle test comes first,
// then the picture's alpha, so a touch on a transparent corner misses and can still hit an egg
// behind it.
int LayerEggSmash::pickEgg(eng::Vec2 world) const
{
    for (int e = 0; e < kEggs; ++e)
    {
        const Egg& egg = eggs_[size_t(e)];
        if (isEggBroken(e) || !egg.sprite)
            continue;
        const eng::Vec2 origin = egg.sprite->toWorld({0, 0});
        const eng::Size size = egg.sprite->contentSize();
        // The rectangle is an eighth larger than the sprite's content size, measured from its
        // world origin: 80 by 100 gives 90 by 112.5.
        const float w = size.width * 1.125f;
        const float h = size.height * 1.125f;
        if (world.x < origin.x || world.y < origin.y || world.x > origin.x + w || world.y > origin.y + h)
            continue;
        if (egg.sprite->alphaAt(egg.sprite->toNode(world)) > 50)
            return e;
    }
    return -1;
}

bool LayerEggSmash::onTouchBegan(const eng::Touch& touch)
{
    if (busy_ || !isArmed())
        return false;
    // The touch is claimed even when it hits no egg. smashingEgg_ is then -1, and onTouchEnded
    // does nothing.
    smashingEgg_ = pickEgg(touch.location);
    return true;
}

void LayerEggSmash::onTouchEnded()
{
    if (busy_ || smashingEgg_ < 0)
        return;
    smash();
}

// Runs the whole sequence on the board, with busy_ set until onPrizeClaimed or a failed commit.
// Counted from the touch, the hammer swings at 0.1 s, the egg reacts at 0.6, the hit effect
// appears at about 0.63, the prize at 1.13, and commitSmash follows at 1.63. This sequence saves
// nothing before that last step.
void LayerEggSmash::smash()
{
    busy_ = true;
    Egg& egg = eggs_[size_t(smashingEgg_)];
    hammer_->setPosition(egg.node->position() + eng::Vec2{0, 50});
    frame(egg.wholeTimeline.get(), 40);
    // Points into the board's own eggs_, and the actions that use it run on the same board.
    Egg* target = &egg;
    runAction(eng::seq(eng::delay(0.1f),
                       eng::callFunc(
                           [this]
                           {
                               playSound("twostoryOnto_opa_cross");
                               play(hammerTimeline_.get(), 0, 41);
                           }),
                       eng::delay(0.5f), eng::callFunc([target] { play(target->wholeTimeline.get(), 145, 183); }),
                       eng::delay(0.0333f),
                       eng::callFunc(
                           [target]
                           {
                               eng::Node* hit = eng::ui::LayoutLoader::load(getTableString(kHitEffect));
                               hit->setPositionY(80);
                               target->whole->addChild(hit);
                               hit->runAction(eng::seq(eng::delay(1.0f), eng::removeSelf()));
                           }),
                       eng::delay(0.5f),
                       eng::callFunc(
                           [this, target]
                           {
                               playSound("twostoryOnto_qua_hi");
                               play(target->wholeTimeline.get(), 195, 265);
                               // Only looks up the coming cell to show its picture; commitSmash
                               // sets the field again from the result of the real smash.
                               revealedReward_ = nextRewardCell();
                               if (eng::Node* item = GameItemStore::getNode(GameItem(cellItem(revealedReward_)),
                                                                            cellCount(revealedReward_), 1, false))
                               {
                                   item->setScale(0.52f);
                                   if (eng::Node* text = item->seekByName("Text"))
                                       text->setVisible(false);
                                   target->prizeHolder->addChild(item);
                                   item->runAction(eng::seq(eng::delay(0.5f), eng::removeSelf()));
                               }
                           }),
                       eng::delay(0.5f), eng::callFunc([this] { commitSmash(); })));
}

void LayerEggSmash::commitSmash()
{
    // Broken egg, revealed cell, count and the pending prize go in one save before the popup.
    revealedReward_ = smashEgg(smashingEgg_);
    // A negative cell means the smash did not go through: the board is unlocked and no popup
    // opens.
    if (revealedReward_ < 0)
    {
        busy_ = false;
        return;
    }
    addPopupOnce(getTableString(kPrizeName), [] { return static_cast<eng::Node*>(LayerEggSmashPrizeBox::create()); });
}

// Called by the prize popup shortly before it removes itself. It unlocks the board, calms the
// remaining eggs, animates the marker of the won cell and swaps the smashed egg for its broken
// picture.
void LayerEggSmash::onPrizeClaimed()
{
    busy_ = false;
    buttons_[3]->setVisible(true);
    setEggAnimation(EggsAniType::Idle);
    const int cell = revealedReward_;
    if (cell >= 0 && cell < kEggs)
    {
        Cell& c = cells_[size_t(cell)];
        c.marker->setVisible(true);
        play(c.markerTimeline.get(), 0, 28);
        // 0.4667 s is 28 frames at 60 a second, the length of the marker animation. The cell turns
        // grey only when the marker has arrived, and colourCells then holds that same frame 28.
        scheduleOnce([this](float) { colourCells(); }, 0.4667f, "grey");
    }
    // Cell 0 is the grand prize, which is followed by a new board; there updateView chooses the
    // egg pictures. After a prize carried over from an earlier run smashingEgg_ is -1, so this is
    // skipped too.
    if (smashingEgg_ >= 0 && smashingEgg_ < kEggs && cell != 0)
    {
        eggs_[size_t(smashingEgg_)].whole->setVisible(false);
        eggs_[size_t(smashingEgg_)].broken->setVisible(true);
    }
    smashingEgg_ = -1;
}

// Called when the notice after the grand prize closes. refreshBoard comes before updateView so the
// new stage's order and reward row are in place when the eggs are redrawn; input is locked until
// the transition is over.
void LayerEggSmash::onNewBoard()
{
    playSound("twostoryOnto_pla_unknown");
    play(timeline_.get(), 45, 63);
    busy_ = true;
    refreshBoard();
    updateView();
    scheduleOnce(
        [this](float)
        {
            if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
                guide->tryShowEggSmashGuide4(rewardPanel_);
            busy_ = false;
        },
        0.3333f, "new_board");
}
