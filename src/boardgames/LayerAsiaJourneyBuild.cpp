/*
 * Lets the player roll dice to fill one building and pays for filling it. A tap on the roll button
 * goes to roll, which spends a die and hands its value to playLightning; each bolt calls landBolt,
 * which stores one progress point and, on the last bolt, either starts complete or opens the dice
 * shop when no die is left. complete pays the coins and ends in bonusStep, which pays the timed
 * bonus if it is due and removes the board. The flags rolling_, completing_ and closing_ keep taps
 * from overlapping these stages.
 */
#include "src/boardgames/LayerAsiaJourneyBuild.h"

#include "src/boardgames/AsiaJourneyBolts.h"
#include "src/boardgames/AsiaJourneyDicePanels.h"
#include "src/boardgames/AsiaJourneyTaskIcon.h"
#include "src/boardgames/BoardButtons.h"
#include "src/boardgames/LayerAsiaJourneyBuildHelp.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/NodeAsiaJourneyChestCountdown.h"
#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItem.h"
#include "src/core/LangText.h"
#include "src/core/LayerRewardClaim3.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

namespace
{

using J = LayerAsiaJourneyEvent;
using asia_journey::blockMapTouches;
using asia_journey::worldOf;

bool validBuilding(int b)
{
    return b >= 0 && b < J::kBuildings;
}

TutorialGuideLayer* guide()
{
    return TutorialGuideLayer::instance;
}

} // namespace

// Set this before create: init reads it once for the picture and the name, and updateView does not
// redraw those two.
int LayerAsiaJourneyBuild::buildingIndex = 0;

LayerAsiaJourneyBuild* LayerAsiaJourneyBuild::create()
{
    return eng::makeObject<LayerAsiaJourneyBuild>();
}

LayerAsiaJourneyBuild::~LayerAsiaJourneyBuild()
{
    // The observer added in init captures this, so it must be gone before the object is.
    eng::Notifications::instance().removeAllObservers(this);
}

/// The journey board in the building board's parent (the main scene), or null.
static LayerAsiaJourneyEvent* journeyBoard(eng::Node* self)
{
    eng::Node* parent = self->parent();
    return parent ? parent->childAs<LayerAsiaJourneyEvent>(getTableString(J::kNameEntry)) : nullptr;
}

