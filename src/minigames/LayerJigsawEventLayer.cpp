// The jigsaw event layer: the pictures and pieces, the 3D die and its roll, the bars, the chests,
// the countdown and the buttons.

#include "src/minigames/LayerJigsawEvent.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerChestOpen.h"
#include "src/core/LayerRewardClaim.h"
#include "src/core/LayerRewardClaim3.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/core/CountdownText.h"
#include "src/minigames/LayerJigsawConvert.h"
#include "src/minigames/LayerJigsawHelp.h"
#include "src/minigames/LayerJigsawReward.h"
#include "src/minigames/LayerJigsawShop.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
using eng::ui::child;

// Indexed by rewardIndex in onShowFlatDie, so the order of these pictures must follow the face
// numbers.
constexpr const char* kFlatDieFaces[LayerJigsawEvent::kFaces] = {
    "shape/sock/destructor/floo_maintaining.png", "shape/sock/destructor/floo_parentheses.png",
    "shape/sock/destructor/floo_result.png",      "shape/sock/destructor/floo_steiner.png",
    "shape/sock/destructor/floo_building.png",    "shape/sock/destructor/floo_hardly.png",
};
// The position here becomes the button's tag. The cases in onButton and the fixed indexes into
// buttons_ (4 is roll, 5 to 7 are the chests, 9 is next) depend on it, so a new name in the middle
// shifts them all.
constexpr const char* kButtonNames[LayerJigsawEvent::kButtonCount] = {
    "close", "help", "shop", "tip", "roll", "chest_0", "chest_1", "chest_2", "play", "next", "previous",
};

/// The shared popup of picture p's milestone k, with its items (each granted as it is added).
eng::Node* makeMilestonePopup(int picture, int k)
{
    // The rewards of a picture lie in one row; the split gives the slice that belongs to milestone
    // k and the kind of popup that shows it.
    const LayerJigsawEvent::MilestoneSplit split = LayerJigsawEvent::milestoneSplit(picture, k);
    // The three popup classes take their items through different calls, so each case passes its
    // own adder and shares the null check, the fly target and the loop.
    auto fill = [&](auto* popup, auto add) -> eng::Node*
    {
        if (!popup)
            return nullptr;
        popup->setFlyTarget(LayerJigsawEvent::kRewardTarget);
        // Slots holding GameItem::None are passed over, so a slice may have unused entries.
        for (int i = split.first; i < split.first + split.count; ++i)
            if (LayerJigsawEvent::progressRewardItems[picture][i] != GameItem::None)
                add(popup, LayerJigsawEvent::progressRewardItems[picture][i],
                    LayerJigsawEvent::progressRewardItemsCount[picture][i]);
        return popup;
    };
    switch (split.popup)
    {
    case LayerJigsawEvent::MilestonePopup::ChestOpen:
        return fill(LayerChestOpen::create(),
                    [](LayerChestOpen* p, GameItem item, int n) { p->addRewardItem(item, n); });
    case LayerJigsawEvent::MilestonePopup::RewardClaim:
        return fill(LayerRewardClaim::create(), [](LayerRewardClaim* p, GameItem item, int n) { p->addItem(item, n); });
    case LayerJigsawEvent::MilestonePopup::RewardClaim3:
        return fill(LayerRewardClaim3::create(),
                    [](LayerRewardClaim3* p, GameItem item, int n) {
                        p->addItem(item, n, {-1000, -1000});
                    });
    }
    return nullptr;
}
} // namespace

LayerJigsawEvent* LayerJigsawEvent::create()
{
    return eng::makeObject<LayerJigsawEvent>();
}

void LayerJigsawEvent::showSolidDie()
{
    eng::Notifications::instance().post(kShowDiceNotification);
}

void LayerJigsawEvent::showFlatDie()
{
    eng::Notifications::instance().post(kShowFlatDiceNotification);
}

