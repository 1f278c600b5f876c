/*
 * Runs the box board: it draws the boxes from their stored states, finds the touched one by its
 * pixels and plays out what it held. A tap goes through tapBox(), openBox() and showBoxReward(),
 * which branches to showPlain() or, for the key, to showKey() and completeBoard(). Everything is
 * paid in tapBox() before the first animation, so the later steps only show the saved outcome.
 * busy_ keeps box taps out while a sequence runs, and states_ holds what is drawn, which may lag
 * behind the stored state until the animation catches up.
 */
#include "src/events/LayerOpenBoxEvent.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TimelineSupport.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerOpenBoxCongrats.h"
#include "src/events/LayerOpenBoxHelp.h"
#include "src/events/LayerOpenBoxQuestPass.h"
#include "src/events/LayerOpenBoxReward.h"
#include "src/events/LayerOpenBoxSale.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Particles.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

using B = LayerOpenBoxEvent;

// String-table entries of the layer's layout children.
enum Entry : int
{
    kLayout = 304,
    kBackdrop = 6,
    kBackgroundParent = 307,
    kBackgroundName = 308,
    kPanel = 41,
    kLeftPanel = 42,
    kRightPanel = 44,
    kBoardPanel = 45,
    kClose = 50,
    kHelp = 51,
    kCoinPanel = 317,
    kTicketPanel = 318,
    kTip = 319,
    kTicketText = 320,
    kTipAnchor = 321,
    kPass = 322,
    kPassImage = 323,
    kPassText = 324,
    kPassBadge = 325,
    kPassBadgeTimeline = 326,
    kSale = 327,
    kSaleImage = 328,
    kSaleText = 329,
    kTopBar = 330,
    kProgressNode = 331,
    kTitle = 332,
    kBoardLabel = 333,
    kCostCaption = 226,
    kCostLabel = 335,
    kProgressBar = 56,
    kProgressText = 337,
    kRewardsPanel = 338,
    kRewardSlot = 339, // 339, 340
    kRewardEffect = 341,
    kRewardEffectTimeline = 342,
    kBox = 343,         // + "1".."8"
    kBoxTimeline = 344, // 344..351
    kBoxParts = 352,
    kLid = 353,
    kTicketTarget = 355,
    kSprite = 357,
    kSpriteInner = 358,
    kFlyingTicket = 359,
    kTipLayout = 360,
    kTipHolder = 362,
    kTipText = 111,
    kOpenEffect = 367,
    kOverlay = 368,
    kPlainPanel = 371,
    kKeyPanel = 372,
    kKeyCoinSlot = 373,
    kKeyPointSlot = 375,
    kPlainSlot = 382,
    kSparkle = 364,
    kSparkleChild = 124,
    kIconChild = 104,
};

// Marks the reward icon inside its slot, so updateBoardRewards() can find the old one and remove
// it before adding the next.
constexpr int kIconTag = 102;

// The sideways shift given to the whole layout. Positions that must stay at a screen edge take it
// away again or add it a second time.
float margin()
{
    return float(UiTheme::layoutOffsetX());
}

using timeline_support::frame;
using timeline_support::play;
using timeline_support::timelineOn;

// The DimOver value is passed on to say what the dim covers: the board uses ItsLayer for its own
// layout, the reward overlay uses ItsLayout.
void addBackdrop(eng::ui::LayoutRoot* root, int alpha, DimOver over)
{
    addTouchDim(root, tableChild<eng::Node>(root, kBackdrop), alpha, 1.2f, over);
}

/// The sparkle of a new box or of the crown: played at `scale`, its hidden child shown with its
/// particle restarted after 1/3 s.
eng::Node* playSparkle(eng::Node* parent, float scale)
{
    if (!parent)
        return nullptr;
    eng::ui::LayoutRoot* sparkle = eng::ui::LayoutLoader::load(getTableString(kSparkle));
    sparkle->setName("OpenBoxSparkle");
    sparkle->setScale(scale);
    parent->addChild(sparkle, 5);
    sparkle->runTimeline()->play(0, 45, false);
    eng::Node* hidden = tableChild<eng::Node>(sparkle, kSparkleChild);
    hidden->setVisible(false);
    // The delay is given the sparkle itself as its node, because the callback holds a bare pointer
    // to one of the sparkle's children.
    runAfterDelay(
        sparkle,
        [hidden]
        {
            hidden->setVisible(true);
            for (eng::Node* c : hidden->children())
                if (auto* particles = dynamic_cast<eng::Particles*>(c))
                    particles->resetSystem();
        },
        1.0f / 3.0f);
    // The sparkle does not remove itself; the caller gets it back and decides when it goes.
    return sparkle;
}

} // namespace

LayerOpenBoxEvent* LayerOpenBoxEvent::create()
{
    return eng::makeObject<LayerOpenBoxEvent>();
}

// The touch dispatcher was given a bare pointer to the listener, and the listener's callbacks hold
// this layer, so it has to be taken out before either is gone. The pointer is null when init()
// stopped before creating it.
LayerOpenBoxEvent::~LayerOpenBoxEvent()
{
    if (listener_)
        eng::Stage::instance().touches().remove(listener_.get());
}