bool LayerAsiaJourneyBuild::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    root_ = loadCentredLayout(this, getTableString(2902));
    root_->setName(kRootName);
    addTouchDim(root_, tableChild<eng::Node>(root_, 6), 220);
    rootTimeline_ = root_->runTimeline();
    rootTimeline_->play(0, 20, false);

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    const auto bind = board_ui::buttonBinder(buttons_, handler);
    const float shift = float(UiTheme::layoutOffsetX());
    eng::Node* main = tableChild<eng::Node>(root_, 41);
    eng::Node* top = tableChild<eng::Node>(main, 47);
    top->setPositionX(top->positionX() + shift);
    eng::ui::Button* closeButton = tableChild<eng::ui::Button>(top, 50);
    bind(closeButton, kTagClose);
    UiTheme::updateButtonCloseTheme(closeButton);
    dice_ = asia_journey::findDicePanels(top);
    bind(dice_.rollButton, kTagRoll);
    bind(dice_.playButton, kTagPlay);

    eng::Node* side = tableChild<eng::Node>(main, 44);
    side->setPositionX(side->positionX() - shift);
    bind(tableChild<eng::ui::Button>(side, 51), kTagHelp);
    if (AsiaJourneyTaskIcon* icon = AsiaJourneyTaskIcon::create())
        icon->setNodes(tableChild<eng::Node>(side, 2787), this);
    countdownNode_ = tableChild<eng::Node>(side, 2934);
    if (NodeAsiaJourneyChestCountdown* countdown = NodeAsiaJourneyChestCountdown::create())
        countdown->setNodes(countdownNode_, this);

    eng::Node* building = tableChild<eng::Node>(main, 170);
    tint_ = tableChild<eng::Node>(building, 686);
    buildingSprite_ = tableChild<eng::Sprite>(building, 2937);
    J::showBuildingImage(buildingSprite_, buildingIndex);
    // Names are rows 46 to 52, so building 2 reads row 48; the clamp keeps an index outside 0 to 6
    // within those rows.
    LangText::setLangString(tableChild<eng::ui::Text>(building, 2938),
                            LangText::getString("hit_asia_journey.csv", 46 + std::clamp(buildingIndex, 0, 6)));
    coinGroup_ = tableChild<eng::Node>(building, 2939);
    coinText_ = tableChild<eng::ui::Text>(coinGroup_, 104);
    progressGroup_ = tableChild<eng::Node>(building, 2793);
    progressBar_ = tableChild<eng::ui::ProgressBar>(progressGroup_, 56);
    progressNode_ = tableChild<eng::Node>(progressGroup_, 2795);
    progressText_ = tableChild<eng::ui::Text>(progressGroup_, 2777);
    flash_ = tableChild<eng::Node>(progressNode_, 2796);
    flash_->setVisible(false);

    dice_.hintBubble->setScale(0);
    dice_.hintBubble->runAction(eng::seq(eng::delay(0.7f), eng::scaleTo(0.2f, 1.0f), eng::delay(2.0f)));
    eng::Node* playNode = dice_.playButton;
    // A third of a second is the 20 opening frames at 60 a second; the idle loop over frames 20 to
    // 420 starts after them. The guide points at the die when there is one to roll, otherwise at
    // the play button.
    runAfterDelay(
        this,
        [this, playNode]
        {
            if (guide())
                guide()->tryShowAsiaJourneyGuide4(J::getDice() > 0 ? dice_.dieNode : playNode, progressGroup_);
            rootTimeline_->play(20, 420, true);
        },
        1.0f / 3.0f);

    updateView();
    eng::Notifications::instance().addObserver(this, "aisa_dice_changed", [this] { onDiceChanged(); });
    return true;
}

void LayerAsiaJourneyBuild::updateView()
{
    const int dice = J::getDice();
    dice_.diceText->setText(std::to_string(dice));
    J::showDiceFace(dice_.dieSprite, true);
    const int p = validBuilding(buildingIndex) ? J::getBuildingProgress(buildingIndex) : 0;
    // 45 points give 75 percent. The white look below needs the full 100, so 59 points still leave
    // the building grey.
    const float percent = float(p) / 60.0f * 100.0f;
    progressBar_->setPercent(percent);
    progressText_->setText(std::to_string(p) + "/60");
    coinText_->setText(LangText::formatThousands(completionCoins(buildingIndex)));
    const eng::Color3B look = percent >= 100.0f ? eng::Color3B{255, 255, 255} : eng::Color3B{128, 128, 128};
    tint_->setColor(look);
    buildingSprite_->setColor(look);
    asia_journey::showTickets(dice_);
    // Playing from a frame to the same frame parks the timeline there. Without dice the ticket
    // rests at 21 and the roll button at 1; with dice they rest at 70 and 21.
    const int ticketFrame = dice < 1 ? 21 : 70;
    const int rollFrame = dice < 1 ? 1 : 21;
    if (dice_.ticketTimeline)
        dice_.ticketTimeline->play(ticketFrame, ticketFrame, false);
    if (dice_.rollTimeline)
        dice_.rollTimeline->play(rollFrame, rollFrame, false);
}

// Runs on the dice notification. With no die left it changes only the number and the face, and
// leaves the frames of the ticket and the roll button to updateView.
void LayerAsiaJourneyBuild::onDiceChanged()
{
    dice_.diceText->setText(std::to_string(J::getDice()));
    J::showDiceFace(dice_.dieSprite, true);
    if (J::getDice() < 1)
        return;
    // A timeline already resting at 70 stays there, so gaining a second die does not replay the
    // change. The roll button does the same with frame 21.
    if (dice_.ticketTimeline)
        dice_.ticketTimeline->play(dice_.ticketTimeline->currentFrame() == 70 ? 70 : 50, 70, false);
    if (dice_.rollTimeline)
        dice_.rollTimeline->play(dice_.rollTimeline->currentFrame() == 21 ? 21 : 0, 21, false);
}