// Builds the layer in a fixed order: saved state first, then widgets, then the first refresh.
// updateView, restRollButton and the die handlers use the widget pointers without checking most of
// them, so they must come after the lookups.
bool LayerJigsawEvent::init()
{
    if (!Node::init())
        return false;
    // 1. The list, the tickets into dice; a picture left complete by a layer closed before its
    // chest step advances now (its milestone was paid with its piece).
    loadConfigs();
    convertTickets();
    advanceCompletePicture();
    // current_ is the picture in play and shown_ the one on screen. They start equal, part when
    // the player browses, and meet again before a roll.
    current_ = shown_ = getPicture();
    busy_ = false;

    // 2. The layout over its dim layer.
    const PopupParts parts = openEventPopup(this, kLayout, kRootName, 0, 35);
    root_ = parts.root;
    timeline_ = parts.timeline;
    if (eng::Stage::instance().designSize().width > 1280)
        child<eng::Node>(root_, "title")->setScale(1.2f);

    // 3. Widgets and buttons.
    for (int p = 0; p < kPictures; ++p)
    {
        Picture& picture = pictures_[size_t(p)];
        picture.node = child<eng::Node>(root_, "picture_" + std::to_string(p));
        picture.overlay = child<eng::Node>(root_, "overlay_" + std::to_string(p));
        picture.timeline = eng::ui::LayoutLoader::loadTimeline("jigsaw/jigsaw_picture.csb");
        picture.node->runAction(picture.timeline.get());
        picture.timeline->gotoFrameAndPause(0);
        // The node's place in this list is the piece number that isPiecePlaced and landing_ use.
        for (int i = 0; i < s_maxPiece[p]; ++i)
            picture.pieces.push_back(child<eng::Node>(picture.node, "piece_" + std::to_string(i)));
        const bool here = p == current_;
        picture.node->setVisible(here);
        picture.overlay->setVisible(here);
    }
    for (int tag = 0; tag < kButtonCount; ++tag)
    {
        eng::ui::Button* button = child<eng::ui::Button>(root_, kButtonNames[tag]);
        button->setTag(tag);
        button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
        buttons_[size_t(tag)] = button;
    }
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    for (int k = 0; k < kMilestones; ++k)
    {
        Chest& chest = chests_[size_t(k)];
        // Chest k is also button 5 + k, so chest 2 answers to tag 7.
        chest.button = buttons_[size_t(5 + k)];
        chest.timeline = eng::ui::LayoutLoader::loadTimeline("jigsaw/jigsaw_chest.csb");
        chest.button->runAction(chest.timeline.get());
        eng::Node* lid = child<eng::Node>(chest.button, "lid");
        chest.lid = eng::ui::LayoutLoader::loadTimeline("jigsaw/jigsaw_lid.csb");
        lid->runAction(chest.lid.get());
        chest.tip = child<eng::Node>(root_, "chest_tip_" + std::to_string(k));
        // Tips stay in the tree at scale 0; a press on the chest scales its tip up and back down.
        chest.tip->setScale(0);
        chest.effect = child<eng::Node>(root_, "chest_effect_" + std::to_string(k));
        chest.effect->setVisible(false);
        chest.icons = child<eng::Node>(chest.tip, "icons");
    }
    diceText_ = child<eng::ui::Text>(root_, "dice");
    diceText_->setScale(0.95f);
    diceText2_ = child<eng::ui::Text>(root_, "dice_2");
    ticketText_ = child<eng::ui::Text>(root_, "tickets");
    ticketBar_ = child<eng::ui::ProgressBar>(root_, "ticket_bar");
    pictureBar_ = child<eng::ui::ProgressBar>(root_, "picture_bar");
    blocker_ = child<eng::Node>(root_, "blocker");
    blocker_->setVisible(false);
    blockerTimeline_ = eng::ui::LayoutLoader::loadTimeline("jigsaw/jigsaw_blocker.csb");
    blocker_->runAction(blockerTimeline_.get());
    tipBubble_ = child<eng::Node>(root_, "tip_bubble");
    tipBubble_->setScale(0);
    rollTimeline_ = eng::ui::LayoutLoader::loadTimeline("jigsaw/jigsaw_roll.csb");
    buttons_[4]->runAction(rollTimeline_.get());
    rollTimeline2_ = eng::ui::LayoutLoader::loadTimeline("jigsaw/jigsaw_roll_glow.csb");
    child<eng::Node>(buttons_[4], "glow")->runAction(rollTimeline2_.get());

    // 4. Texts.
    const char* file = "hit_flower_sale.csv";
    LangText::setLangString(child<eng::ui::Text>(tipBubble_, "text"), LangText::getText(file, 23));
    LangText::setLangString(child<eng::ui::Text>(buttons_[8], "text"), LangText::getText(file, 18));
    LangText::setLangString(child<eng::ui::Text>(root_, "dice_caption"), LangText::getText(file, 22));
    // Language 0 has its shop caption as a picture; the other languages hide that node and fill
    // the text instead.
    const bool pictureCaption = LangText::getLanguageIndex() == 0;
    eng::ui::Text* shopCaption = child<eng::ui::Text>(buttons_[2], "text");
    shopCaption->setVisible(!pictureCaption);
    child<eng::Node>(buttons_[2], "caption_picture")->setVisible(pictureCaption);
    if (!pictureCaption)
        LangText::setLangString(shopCaption, LangText::getText("hit_decorate_home.csv", 15));

    // 5., 6. The die: the model in its holder, its labels above everything.
    holder_ = child<eng::Node>(root_, "die_holder");
    dieBase_ = child<eng::Node>(holder_, "die_base");
    dieBase_->setRotation3D({280, 45, 55});
    die_ = eng::Model3D::create(kDieModel);
    // The model may fail to load. Every later use of die_ checks for null, and a roll then still
    // pays and runs its timing without a spinning model.
    if (die_)
    {
        die_->setTexture(kDieTexture);
        die_->setScale(45);
        // Start from the resting pose of the last rolled face, so a reopened layer shows the same
        // side up.
        die_->setRotation3D(endRotations[size_t(getLastFace())]);
        dieBase_->addChild(die_);
    }
    flatDie_ = child<eng::ui::Image>(holder_, "flat_die");
    flatDie_->setVisible(false);
    const bool tall = isTallScreen();
    static constexpr eng::Vec3 kTall[3] = {{91.5f, 168, 90}, {-68.5f, 60, 90}, {-70.5f, 43.5f, 90}};
    static constexpr eng::Vec3 kWide[3] = {{103, 168, 90}, {-57, 60, 90}, {-58.5f, 43.5f, 90}};
    static constexpr float kLabelScale[3] = {0.65f, 0.65f, 0.6f};
    for (int i = 0; i < 3; ++i)
    {
        eng::Node* label = child<eng::Node>(holder_, "label_" + std::to_string(i));
        // The global Z lifts the labels out of the normal tree order, so they draw over the model.
        label->setGlobalZ(2);
        label->setPosition3D(tall ? kTall[i] : kWide[i]);
        label->setScale(kLabelScale[i]);
        labels_[size_t(i)] = label;
    }

    // 7. The roll button's rest.
    restRollButton();

    // 8. Countdown, the tick, the view, the die and the observers.
    countdown_ = CountdownText::create();
    if (countdown_)
    {
        countdown_->setNodes(child<eng::Node>(root_, "countdown"), this, "shape/zero/url_road.csb");
        countdown_->setSeconds(getSecondsLeft());
    }
    // Both are static and outlive the layer. Clearing them keeps a face or payout from an earlier
    // visit from being shown before the first roll of this one.
    rewardIndex = -1;
    lastRoll = Roll{};
    schedule([this](float dt) { tick(dt); }, 1.0f, "tick");
    updateView();
    auto& notes = eng::Notifications::instance();
    // The popups reach the die only through these notifications, and showSolidDie below goes the
    // same way, so the observers must be in place before it is called.
    notes.addObserver(this, kShowDiceNotification, [this] { onShowSolidDie(); });
    notes.addObserver(this, kShowFlatDiceNotification, [this] { onShowFlatDie(); });
    showSolidDie();
    showRewardPreview();

    // 9. The roll step of the guide.
    runAfterDelay(
        this,
        [this]
        {
            // The dice count is read when the delay ends, not when it is set, so the guide points
            // at the roll button only if a roll is possible at that moment.
            if (getDice() >= 1 && TutorialGuideLayer::instance)
                TutorialGuideLayer::instance->tryShowJigsawGuide1(buttons_[4]);
        },
        0.5f);
    return true;
}