// A null scene means the running scene. The result is null when there is no scene or the board is
// not found under it, so callers have to check it.
LayerOpenBoxEvent* LayerOpenBoxEvent::findBoard(const eng::Node* scene)
{
    if (!scene)
        scene = eng::Stage::instance().runningScene();
    return scene ? scene->childAs<LayerOpenBoxEvent>(getTableString(kNameEntry)) : nullptr;
}

// Tags are positions in the array that init() fills: 0 close, 1 help, 2 tip, 3 pass, 4 sale. Any
// other tag gives null.
eng::ui::Button* LayerOpenBoxEvent::button(int tag) const
{
    return tag >= 0 && tag < int(buttons_.size()) ? buttons_[size_t(tag)] : nullptr;
}

eng::Node* LayerOpenBoxEvent::box(int i) const
{
    return i >= 0 && i < kBoxes ? boxes_[size_t(i)] : nullptr;
}

eng::Sprite* LayerOpenBoxEvent::boxSprite(int i) const
{
    return i >= 0 && i < kBoxes ? sprites_[size_t(i)] : nullptr;
}

eng::RenderTarget* LayerOpenBoxEvent::boxTarget(int i) const
{
    return i >= 0 && i < kBoxes ? targets_[size_t(i)] : nullptr;
}

// The state drawn on screen, not the stored one: 0 hidden, 1 closed, 2 opened. A box just paid for
// still reads 1 here until its reward overlay appears. An index out of range gives 0, like a
// hidden box.
int LayerOpenBoxEvent::shownState(int i) const
{
    return i >= 0 && i < kBoxes ? states_[size_t(i)] : 0;
}