void LayerAsiaJourneyBuild::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!sender)
        return;
    pressFeedback(sender, event);
    // The feedback above runs for every event, but only a finished tap acts. Nothing is accepted
    // while closing or completing; during a roll, help and play still work, while close and roll
    // are refused.
    if (event != eng::ui::TouchEvent::Ended || closing_ || completing_)
        return;
    switch (sender->tag())
    {
    case kTagClose:
        if (!rolling_)
            close();
        break;
    case kTagHelp:
        playSound("twostoryOnto_htt_zoo");
        if (parent() && !parent()->childByName("LayerAsiaJourneyBuildHelp"))
            if (LayerAsiaJourneyBuildHelp* help = LayerAsiaJourneyBuildHelp::create())
                parent()->addChild(help, 0, "LayerAsiaJourneyBuildHelp");
        break;
    case kTagRoll:
        if (rolling_)
            break;
        if (J::getDice() < 1)
        {
            if (LayerAsiaJourneyEvent* board = journeyBoard(this))
                board->openDiceShop();
            break;
        }
        roll();
        break;
    case kTagPlay:
        playSound("twostoryOnto_htt_zoo");
        MapScene::showStartPopup(MapScene::kPlayLevelLayer);
        break;
    default:
        break;
    }
}

void LayerAsiaJourneyBuild::close()
{
    closing_ = true;
    rootTimeline_->play(600, 620, false);
    playSound("twostoryOnto_thi_tall");
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}

void LayerAsiaJourneyBuild::roll()
{
    playSound("twostoryOnto_car_street");
    // Map touches stay blocked until playLightning sees a value below 1 or landBolt handles the
    // last bolt; each way out of a roll has to release both this and rolling_.
    blockMapTouches(true);
    rolling_ = true;
    // The die, its face and the task counts are written together at the tap.
    const int value = J::spendDie(eng::random::next() % 8);
    asia_journey::playRoll(dice_, J::getSuperSecondsLeft() > 0 ? 60 : 20,
                           [this, value]
                           {
                               updateView();
                               playLightning(value);
                           });
}

void LayerAsiaJourneyBuild::playLightning(int bolts)
{
    // A zero value sends no bolt, so landBolt never runs and the roll must be ended here.
    if (bolts < 1)
    {
        rolling_ = false;
        blockMapTouches(false);
        return;
    }
    rolling_ = true;
    // Kept from before the first bolt, because landBolt needs it to tell a roll that fills the
    // building from one on a building already full.
    rollStart_ = validBuilding(buildingIndex) ? J::getBuildingProgress(buildingIndex) : 0;
    const eng::Vec2 source = toNode(worldOf(dice_.dieNode));
    const eng::Vec2 target = toNode(worldOf(progressNode_));
    asia_journey::flyBolts(this, source, target, bolts, 130, [this, bolts](int i) { landBolt(i, bolts); });
}

// Stores one point per bolt. From 57 with a value of 5 the progress goes 58, 59, 60, 60, 60; the
// last bolt then finds a start below 60 and an end at 60, so the building is completed. The same
// roll starting at 60 would complete nothing.
void LayerAsiaJourneyBuild::landBolt(int i, int n)
{
    const int b = buildingIndex;
    const int a = validBuilding(b) ? J::getBuildingProgress(b) : 0;
    playSound("twostoryOnto_bin_cairo");
    if (validBuilding(b))
        J::setBuildingProgress(b, std::max(std::min(a + 1, J::kBuildingCap), 0));
    asia_journey::bumpBar(progressNode_);
    if (i + 1 == n)
    {
        if (guide())
            guide()->tryShowAsiaJourneyGuide5(countdownNode_, coinGroup_);
        asia_journey::flashOut(flash_);
        rolling_ = false;
        blockMapTouches(false);
        // Only the roll that raised the building to 60 completes it; a roll on a finished
        // building moves its bar and pays nothing.
        const bool completed =
            validBuilding(b) && rollStart_ < J::kBuildingCap && J::getBuildingProgress(b) >= J::kBuildingCap;
        // Completion goes first: a last die that fills the building does not open the dice shop
        // from here.
        if (completed)
            complete();
        else if (J::getDice() == 0)
            if (LayerAsiaJourneyEvent* board = journeyBoard(this))
                board->openDiceShop();
    }
    updateView();
}