void LayerJigsawEvent::onExit()
{
    // A complete picture whose chest step did not come yet advances as the layer leaves.
    advanceCompletePicture();
    Node::onExit();
}

void LayerJigsawEvent::tick(float)
{
    if (countdown_)
        countdown_->setSeconds(getSecondsLeft());
}

// Returns null for an index out of range. landPiece relies on this: with no piece in flight
// landing_ is -1 and the lookup fails cleanly.
eng::Node* LayerJigsawEvent::pieceNode(int picture, int piece) const
{
    if (picture < 0 || picture >= kPictures)
        return nullptr;
    const auto& pieces = pictures_[size_t(picture)].pieces;
    return piece >= 0 && piece < int(pieces.size()) ? pieces[size_t(piece)] : nullptr;
}

// Redraws the pieces, counters, chests and bars from the saved state. It can be called at any time
// after the layout is open, but it snaps the chest timelines to fixed frames and so cuts off a lid
// that is still moving.
void LayerJigsawEvent::updateView()
{
    if (!root_)
        return;
    const int picture = getPicture();
    for (int p = 0; p < kPictures; ++p)
    {
        const Picture& shown = pictures_[size_t(p)];
        for (int i = 0; i < int(shown.pieces.size()); ++i)
        {
            // Pictures before the one in play show complete and later ones empty. The piece in
            // landing_ is already saved as placed but stays hidden until landPiece brings it in.
            const bool placed = p < picture || (p == picture && isPiecePlaced(i) && i != landing_);
            shown.pieces[size_t(i)]->setVisible(placed);
        }
        if (auto* w = dynamic_cast<eng::ui::Widget*>(shown.node))
            w->setEnabled(p == picture);
        if (auto* w = dynamic_cast<eng::ui::Widget*>(shown.overlay))
            w->setEnabled(p == picture);
    }
    const std::string dice = std::to_string(getDice());
    diceText_->setText(dice);
    diceText2_->setText(dice);
    // The piece in flight is left out here too, so the bar and chests do not run ahead of the
    // picture. With 10 pieces saved and one of them landing, the view counts 9.
    const int placed = getPlacedCount() - (landing_ >= 0 ? 1 : 0);
    const int count = getPieceCount();
    for (int k = 0; k < kMilestones; ++k)
    {
        Chest& chest = chests_[size_t(k)];
        // The thresholds of all pictures lie in one flat array, kMilestones to a picture:
        // milestone 1 of picture 2 is at kMilestones * 2 + 1.
        const int at = progressRewardIndex[kMilestones * picture + k];
        const bool reached = placed >= at;
        chest.timeline->gotoFrameAndPause(reached ? 240 : 105);
        chest.lid->gotoFrameAndPause(reached ? 5 : 0);
        // A reached chest can no longer be pressed, so its tip is offered only while its rewards
        // are still ahead.
        chest.button->setEnabled(!reached);
        // Places the chest along the bar at its share of the pieces: a threshold of 10 in a
        // picture of 20 gives 4 + 0.5 * 482 = 245.
        chest.button->setPositionX(4 + float(at) / float(count) * 482);
    }
    const int tickets = getTickets();
    // The min keeps the bar at 100 percent when there are more tickets than one turn takes; the
    // text beside it still shows the real number.
    ticketBar_->setPercent(float(std::min(tickets, kTicketsPerTurn)) / kTicketsPerTurn * 100);
    ticketText_->setText(std::to_string(tickets) + "/10");
    pictureBar_->setPercent(float(placed) / float(count) * 100);
}