// Builds the layout, then the buttons, top bar, rewards and boxes, and only then registers the
// touch listener, whose callbacks use the box arrays. The board starts out busy, and the last step
// of the entrance frees it.
bool LayerOpenBoxEvent::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    selected_ = newBox_ = -1;
    // Read before anything is drawn, because the background, the progress and the reward icons are
    // all chosen from this number.
    board_ = getBoard();
    playSound("twostoryOnto_pla_unknown");

    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    root_->setName(kRootName);
    addChild(root_);
    root_->setPositionX(root_->positionX() + margin());
    addBackdrop(root_, 170, DimOver::ItsLayer);
    timeline_ = root_->runTimeline();
    frame(timeline_.get(), 0);

    const eng::Size visible = eng::Stage::instance().visibleSize();
    eng::Node* backgrounds = tableChild<eng::Node>(root_, kBackgroundParent);
    for (int v = 0; v < 3; ++v)
    {
        eng::Node* bg = child<eng::Node>(backgrounds, getTableString(kBackgroundName) + std::to_string(v + 1));
        // Scales by the larger ratio so that the picture covers the screen both ways: a visible
        // size of 1560 x 768 gives max(1.126, 1.0) = 1.126. On a screen wider than the layout
        // width the fixed 1.2 below replaces this value.
        if (visible.width > 1386 || visible.height > 768)
            bg->setScale(std::max(visible.width / 1386.0f, visible.height / 768.0f));
        if (UiTheme::screenSize > UiTheme::kLayoutWidth)
            bg->setScale(1.2f);
        backgrounds_[size_t(v)] = bg;
    }
    showBackground();

    eng::Node* panel = tableChild<eng::Node>(root_, kPanel);
    // The root was already moved right by the margin. Taking it away here leaves the left panel
    // where the layout put it, and the right panel moves by it twice: with a margin of 140 the
    // shifts are 0 and 280. The tip anchor follows the left side.
    if (eng::Node* left = tableChild<eng::Node>(root_, kLeftPanel))
        left->setPositionX(left->positionX() - margin());
    if (eng::Node* right = tableChild<eng::Node>(root_, kRightPanel))
        right->setPositionX(right->positionX() + margin());
    tipAnchor_ = tableChild<eng::Node>(panel, kTipAnchor);
    tipAnchor_->setPositionX(tipAnchor_->positionX() - margin());

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    // The order matters: the position becomes the button's tag, which onButton() switches on and
    // buttons_ is indexed by.
    static constexpr int kButtons[5] = {kClose, kHelp, kTip, kPass, kSale};
    for (int tag = 0; tag < 5; ++tag)
    {
        eng::ui::Button* b = tableChild<eng::ui::Button>(panel, kButtons[tag]);
        b->setTag(tag);
        b->setTouchCallback(handler);
        buttons_[size_t(tag)] = b;
    }
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    showTitlePair(buttons_[3], kPassImage, kPassText, LangText::getString(kTextFile, 27));
    showTitlePair(buttons_[4], kSaleImage, kSaleText, LangText::getString(kTextFile, 28));
    passBadge_ = tableChild<eng::Node>(buttons_[3], kPassBadge);
    badgeTimeline_ = timelineOn(passBadge_, kPassBadgeTimeline);
    play(badgeTimeline_.get(), 0, 75, true);

    if (NodeCoins* coins = NodeCoins::create())
        coins->setNodes(tableChild<eng::Node>(panel, kCoinPanel), panel, true);
    ticketPanel_ = tableChild<eng::Node>(panel, kTicketPanel);
    ticketText_ = tableChild<eng::ui::Text>(ticketPanel_, kTicketText);

    topBar_ = tableChild<eng::Node>(panel, kTopBar);
    progressNode_ = tableChild<eng::Node>(topBar_, kProgressNode);
    title_ = tableChild<eng::ui::Text>(topBar_, kTitle);
    boardText_ = tableChild<eng::ui::Text>(topBar_, kBoardLabel);
    LangText::setLangString(tableChild<eng::ui::Text>(topBar_, kCostCaption), LangText::getString(kTextFile, 13) + ":");
    costText_ = tableChild<eng::ui::Text>(topBar_, kCostLabel);
    progressBar_ = tableChild<eng::ui::ProgressBar>(progressNode_, kProgressBar);
    progressText_ = tableChild<eng::ui::Text>(progressNode_, kProgressText);
    progressText_->setText(std::to_string(board_) + "/20");
    // board_ counts from 0, so the bar shows the boards finished: 5 gives "5/20" and 25 percent.
    progressBar_->setPercent(float(board_) / float(kBoards) * 100.0f);

    rewardsPanel_ = tableChild<eng::Node>(panel, kRewardsPanel);
    child<eng::Node>(rewardsPanel_, "crown");
    for (int s = 0; s < 2; ++s)
        rewardSlots_[size_t(s)] = tableChild<eng::Node>(rewardsPanel_, kRewardSlot + s);
    rewardEffect_ = tableChild<eng::Node>(rewardsPanel_, kRewardEffect);
    rewardTimeline_ = timelineOn(rewardEffect_, kRewardEffectTimeline);
    // Needs the two slots found above, since it skips a slot that is still null.
    updateBoardRewards();

    board_node_ = tableChild<eng::Node>(root_, kBoardPanel);
    for (int i = 0; i < kBoxes; ++i)
    {
        eng::Node* b = child<eng::Node>(board_node_, getTableString(kBox) + std::to_string(i + 1));
        boxes_[size_t(i)] = b;
        // The timeline entries of the boxes follow one another in the string table, so box i uses
        // the first entry plus i.
        boxTimelines_[size_t(i)] = timelineOn(b, kBoxTimeline + i);
        eng::Node* parts = tableChild<eng::Node>(b, kBoxParts);
        lids_[size_t(i)] = tableChild<eng::Node>(parts, kLid);
        ticketTargets_[size_t(i)] = tableChild<eng::Node>(parts, kTicketTarget);
        eng::Sprite* sprite = tableChild<eng::Sprite>(parts, kSprite);
        sprites_[size_t(i)] = sprite;
        spriteInners_[size_t(i)] = tableChild<eng::Node>(sprite, kSpriteInner);
        const eng::Size size = sprite->contentSize();
        // A hidden canvas as large as the sprite, into which hitBox() draws it to read one pixel.
        // The size is kept to at least 1 x 1, so an empty sprite does not ask for a canvas of size
        // zero.
        eng::RenderTarget* target =
            eng::RenderTarget::create(std::max(int(size.width), 1), std::max(int(size.height), 1));
        target->setName("hit_test");
        target->setVisible(false);
        b->addChild(target);
        targets_[size_t(i)] = target;
        states_[size_t(i)] = getBoxState(i);
        b->setVisible(states_[size_t(i)] != 0);
        lids_[size_t(i)]->setVisible(states_[size_t(i)] != 2);
        // Frame 100 is the opened box and frame 0 the closed one; the lid's visibility is set to
        // match, as it is switched apart from the timeline.
        frame(boxTimelines_[size_t(i)].get(), states_[size_t(i)] == 2 ? 100 : 0);
    }

    flyingTicket_ = tableChild<eng::Sprite>(board_node_, kFlyingTicket);
    flyingTicket_->setVisible(false);

    listener_ = eng::TouchListener::create();
    listener_->swallows = true;
    listener_->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [](const eng::Touch&) {};
    listener_->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    // Built anew at each request, so a box that was opened or has just appeared is left out or
    // included without registering the listener again.
    listener_->targets = [this]
    {
        std::vector<const eng::Node*> out;
        for (int i = 0; i < kBoxes; ++i)
            if (isOpenable(i))
                out.push_back(sprites_[size_t(i)]);
        return out;
    };
    eng::Stage::instance().touches().add(listener_.get(), root_);

    // The guide's taps on its steps 1 and 3 ask the layer for the next step.
    for (int tag : {24, 25})
        TutorialGuideLayer::setTagAction(tag,
                                         [](eng::Node* layer)
                                         {
                                             // The action is a plain function without captures and
                                             // gets its layer as an argument, so the cast makes
                                             // sure that the layer really is a board before
                                             // showGuide() is called.
                                             if (auto* board = dynamic_cast<LayerOpenBoxEvent*>(layer))
                                                 board->showGuide();
                                         });

    updateView();
    // Box taps and the close button are refused for the 0.03 + 0.583 s of the entrance. The guide
    // is offered before the flag is cleared.
    busy_ = true;
    runAction(eng::seq(eng::delay(0.03f),
                       eng::callFunc(
                           [this]
                           {
                               play(timeline_.get(), 0, 30);
                               updateView();
                           }),
                       eng::delay(0.5833333f),
                       eng::callFunc(
                           [this]
                           {
                               if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
                                   guide->tryShowOpenBoxGuide1(ticketPanel_);
                               busy_ = false;
                           })));
    return true;
}