void LayerAsiaJourneyBuild::complete()
{
    completing_ = true;
    const int b = buildingIndex;
    playSound("twostoryOnto_mel_api");
    rootTimeline_->gotoFrameAndPause(420);
    // 1/3 + 130/60 is 2.5 seconds, the moment the animation started below at frame 420 reaches
    // frame 550.
    const float coinsAt = 1.0f / 3.0f + 130.0f / 60.0f;
    // The completion coins are paid now, with the building's last point; their award shows when
    // the building's animation reaches it.
    const int coins = completionCoins(b);
    // Only one branch runs. Without a journey board the coins and the matching task progress are
    // written here in one batch.
    if (LayerAsiaJourneyEvent* board = journeyBoard(this))
        board->awardCoins(coinGroup_, coins, coinsAt);
    else
    {
        eng::KeyValueStore::Batch batch;
        NodeCoins::showAddEffect(this, worldOf(coinGroup_), {50, 612}, coins, coinsAt + 1.25f);
        J::addTaskProgress(EAsiaJourneyTaskType::TaskCollectCoins, coins);
        batch.commit();
    }
    // The delays add up to 5 seconds, the same sum as kBonusStepDelay in the header, so the two
    // must change together.
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               playSound("twostoryOnto_fai_ole");
                               rootTimeline_->play(420, 570, false);
                           }),
                       eng::delay(130.0f / 60.0f + 2.5f), eng::callFunc([this] { bonusStep(); })));
}

bool LayerAsiaJourneyBuild::bonusStep()
{
    const int b = buildingIndex;
    eng::Node* host = parent();
    // The timer must still be running now, about 5 seconds after the last bolt, and not just when
    // the building was filled.
    const bool due = validBuilding(b) && J::getBuildingTimerSecondsLeft(b) > 0;
    if (!due)
    {
        // The refresh runs on the host and captures only the host, because this node is being
        // removed; the journey board is looked up again when the delay ends.
        if (host)
            runAfterDelay(
                host,
                [host]
                {
                    if (LayerAsiaJourneyEvent* board =
                            host->childAs<LayerAsiaJourneyEvent>(getTableString(J::kNameEntry)))
                    {
                        board->updateView();
                        board->updateBottomNodes();
                    }
                },
                1.0f / 60.0f);
        // Removed by its own action: this step may run inside one of the board's actions.
        runAction(eng::removeSelf());
        return false;
    }
    if (LayerRewardClaim3* claim = LayerRewardClaim3::create())
    {
        // Each item is granted as it is added.
        eng::KeyValueStore::Batch batch;
        // Building 2 starts at index 6 and has items 1, 32 and 5 with counts 1, 3 and 1.
        const size_t i = size_t(3 * b);
        claim->addItem(toGameItem(rewardItems[i]), rewardCounts[i], {-1000, -1000});
        // The middle item comes from the constant, not from rewardItems; only its count is read
        // from the table.
        claim->addItem(GameItem::AsiaJourneyDice, rewardCounts[i + 1], worldOf(dice_.dieNode));
        claim->addItem(toGameItem(rewardItems[i + 2]), rewardCounts[i + 2], {-1000, -1000});
        batch.commit();
        if (host)
            host->addChild(claim, 0);
    }
    if (host)
    {
        runAfterDelay(
            host,
            [host]
            {
                if (LayerAsiaJourneyEvent* board = host->childAs<LayerAsiaJourneyEvent>(getTableString(J::kNameEntry)))
                {
                    board->updateView();
                    board->updateBottomNodes();
                }
            },
            0.2f);
    }
    runAction(eng::seq(eng::delay(0.2f), eng::removeSelf()));
    return true;
}