// Puts the button straight into its resting state: looping with a lit glow when a roll is
// possible, otherwise parked. The frames 370, 20 and 70 are the ones where the played transitions
// in rollDie and activateRollButton end, so both ways lead to the same picture.
void LayerJigsawEvent::restRollButton()
{
    if (getDice() >= 1)
    {
        rollTimeline_->play(30, 310, true);
        rollTimeline2_->gotoFrameAndPause(70);
    }
    else
    {
        rollTimeline_->gotoFrameAndPause(370);
        rollTimeline2_->gotoFrameAndPause(20);
    }
}

// Plays the change from parked to ready after dice were gained. The null check lets it be called
// before init has loaded the timelines.
void LayerJigsawEvent::activateRollButton()
{
    if (!rollTimeline_)
        return;
    rollTimeline_->play(0, 20, false);
    rollTimeline2_->play(50, 70, false);
    runAfterDelay(
        this,
        [this]
        {
            // Frames 0 to 20 last a third of a second at 60 frames a second, so the loop takes
            // over as they end. The count is checked again because it may have changed meanwhile.
            if (getDice() >= 1)
                rollTimeline_->play(30, 310, true);
        },
        1.0f / 3.0f);
}

// Adds a popup beside this layer, not inside it. LayerJigsawReward depends on that: it looks for
// the layer by name among the children of its own parent.
void LayerJigsawEvent::openSibling(eng::Node* popup, const std::string& name)
{
    eng::Node* host = parent();
    // The name check keeps a second copy from opening over the first. The popup was already
    // created by the caller, so whatever its init did has happened even when it is turned down
    // here.
    if (!popup || !host || host->childByName(name))
        return;
    host->addChild(popup, 0, name);
}