// The three backgrounds take turns by board number: board 4 shows index 1, because 4 % 3 is 1.
void LayerOpenBoxEvent::showBackground()
{
    for (int v = 0; v < 3; ++v)
        if (backgrounds_[size_t(v)])
            backgrounds_[size_t(v)]->setVisible(v == board_ % 3);
}

// Refreshes the texts, the guide hint and the pass badge from the stored values. The board number
// comes from board_, so a caller that moved to another board must update that first. Boxes and
// reward icons are not touched here.
void LayerOpenBoxEvent::updateView()
{
    LangText::setLangStringById(title_, 38);
    // Boards are counted from 0 inside and from 1 on screen, so board 0 reads "1".
    boardText_->setText(std::to_string(board_ + 1));
    ticketText_->setText(std::to_string(getTickets()));
    costText_->setText(std::to_string(getNextBoxCost()));
    if (getStage() == 2 && getGuideStep() == 5)
    {
        topBar_->setScale(1.0f);
        if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
            guide->tryShowOpenBoxGuide5(topBar_);
    }
    const int state = getPassState();
    const int points = getBoxProgress();
    // Pass states 1 and 3 count as bought, which makes the second reward row matter too. With 5
    // points, 5 normal and 3 VIP rewards claimed, the badge shows in state 1, while in a state
    // that is not bought it stays hidden. State 4 hides it whatever the counts are.
    const bool bought = state == 1 || state == 3;
    const bool nothing = points == getNormalClaimed() && (!bought || points == getVipClaimed());
    passBadge_->setVisible(!(state == 4 || nothing));
}

// Chooses by the stored guide step: step 2 points at the first box, any other step at the progress
// bar. Nothing happens while there is no guide.
void LayerOpenBoxEvent::showGuide()
{
    TutorialGuideLayer* guide = TutorialGuideLayer::instance;
    if (!guide)
        return;
    if (getGuideStep() == 2)
        guide->tryShowOpenBoxGuide2(sprites_[0]);
    else
        guide->tryShowOpenBoxGuide4(progressNode_);
}

// --- buttons and touches --------------------------------------------------------------------------

void LayerOpenBoxEvent::addPopupOnce(const std::string& name, const std::function<eng::Node*()>& make)
{
    // The popup goes beside the board when the board has a parent, else onto the board itself. The
    // name check must look in that same host, or a second tap could add a second copy.
    eng::Node* host = parent() ? parent() : this;
    if (host->childByName(name))
        return;
    // The maker runs only after the name check, so no popup is built just to be thrown away; a
    // null result adds nothing.
    if (eng::Node* popup = make())
        host->addChild(popup, 10, name);
}

void LayerOpenBoxEvent::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!widget || !popupButtonFeedback(widget, event))
        return;
    switch (widget->tag())
    {
    case 0:
        // A box sequence runs to its end first: its payment is written, its show is not cut.
        if (busy_)
            return;
        // Stays set, since the layer is leaving and no box may be opened during the closing
        // frames.
        busy_ = true;
        buttons_[0]->setEnabled(false);
        closeWithFrames(this, timeline_.get(), 180, 210, 0.5f);
        break;
    case 1:
        playSound("twostoryOnto_htt_zoo");
        addPopupOnce(LayerOpenBoxHelp::kName, [] { return LayerOpenBoxHelp::create(); });
        break;
    case 2:
    {
        // Box taps and the close button wait until the tip is gone: its 100 frames take 1.667 s at
        // 60 a second, the length of the delay below. The flag is cleared before the tip removes
        // itself.
        busy_ = true;
        eng::ui::LayoutRoot* tip = eng::ui::LayoutLoader::load(getTableString(kTipLayout));
        tip->setName("OpenBoxTip");
        tipAnchor_->addChild(tip, 5);
        tip->runTimeline()->play(0, 100, false);
        std::string text = LangText::getString(kTextFile, 14);
        LangText::setLangStringWrapped(tableChild<eng::ui::Text>(tableChild<eng::Node>(tip, kTipHolder), kTipText),
                                       text, 2);
        tip->runAction(eng::seq(eng::delay(1.6666666f), eng::callFunc([this] { busy_ = false; }), eng::removeSelf()));
        break;
    }
    case 3:
        addPopupOnce(getTableString(LayerOpenBoxQuestPass::kNameEntry), [] { return LayerOpenBoxQuestPass::create(); });
        break;
    case 4:
        addPopupOnce(LayerOpenBoxSale::kName, [] { return LayerOpenBoxSale::create(); });
        break;
    default:
        break;
    }
}

// Asks the stored state, not states_, so a box already paid for stops being openable at once, even
// while its animation still shows it closed. The index must be in range, as it is not checked
// here.
bool LayerOpenBoxEvent::isOpenable(int i) const
{
    return sprites_[size_t(i)] && targets_[size_t(i)] && getBoxState(i) == 1 && boxes_[size_t(i)]->isVisible();
}

// Finds the box whose visible pixel lies under the point. A rough rectangle test comes first, so
// only sprites under the finger are drawn; when two overlap, the lower index wins. Returns -1 when
// nothing is hit.
int LayerOpenBoxEvent::hitBox(eng::Vec2 world)
{
    for (int i = 0; i < kBoxes; ++i)
    {
        eng::Sprite* sprite = sprites_[size_t(i)];
        eng::RenderTarget* target = targets_[size_t(i)];
        if (!isOpenable(i))
            continue;
        const eng::Vec2 p = sprite->toNode(world);
        const eng::Size size = sprite->contentSize();
        // The upper bounds are exclusive, so the x cut down to an int stays a valid column, from 0
        // to width - 1.
        if (p.x < 0 || p.y < 0 || p.x >= size.width || p.y >= size.height)
            continue;
        // The sprite drawn alone, centred into the box's target, and its pixel read back.
        const eng::Vec2 kept = sprite->position();
        const eng::Vec2 anchor = sprite->anchor();
        // Puts the sprite's lower left corner at the canvas origin: with anchor 0.5 and size 100 x
        // 80 it stands at (50, 40). The old position is put back right after drawing, so the board
        // does not change on screen.
        sprite->setPosition(size.width * anchor.x, size.height * anchor.y);
        target->begin();
        target->visit(sprite, eng::Transform::identity());
        target->end();
        sprite->setPosition(kept);
        // The image counts its rows from the top and the node from the bottom, hence the flip: y =
        // 10 in a sprite 80 high reads row 70.
        const int alpha = target->imageAlpha(int(p.x), int(size.height - p.y));
        target->clear();
        // Faint edge or shadow pixels, with alpha 50 or less, count as a miss, and the search goes
        // on with the next box.
        if (alpha > 50)
            return i;
    }
    return -1;
}

// Takes the touch even when no box was hit; selected_ is then -1 and the end of the touch does
// nothing. While busy it refuses the touch, so selected_ keeps its old value.
bool LayerOpenBoxEvent::onTouchBegan(const eng::Touch& touch)
{
    if (busy_)
        return false;
    selected_ = hitBox(touch.location);
    return true;
}

// Opens the box found when the touch began; where the finger is lifted is not looked at. The busy
// flag is checked again, as a sequence may have started in between.
void LayerOpenBoxEvent::onTouchEnded(const eng::Touch&)
{
    if (busy_ || selected_ < 0)
        return;
    const int i = selected_;
    // Cleared before the tap is handled, so the same choice cannot be used twice.
    selected_ = -1;
    tapBox(i);
}

// Checks, pays, then animates. Without enough tickets it offers the sale and changes nothing.
// After payBox() the outcome is settled, and outcome_ must stay as it is until the later steps
// have shown it.
void LayerOpenBoxEvent::tapBox(int i)
{
    if (busy_ || getBoxState(i) != 1)
        return;
    if (!hasEnoughTickets())
    {
        addPopupOnce(LayerOpenBoxSale::kName, [] { return LayerOpenBoxSale::create(); });
        return;
    }
    // The outcome's coins are held back from the counters until their flights show them.
    outcome_ = payBox(i, &held_);
    if (!outcome_.opened)
        return;
    playSound("twostoryOnto_cot_event");
    busy_ = true;
    // The new count is shown as the ticket takes off, since the ticket was spent with the payment.
    ticketText_->setText(std::to_string(getTickets()));

    const eng::Vec2 start{-548.55f - margin(), -288};
    eng::Node* target = ticketTargets_[size_t(i)];
    const eng::Vec2 end = board_node_->toNode(target->toWorld({0, 0}));
    // The flight covers 1000 units a second, so near and far boxes look equally fast: a distance
    // of 600 by 800 is 1000 units and takes 1 s.
    const float d = std::hypot(end.x - start.x, end.y - start.y) / 1000.0f;
    if (eng::Particles* trail =
            addParticle(board_node_, "shape/hide/lesson/pump_alive.plist", {0.5f, 0.5f}, start, 1.0f))
    {
        // The trail emits for the length of the flight, then stays one more second so that its
        // last particles can fade before it is removed.
        trail->setDuration(d);
        trail->runAction(eng::seq(eng::jumpTo(d, end, 150, 1), eng::delay(1.0f), eng::removeSelf()));
    }
    // One sprite serves each flight, so whatever the last one left behind, such as its scale of
    // 0.8, is reset before it starts again.
    flyingTicket_->stopAllActions();
    flyingTicket_->setScale(1.0f);
    flyingTicket_->setPosition(start);
    flyingTicket_->setVisible(true);
    // The jump and the turn last d. The shrinking waits d / 3 and then takes 2d / 3, so all three
    // end together: for d = 0.9 s that is 0.3 + 0.6. The box opens 0.1 s after the ticket is
    // hidden.
    flyingTicket_->runAction(eng::seq(eng::spawn(eng::jumpTo(d, end, 150, 1), eng::rotateBy(d, 360),
                                                 eng::seq(eng::delay(d / 3.0f), eng::scaleTo(2.0f * d / 3.0f, 0.8f))),
                                      eng::hide(), eng::delay(0.1f),
                                      eng::callFunc(
                                          [this, i]
                                          {
                                              playSound("twostoryOnto_act_loud");
                                              openBox(i);
                                          })));
}