// Settles the roll first and animates it afterwards. Everything won is granted before the die
// moves, so the spin, the popups and the flying items only show a result that is already decided.
void LayerJigsawEvent::rollDie()
{
    // A roll at 0 dice is refused: nothing is spent or paid and the layer stays free.
    if (getDice() <= 0)
        return;
    busy_ = true;
    Roll roll;
    {
        // The roll, its payout and a reached milestone's rewards are written together.
        eng::KeyValueStore::Batch batch;
        roll = rollDice();
        // The popup is made now because adding its items grants them, which has to fall inside the
        // batch. It is kept in milestonePopup_ and put on screen only after the piece has landed.
        if (roll.milestone >= 0)
            milestonePopup_ = makeMilestonePopup(getPicture(), roll.milestone);
        if (!batch.commit())
            ENG_LOGE("jigsaw: the roll's milestone could not be written");
    }
    // A negative face means no roll took place, and it would also be an invalid index into
    // endRotations below.
    if (roll.face < 0)
    {
        busy_ = false;
        return;
    }
    // LayerJigsawReward reads this static in its init, so it must be set before that popup is
    // created at the end of the spin.
    lastRoll = roll;
    // Set before updateView, or the new piece would appear in the picture while the die is still
    // spinning.
    landing_ = roll.piece;
    milestone_ = roll.milestone;
    updateView();
    playSound("twostoryOnto_loa_click");
    buttons_[4]->setEnabled(false);

    // Whole turns only: 2160 is six times 360 and 1440 is four times. Added to the resting pose
    // they change nothing about where the die stops; a rest of 90 on x becomes 2250, six turns and
    // 90.
    const eng::Vec3 spin{2160, 1440, 1440};
    const eng::Vec3 rest = endRotations[size_t(roll.face)];
    if (die_)
    {
        // Starting from zero gives every roll the same number of turns, whatever face was up
        // before.
        die_->setRotation3D({0, 0, 0});
        die_->runAction(eng::ease(eng::rotateTo(1.4f, eng::Vec3{spin.x + rest.x, spin.y + rest.y, spin.z + rest.z}),
                                  eng::Easing::SineOut));
    }
    const eng::Vec2 at = holder_->position();
    // Both jumps end where they began, and 1.0 + 0.4 seconds match the 1.4 seconds of the spin, so
    // the die stops turning as it touches down.
    holder_->runAction(eng::seq(eng::jumpTo(1.0f, at, 300, 1), eng::jumpTo(0.4f, at, 70, 1)));
    const eng::Vec3 base = dieBase_->rotation3D();
    // The wobble is measured from the stored pose and ends with an offset of 0, so the base does
    // not drift from roll to roll.
    auto turnY = [base](float dy) { return eng::Vec3{base.x, base.y + dy, base.z}; };
    dieBase_->runAction(eng::seq(eng::delay(1.4f), eng::rotateTo(0.1333f, turnY(-10)),
                                 eng::rotateTo(0.18333f, turnY(10)), eng::rotateTo(0.1333f, turnY(0))));
    const bool convert = roll.convert;
    runAfterDelay(
        this,
        [this, convert]
        {
            // The count is read after the roll was paid for, so the button goes dark when that was
            // the last die.
            if (getDice() >= 1)
            {
                rollTimeline_->play(30, 310, true);
                rollTimeline2_->gotoFrameAndPause(70);
            }
            else
            {
                rollTimeline_->play(350, 370, false);
                rollTimeline2_->play(0, 20, false);
            }
            buttons_[4]->setEnabled(true);
            showFlatDie();
            if (convert)
                openSibling(LayerJigsawConvert::create(), LayerJigsawConvert::kName);
            else
                openSibling(LayerJigsawReward::create(), LayerJigsawReward::kName);
            busy_ = false;
        },
        1.4f + 0.1333f + 0.18333f + 0.1333f);
}