// Plays the opening frames, starts the effect at the lid's place after 0.167 s and shows the
// reward 0.5 s later. The hidden lid still serves to give the position.
void LayerOpenBoxEvent::openBox(int i)
{
    play(boxTimelines_[size_t(i)].get(), 70, 95);
    eng::Node* lid = lids_[size_t(i)];
    lid->setVisible(false);
    runAction(eng::seq(eng::delay(0.16666667f),
                       eng::callFunc(
                           [this, i, lid]
                           {
                               eng::Node* host = root_;
                               eng::Node* effect = eng::ui::LayoutLoader::load(getTableString(kOpenEffect));
                               effect->setName("OpenBoxEffect");
                               effect->setPosition(host->toNode(lid->toWorld({0, 0})));
                               host->addChild(effect, 4);
                               // The callback runs on the effect's own sequence and stands before
                               // removeSelf(), since nothing after the removal could be relied on
                               // to run.
                               effect->runAction(eng::seq(eng::delay(0.5f),
                                                          eng::callFunc([this, i] { showBoxReward(i); }),
                                                          eng::removeSelf()));
                           })));
}

void LayerOpenBoxEvent::showBoxReward(int i)
{
    eng::ui::LayoutRoot* overlay = eng::ui::LayoutLoader::load(getTableString(kOverlay));
    overlay->setName("OpenBoxOverlay");
    addChild(overlay, 6);
    overlay->setPositionX(margin());
    addBackdrop(overlay, 170, DimOver::ItsLayout); // over the board: its boxes get nothing
    overlay->runTimeline()->play(0, 105, false);
    // Both panels are hidden first, and the branch below shows the one that fits the outcome.
    tableChild<eng::Node>(overlay, kPlainPanel)->setVisible(false);
    tableChild<eng::Node>(overlay, kKeyPanel)->setVisible(false);
    // From here on the box counts as drawn open, which showNextBoard() uses to choose the closing
    // frames for it.
    states_[size_t(i)] = 2;
    const eng::Vec2 lid = lids_[size_t(i)]->toWorld({0, 0});
    if (outcome_.key)
        showKey(overlay, lid);
    else
        showPlain(overlay, lid);
}

// Shows the key's coins and its progress point, flies them off and then finishes the board. The
// steps before completeBoard() add up to 0.5 + 0.333 + 0.667 + 0.167 = 1.667 s, during which busy_
// stays set.
void LayerOpenBoxEvent::showKey(eng::Node* overlay, eng::Vec2 at_)
{
    eng::Node* panel = tableChild<eng::Node>(overlay, kKeyPanel);
    panel->setVisible(true);
    panel->setPosition(overlay->toNode(at_));
    // Returns the holder even when no icon could be made, so the later steps can hide it and take
    // its position without a null check.
    const auto icon = [panel](int slot, GameItem item, int count)
    {
        eng::Node* holder = tableChild<eng::Node>(panel, slot);
        eng::Node* node = GameItemStore::getNode(item, count, 12, false);
        if (!node)
            return holder;
        node->setScale(0.8f);
        if (eng::Node* c = node->seekByName(getTableString(kIconChild)))
            c->setScale(1.5f);
        holder->addChild(node);
        return holder;
    };
    eng::Node* coinIcon = icon(kKeyCoinSlot, GameItem::Coins, outcome_.keyCoins);
    eng::Node* pointIcon = icon(kKeyPointSlot, GameItem::OpenBoxProgress, 1);
    const int coins = outcome_.keyCoins;
    overlay->runAction(
        eng::seq(eng::delay(0.5f),
                 eng::callFunc(
                     [this, coinIcon, coins]
                     {
                         coinIcon->setVisible(false);
                         // Looked up when the step runs rather than captured earlier, as the layer
                         // may have no parent by then; the flight is then left out.
                         if (eng::Node* host = parent())
                             NodeCoins::showPaidEffect(host, host->toNode(coinIcon->toWorld({0, 0})), kRewardTarget,
                                                       coins, &held_);
                     }),
                 eng::delay(1.0f / 3.0f),
                 eng::callFunc(
                     [this, pointIcon]
                     {
                         // The point was counted with the key; these flights only show it.
                         pointIcon->setVisible(false);
                         eng::Node* host = parent();
                         if (!host)
                             return;
                         const eng::Vec2 from = host->toNode(pointIcon->toWorld({0, 0}));
                         const float w = eng::Stage::instance().designSize().width;
                         GameItemStore::flyItemToBuilding(GameItem::OpenBoxProgress, host, from,
                                                          {margin() + 497, 36.9f}, 1, 0.8f, false, false);
                         // A second flight goes toward the right edge. It is left out when the
                         // pass is in state 4 and at most 10 VIP rewards are claimed; in state 4
                         // with 11 claimed it is shown.
                         if (!(getPassState() == 4 && getVipClaimed() <= 10))
                             GameItemStore::flyItemToBuilding(GameItem::OpenBoxProgress, host, from, {w - 56, 236}, 1,
                                                              0.8f, false, false);
                         updateView();
                     }),
                 eng::delay(0.6666667f),
                 eng::callFunc(
                     [this]
                     {
                         if (eng::Node* crown = rewardsPanel_->childByName("crown"))
                             crown->runAction(eng::seq(eng::scaleTo(0.1333333f, 1.05f), eng::delay(0.75f),
                                                       eng::scaleTo(0.1666667f, 0.95f)));
                         // The sparkle shows its particles after 1/3 s, so removing it after 1.333
                         // s leaves them one second on screen.
                         if (eng::Node* sparkle = playSparkle(rewardsPanel_, 0.45f))
                             sparkle->runAction(eng::seq(eng::delay(1.0f / 3.0f + 1.0f), eng::removeSelf()));
                     }),
                 eng::delay(0.1666667f), eng::callFunc([this] { completeBoard(); }), eng::removeSelf()));
}

// Shows a single reward above the opened box and flies it to the counter. The board is freed when
// the flight starts, while the overlay stays longer and removes itself at the end.
void LayerOpenBoxEvent::showPlain(eng::Node* overlay, eng::Vec2 at_)
{
    eng::Node* panel = tableChild<eng::Node>(overlay, kPlainPanel);
    panel->setVisible(true);
    panel->setPosition(overlay->toNode(at_));
    eng::Node* holder = tableChild<eng::Node>(panel, kPlainSlot);
    // Copied, because the callback runs later and outcome_ is overwritten by the next box that is
    // paid.
    const Item reward = outcome_.reward;
    if (eng::Node* node = GameItemStore::getNode(reward.item, reward.count, 12, false))
    {
        node->setScale(0.8f);
        if (eng::Node* c = node->seekByName(getTableString(kIconChild)))
            c->setScale(1.5f);
        holder->addChild(node);
    }
    updateView();
    // Coins get half a second more before the last updateView() and the overlay's removal; other
    // items get no extra time.
    const bool coins = reward.item == GameItem::Coins;
    overlay->runAction(eng::seq(eng::delay(0.8333333f),
                                eng::callFunc(
                                    [this, holder, reward, at_]
                                    {
                                        holder->setVisible(false);
                                        // Cleared before the parent is checked, so a missing
                                        // parent skips the flight but cannot leave the board
                                        // locked.
                                        busy_ = false;
                                        eng::Node* host = parent();
                                        if (!host)
                                            return;
                                        const eng::Vec2 from = host->toNode(at_ + eng::Vec2{0, 40});
                                        // Coins need held_, since their amount was held back from
                                        // the counters at payment; other items go through the call
                                        // that takes no such record.
                                        if (reward.item == GameItem::Coins)
                                            NodeCoins::showPaidEffect(host, from, kRewardTarget, reward.count, &held_);
                                        else
                                            GameItemStore::flyPaidItemEffect(reward.item, host, from, kRewardTarget,
                                                                             reward.count, 0.6f, false);
                                    }),
                                eng::delay(1.0f), eng::hide(), eng::delay(coins ? 0.5f : 0.0f),
                                eng::callFunc([this] { updateView(); }), eng::removeSelf()));
}

// Flies the two board rewards, moves the progress on and lines up the next popup. After the last
// board that is the congratulation, after 1.5 s; otherwise it is the board reward, after 1 s.
void LayerOpenBoxEvent::completeBoard()
{
    // The board's two rewards, paid with the key.
    if (eng::Node* host = parent())
        for (int s = 0; s < 2; ++s)
        {
            // Reward and start point are fixed now and captured by value, so the delayed flight
            // does not depend on outcome_ or on the slot's later position. The second flight
            // starts 0.2 s after the first.
            const Item reward = outcome_.boardRewards[size_t(s)];
            const eng::Vec2 from = host->toNode(rewardSlots_[size_t(s)]->toWorld({0, 0}));
            runAfterDelay(
                this,
                [this, host, reward, from]
                {
                    if (reward.item == GameItem::Coins)
                        NodeCoins::showPaidEffect(host, from, kRewardTarget, reward.count, &held_);
                    else
                        GameItemStore::flyPaidItemEffect(reward.item, host, from, kRewardTarget, reward.count, 0.6f,
                                                         false);
                },
                0.2f * float(s));
        }
    // After the 20th board the boards restarted with the key: the progress shows board 0.
    board_ = getBoard();
    animateBoardProgress();
    if (outcome_.allBoards)
    {
        bPassAll = true;
        runAfterDelay(
            this,
            [this] {
                addPopupOnce(getTableString(LayerOpenBoxCongrats::kNameEntry),
                             [] { return LayerOpenBoxCongrats::create(); });
            },
            1.5f);
    }
    else
    {
        // Kept for showNextBoard(), which reveals this box once the board is redrawn.
        newBox_ = outcome_.newBox;
        runAfterDelay(
            this,
            [this] {
                addPopupOnce(getTableString(LayerOpenBoxReward::kNameEntry),
                             [] { return LayerOpenBoxReward::create(); });
            },
            1.0f);
    }
    busy_ = false;
}

// The text changes at once, while the bar waits 0.5 s and then fills for 0.3 s: board 7 reads
// "7/20" and fills to 35 percent. Stopping earlier actions keeps two fills from pulling at the
// same bar.
void LayerOpenBoxEvent::animateBoardProgress()
{
    progressText_->setText(std::to_string(board_) + "/20");
    const float percent = float(board_) / float(kBoards) * 100.0f;
    progressBar_->stopAllActions();
    progressBar_->runAction(eng::seq(eng::delay(0.5f), eng::ui::fillTo(0.3f, percent)));
}