void LayerJigsawEvent::fadePictures(int from, int to)
{
    const Picture& out = pictures_[size_t(from)];
    const Picture& in = pictures_[size_t(to)];
    for (eng::Node* node : {out.node, out.overlay})
        node->runAction(eng::seq(eng::delay(0.1f), eng::fadeOut(0.5f), eng::hide()));
    for (eng::Node* node : {in.node, in.overlay})
    {
        node->setVisible(true);
        // A picture that was faded out earlier may have any opacity left, so the fade in starts
        // from a set 0.
        node->setOpacity(0);
        node->runAction(eng::fadeIn(0.5f));
    }
    blocker_->setVisible(true);
    blockerTimeline_->play(0, 30, false);
}

// Used when the player presses roll while looking at another picture. It fades back to the picture
// in play first, so that a won piece lands where it can be seen.
void LayerJigsawEvent::returnAndRoll()
{
    busy_ = true;
    const int from = shown_;
    fadePictures(from, current_);
    buttons_[9]->setEnabled(false);
    runAfterDelay(
        this,
        [this]
        {
            // Both indexes must agree again before the roll starts.
            shown_ = current_;
            blocker_->setVisible(false);
            buttons_[9]->setEnabled(true);
            rollDie();
        },
        0.6f);
}

void LayerJigsawEvent::browseNext()
{
    busy_ = true;
    // The modulo wraps the last picture round to picture 0.
    const int target = (shown_ + 1) % kPictures;
    fadePictures(shown_, target);
    runAfterDelay(
        this,
        [this, target]
        {
            // shown_ changes only after the fade, and busy_ keeps other buttons out until then, so
            // two fades started from the buttons cannot overlap.
            shown_ = target;
            blocker_->setVisible(false);
            busy_ = false;
        },
        0.6f);
}

void LayerJigsawEvent::browsePrevious()
{
    busy_ = true;
    // Adding kPictures - 1 steps back by one without going negative: from picture 0 it gives
    // kPictures - 1.
    const int target = (shown_ + kPictures - 1) % kPictures;
    fadePictures(shown_, target);
    runAfterDelay(
        this,
        [this, target]
        {
            shown_ = target;
            blocker_->setVisible(false);
            busy_ = false;
        },
        0.6f);
}