// Turns the shown board into the next one with animation: boxes close, the reward icons change
// after 0.667 s, and a newly won box may appear. busy_ stays set until the last of these steps is
// over.
void LayerOpenBoxEvent::showNextBoard()
{
    playSound("twostoryOnto_pla_unknown");
    busy_ = true;
    board_ = getBoard();
    play(timeline_.get(), 95, 115);
    play(rewardTimeline_.get(), 0, 114);
    for (int i = 0; i < kBoxes; ++i)
    {
        // Opened boxes play their closing frames, get the lid back and take over the stored state.
        // Closed ones only play a short move, and hidden ones are left alone.
        if (states_[size_t(i)] == 2)
        {
            play(boxTimelines_[size_t(i)].get(), 100, 136);
            lids_[size_t(i)]->setVisible(true);
            states_[size_t(i)] = getBoxState(i);
        }
        else if (states_[size_t(i)] == 1)
            play(boxTimelines_[size_t(i)].get(), 160, 196);
    }
    // newBox_ counts from 1, so 3 means index 2 below; 0 or less means that no box is added.
    const int k = newBox_;
    if (k <= 0)
    {
        // The icons change in the middle of the reward effect started above, not at its first
        // frame, and the board is freed in the same step.
        runAfterDelay(
            this,
            [this]
            {
                updateBoardRewards();
                busy_ = false;
            },
            0.6666667f);
    }
    else
    {
        runAfterDelay(
            this,
            [this, k]
            {
                const int i = k - 1;
                // Stored state, drawn state and visibility are set together here; isOpenable()
                // needs both the stored 1 and a visible box before it accepts a touch.
                setBoxState(i, 1);
                states_[size_t(i)] = 1;
                boxes_[size_t(i)]->setVisible(true);
                lids_[size_t(i)]->setVisible(true);
                play(boxTimelines_[size_t(i)].get(), 5, 27);
                eng::Node* sparkle = playSparkle(spriteInners_[size_t(i)], 0.9f);
                // The sparkle goes after 0.667 s and the board is freed after 0.833 s, so the
                // effect is gone before the next tap. Counted from the start of showNextBoard()
                // that is 0.667 + 0.833 = 1.5 s.
                runAfterDelay(
                    this,
                    [this, sparkle]
                    {
                        if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
                            guide->tryShowOpenBoxGuide3(rewardsPanel_);
                        if (sparkle)
                            sparkle->removeFromParent();
                    },
                    2.0f / 3.0f);
                updateBoardRewards();
                runAfterDelay(
                    this,
                    [this]
                    {
                        busy_ = false;
                        // Forgets the box once it is revealed, so the next call without a new one
                        // takes the short branch.
                        newBox_ = -1;
                    },
                    0.8333333f);
            },
            0.6666667f);
    }
    updateView();
    showBackground();
}

// Sets the shown board straight to the stored values without animation: each box jumps to its
// resting frame, the progress is set directly and a box waiting to be revealed is forgotten.
void LayerOpenBoxEvent::rebuildBoard()
{
    board_ = getBoard();
    for (int i = 0; i < kBoxes; ++i)
    {
        states_[size_t(i)] = getBoxState(i);
        // Shown first, because a box hidden on the earlier board may be in play now; the loop
        // hides it again when its stored state is 0.
        boxes_[size_t(i)]->setVisible(true);
        lids_[size_t(i)]->setVisible(states_[size_t(i)] != 2);
        frame(boxTimelines_[size_t(i)].get(), 0);
        if (states_[size_t(i)] == 2)
            frame(boxTimelines_[size_t(i)].get(), 100);
        else if (states_[size_t(i)] == 0)
            boxes_[size_t(i)]->setVisible(false);
    }
    // A fill still running would go on moving the bar after the value set below.
    progressBar_->stopAllActions();
    progressText_->setText(std::to_string(board_) + "/20");
    progressBar_->setPercent(float(board_) / float(kBoards) * 100.0f);
    newBox_ = -1;
    updateBoardRewards();
    updateView();
    showBackground();
}

// Puts the current board's two reward icons into their slots. The board number is clamped to the
// table, so a value of 20 would show the rewards of board 19 instead of reading past the end.
void LayerOpenBoxEvent::updateBoardRewards()
{
    const int b = std::clamp(board_, 0, kBoards - 1);
    for (int s = 0; s < 2; ++s)
    {
        eng::Node* slot = rewardSlots_[size_t(s)];
        if (!slot)
            continue;
        // The old icon goes first, or icons would pile up with each board; when no new one can be
        // made, the slot stays empty.
        if (eng::Node* old = slot->childByTag(kIconTag))
            old->removeFromParent();
        eng::Node* icon = GameItemStore::getNode(rewardItems[b][s], rewardItemsCounts[b][s], 12, false);
        if (!icon)
            continue;
        icon->setScale(0.39f);
        icon->setTag(kIconTag);
        if (eng::Node* text = icon->seekByName("Text"))
            text->setScale(1.25f);
        slot->addChild(icon);
    }
}