// Brings in the piece that the last roll won; LayerJigsawReward calls it while closing. It returns
// false, and changes nothing, when no piece is waiting, and the caller then adds no waiting time.
bool LayerJigsawEvent::landPiece()
{
    eng::Node* piece = pieceNode(current_, landing_);
    if (!piece)
        return false;
    // Cleared before anything else, so the next updateView counts and shows the piece as placed.
    landing_ = -1;
    piece->setVisible(true);
    // The piece's own scale is kept as the target: it starts ten times as large and shrinks back
    // to it in 0.8 seconds, with a short tilt that is over after 0.7.
    const float scale = piece->scaleX();
    piece->setScale(scale * 10);
    piece->runAction(eng::scaleTo(0.8f, scale));
    piece->runAction(eng::seq(eng::delay(0.4f), eng::rotateTo(0.2f, -10.0f), eng::rotateTo(0.1f, 0.0f)));
    const bool complete = isPictureComplete();
    runAfterDelay(
        this,
        [this, piece, complete]
        {
            playSound("twostoryOnto_rac_aggregation");
            for (eng::Node* other : pictures_[size_t(current_)].pieces)
                other->setLocalZ(5);
            // The new piece goes above its neighbours, which were just levelled at 5, so its edges
            // are not covered during the picture's animation.
            piece->setLocalZ(6);
            pictures_[size_t(current_)].timeline->play(0, 35, false);
            RowProgress run;
            run.bar = pictureBar_;
            // The bar still stands at the value without this piece, so it grows from there to the
            // new share.
            run.from = pictureBar_->percent();
            run.to = float(getPlacedCount()) / float(getPieceCount()) * 100;
            run.seconds = 0.6f;
            playRowProgress(pictureBar_, std::move(run));
            if (complete)
                playNodeTimeline(pictures_[size_t(current_)].overlay, "jigsaw/jigsaw_complete.csb", 0, 35, false);
            // A completed picture gets 0.8 seconds for its own animation before the chest step;
            // otherwise that step follows with no added wait.
            runAfterDelay(
                this, [this] { showMilestoneRewards(); }, complete ? 0.8f : 0.0f);
        },
        0.8f);
    return true;
}

// Last step of a landing. Without a milestone it only refreshes the view; with one it shows the
// popup prepared by rollDie, plays the chest effect and, after the last chest, moves on to the
// next picture.
void LayerJigsawEvent::showMilestoneRewards()
{
    const int k = milestone_;
    // Taken and cleared at once, so the same milestone cannot be shown twice.
    milestone_ = -1;
    if (k < 0 || !milestonePopup_)
    {
        updateView();
        return;
    }
    showFlatDie();
    // The popup goes on the running scene, above this layer's own tree, and the member is then let
    // go.
    if (eng::Node* scene = eng::Stage::instance().runningScene())
        scene->addChild(milestonePopup_.get());
    milestonePopup_ = nullptr;
    Chest& chest = chests_[size_t(k)];
    chest.effect->setVisible(true);
    // Only the last chest completes a picture, and the final picture has no successor, so it stays
    // on screen.
    const bool advance = k == kMilestones - 1 && current_ < kPictures - 1;
    // The order matters: after 5 seconds the chest opens, and updateView waits about another 0.45
    // seconds because it would stop the lid at a fixed frame. The preview is rebuilt after the
    // last chest, when the picture in play may have changed.
    chest.effect->runAction(eng::seq(eng::delay(5.0f),
                                     eng::callFunc(
                                         [this, k, advance]
                                         {
                                             showSolidDie();
                                             chests_[size_t(k)].timeline->gotoFrameAndPause(240);
                                             chests_[size_t(k)].lid->play(10, 23, false);
                                             if (advance)
                                                 showNextPicture();
                                         }),
                                     eng::delay(1.0f / 12.0f), eng::hide(), eng::delay(0.3667f),
                                     eng::callFunc(
                                         [this, k]
                                         {
                                             if (k == kMilestones - 1)
                                                 showRewardPreview();
                                             updateView();
                                         })));
}

void LayerJigsawEvent::showNextPicture()
{
    // Must be read before the advance; afterwards getPicture already names the new picture.
    const int from = current_;
    if (!advanceCompletePicture())
        return;
    const int to = getPicture();
    fadePictures(from, to);
    current_ = shown_ = to;
    runAfterDelay(
        this, [this] { blocker_->setVisible(false); }, 0.5f);
}

// Fills the chest tips with the rewards of the picture in play. It runs again after a picture
// change, so the old icons are removed first.
void LayerJigsawEvent::showRewardPreview()
{
    const int picture = getPicture();
    static constexpr float kOne[1] = {92};
    static constexpr float kTwo[2] = {58, 126};
    static constexpr float kThree[3] = {36, 92, 148};
    for (int k = 0; k < kMilestones; ++k)
    {
        eng::Node* icons = chests_[size_t(k)].icons;
        icons->removeAllChildren();
        const MilestoneSplit split = milestoneSplit(picture, k);
        // The slots are centred on 92: two icons stand 34 to each side, three stand 56 apart. Any
        // count other than 1 or 2 uses the three slots, so a milestone may hold at most three
        // items.
        const float* xs = split.count == 1 ? kOne : split.count == 2 ? kTwo : kThree;
        for (int i = 0; i < split.count; ++i)
        {
            const GameItem item = progressRewardItems[picture][split.first + i];
            const int count = progressRewardItemsCount[picture][split.first + i];
            eng::Node* icon = GameItemStore::getNode(item, count, 5, false);
            // An item without an icon leaves its slot empty; the others keep their places.
            if (!icon)
                continue;
            icon->setPositionX(xs[i]);
            if (eng::Node* label = icon->seekByName("Text"))
                label->setScale(1.23f);
            icons->addChild(icon);
        }
    }
}

// Hides the 3D model and its labels while a popup is open. The flat picture takes their place only
// once rewardIndex holds a valid face.
void LayerJigsawEvent::onShowFlatDie()
{
    if (die_)
        die_->setVisible(false);
    for (eng::Node* label : labels_)
        label->setVisible(false);
    if (rewardIndex >= 0 && rewardIndex < kFaces)
    {
        flatDie_->loadTexture(kFlatDieFaces[rewardIndex]);
        flatDie_->setVisible(true);
    }
}

void LayerJigsawEvent::onShowSolidDie()
{
    if (die_)
        die_->setVisible(true);
    for (eng::Node* label : labels_)
        label->setVisible(true);
    flatDie_->setVisible(false);
    if (getDice() > 0 && TutorialGuideLayer::instance)
        TutorialGuideLayer::instance->tryShowJigsawGuide2(holder_);
}

void LayerJigsawEvent::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The feedback call comes first, so a press is still handled there while busy_ drops its
    // action.
    if (!popupButtonFeedback(widget, event) || busy_)
        return;
    const int tag = widget->tag();
    // Close and roll play their own sounds.
    if (tag != 0 && tag != 4)
        playSound("twostoryOnto_htt_zoo");
    switch (tag)
    {
    case 0:
        // Never cleared on this path: the layer takes no more presses while it closes and removes
        // itself. Frames 92 to 120 are 28 frames, or 0.4667 seconds at 60 a second.
        busy_ = true;
        playSound("twostoryOnto_thi_tall");
        timeline_->play(92, 120, false);
        runAction(eng::seq(eng::delay(0.4667f), eng::removeSelf()));
        return;
    case 1:
        showFlatDie();
        openSibling(LayerJigsawHelp::create(), LayerJigsawHelp::kName);
        return;
    case 2:
        showFlatDie();
        // The shop's name comes from the string table; LayerJigsawReward checks the same entry
        // before it opens the shop itself.
        openSibling(LayerJigsawShop::create(), getTableString(LayerJigsawShop::kNameEntry));
        return;
    case 3:
        // The bubble holds the whole layer for 2.4 seconds, unlike a chest tip, which only
        // disables its own chest.
        busy_ = true;
        tipBubble_->setScale(0);
        tipBubble_->runAction(eng::seq(eng::scaleTo(0.2f, 1), eng::delay(2), eng::scaleTo(0.2f, 0),
                                       eng::callFunc([this] { busy_ = false; })));
        return;
    case 4:
        if (shown_ == current_)
            rollDie();
        else
            returnAndRoll();
        return;
    case 5:
    case 6:
    case 7:
    {
        Chest& chest = chests_[size_t(tag - 5)];
        chest.button->setEnabled(false);
        chest.tip->setScale(0);
        eng::ui::Button* button = chest.button;
        chest.tip->runAction(eng::seq(eng::scaleTo(0.2f, 1), eng::delay(2), eng::scaleTo(0.2f, 0),
                                      eng::callFunc([button] { button->setEnabled(true); })));
        return;
    }
    case 8:
        showFlatDie();
        MapScene::showStartPopup(ELayers(5));
        return;
    case 9:
        browseNext();
        return;
    case 10:
        browsePrevious();
        return;
    default:
        return;
    }
}
