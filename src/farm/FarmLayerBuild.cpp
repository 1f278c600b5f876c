/*
 * Shows the next building step of the farm map and takes the stars for it. init() opens the themed
 * layout, gives the buttons tags that onTouch() switches on, then splits on the static
 * isCompleted. In normal mode the build button pays, and a third of a second later the map on the
 * same parent builds and the popup removes itself. In completed mode the build and close buttons
 * are hidden, and a timed sequence adds the chest box, which later calls close(). paid_ and the
 * shared paidBuildPending mark a payment whose build has not started, so the destructor can still
 * store it.
 */
#include "src/farm/FarmLayerBuild.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItem.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmLayerChestRewardBox.h"
#include "src/farm/FarmLayerNotEnoughStars.h"
#include "src/farm/FarmLayerRewardPreview.h"
#include "src/farm/FarmMapLayer.h"
#include "src/core/FarmPopup.h"
#include "src/core/StarBalance.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
// String-table entries of the popup's nodes.
constexpr int kCloseButton = 4160;
constexpr int kTipButton = 4161;
constexpr int kTipBubble = 4162;
constexpr int kTwoSlots = 4163;
constexpr int kThreeSlots = 4164;
// A name prefix: fillNextReward() appends the slot's number, counted from 1.
constexpr int kTipSlot = 4165;
constexpr int kProgressLabel = 4166;
constexpr int kProgressBar = 4167;
constexpr int kCompletedLabel = 4168;
constexpr int kPicture = 4169;
constexpr int kTitle = 4170;
constexpr int kSubLabel = 4171;
constexpr int kTipGroup = 4172;
constexpr int kBuildButton = 4104;

/// The layout by UI theme ([0] for a theme outside 1 to 6).
constexpr UiTheme::ByTheme kLayouts = {"bright/how_instantiated.csb", "macro/plus_fox.csb", "festival/plus_generic.csb",
                                       "spirit/moth_more.csb",        "break/spli_ms.csb",  "rough/spli_fax.csb",
                                       "careless/each_suspend.csb"};

// Gives null for a null scene, a missing child or a child of another type. The build step then
// leaves paid_ set, and the destructor stores the build.
FarmMapLayer* farmMapOf(eng::Node* scene)
{
    return scene != nullptr ? dynamic_cast<FarmMapLayer*>(scene->childByName("FarmMapLayer")) : nullptr;
}
} // namespace

FarmLayerBuild* FarmLayerBuild::create()
{
    return eng::makeObject<FarmLayerBuild>();
}

bool FarmLayerBuild::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, UiTheme::layoutForTheme(kLayouts), 0, 20, 220);
    parts.root->setName("FarmLayerBuildRoot");
    timeline_ = parts.timeline;
    panel_ = parts.panel;

    // The clamp keeps the chapter a valid index into chapterItemSpineCount, even when the stored
    // chapter runs past the last one.
    const int current = std::clamp(FarmMapLayer::getCurrentChapter(), 0, FarmMapLayer::kChapterCount - 1);
    // A finished chapter has already made the next one current: completed mode counts the chapter
    // just built (the viewed one), so its last area reads full and not as the new chapter's.
    const int counted = isCompleted ? std::clamp(FarmMapLayer::m_index, 0, FarmMapLayer::kChapterCount - 1) : current;
    const int built = isCompleted ? FarmMapLayer::getStep(counted) : FarmMapLayer::getBuiltCount();
    // A chapter consists of two areas of half its items each: 14 items give two areas of 7.
    const int half = FarmMapLayer::chapterItemSpineCount[counted] / 2;
    // A button absent from the chosen theme's layout is skipped, so the popup still opens without
    // it. The tag set here is what onTouch() switches on.
    auto wire = [this](eng::ui::Button* button, int tag)
    {
        if (button == nullptr)
            return;
        button->setTag(tag);
        button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    };
    close_ = child<eng::ui::Button>(panel_, getTableString(kCloseButton));
    wire(close_, 0);
    UiTheme::updateButtonCloseTheme(close_);
    build_ = child<eng::ui::Button>(panel_, getTableString(kBuildButton));
    wire(build_, 1);
    UiTheme::updateButton85Theme(build_);
    if (eng::ui::Text* price = child<eng::ui::Text>(build_, "Text"))
        price->setText(std::to_string(FarmMapLayer::getBuildStarCost()));
    tip_ = child<eng::ui::Button>(panel_, getTableString(kTipButton));
    wire(tip_, 2);
    // Chapter titles start at entry 82 of the text file: chapter 0 reads 82, chapter 3 reads 85.
    LangText::setLangString(child<eng::ui::Text>(panel_, getTableString(kTitle)),
                            LangText::getString(kTextFile, current + 82));
    LangText::setLangString(child<eng::ui::Text>(panel_, getTableString(kSubLabel)),
                            LangText::getString(kTextFile, 78));
    eng::ui::Image* picture = child<eng::ui::Image>(panel_, getTableString(kPicture));
    if (picture != nullptr)
        picture->loadTexture(FarmMapLayer::getItemPictureName(0));
    bubble_ = child<eng::Node>(panel_, getTableString(kTipBubble));
    tipTimeline_ = eng::ui::Timeline::create();
    if (bubble_ != nullptr)
    {
        // The timeline is attached to the bubble and held at frame 0 until the tip button plays
        // it.
        bubble_->runAction(tipTimeline_.get());
        tipTimeline_->gotoFrameAndPause(0);
    }
    // Has to follow the lookup of bubble_, because the reward slots are searched inside it.
    fillNextReward();

    progress_ = child<eng::ui::Text>(panel_, getTableString(kProgressLabel));
    bar_ = child<eng::ui::ProgressBar>(panel_, getTableString(kProgressBar));
    eng::Node* completedLabel = child<eng::Node>(panel_, getTableString(kCompletedLabel));
    if (completedLabel != nullptr)
        completedLabel->setVisible(false);
    // Building happens only on the current chapter while it is open.
    if (build_ != nullptr)
        build_->setVisible(FarmMapLayer::m_index == FarmMapLayer::getCurrentChapter() &&
                           !FarmMapLayer::isChapterCompleted());
    if (!isCompleted)
    {
        // Progress restarts with the second area. With half = 7, 3 built items read 3/7, 7 read
        // 0/7 and 10 read 3/7 again.
        const int shown = built < half ? built : built - half;
        if (progress_ != nullptr)
            progress_->setText(std::to_string(shown) + "/" + std::to_string(half));
        // A chapter with fewer than two items has half = 0, so the test also keeps the division
        // valid.
        if (bar_ != nullptr && half > 0)
            bar_->setPercent(float(shown) * 100.0f / float(half));
        return true;
    }
    // The finished area reads full: h/h at the first area's end, (b - h)/h at the chapter's.
    if (progress_ != nullptr)
        progress_->setText(std::to_string(built == half ? built : built - half) + "/" + std::to_string(half));

    // Completed mode: the area is announced, then the chest box opens.
    if (build_ != nullptr)
        build_->setVisible(false);
    // With the close button hidden, the popup stays up until the chest box closes it.
    if (close_ != nullptr)
        close_->setVisible(false);
    if (built == half && picture != nullptr)
        picture->loadTexture(FarmMapLayer::getItemPictureName(built));
    if (bar_ != nullptr && half > 0)
        bar_->setPercent(float(built) * 100.0f / float(half));
    eng::Ptr<eng::Node> label(completedLabel);
    eng::ui::Text* progress = progress_;
    eng::Node* tipGroup = child<eng::Node>(panel_, getTableString(kTipGroup));
    // The label replaces the progress text after 0.7 s, and the chest box follows at 1.2 s. The
    // half second between them is the length of frames 30 to 60 at 60 frames a second. The box
    // becomes a sibling, not a child, so it can close this popup and outlive it.
    runAction(eng::seq(eng::delay(2.0f / 3.0f), eng::delay(1.0f / 30.0f),
                       eng::callFunc(
                           [this, label, progress]
                           {
                               if (progress != nullptr)
                                   progress->setVisible(false);
                               if (label)
                                   label->setVisible(true);
                               timeline_->play(30, 60, false);
                           }),
                       eng::delay(0.5f),
                       eng::callFunc(
                           [this, tipGroup]
                           {
                               if (tipGroup != nullptr)
                                   tipGroup->setVisible(false);
                               if (parent() != nullptr)
                                   if (FarmLayerChestRewardBox* box = FarmLayerChestRewardBox::create())
                                       parent()->addChild(box, 1, "FarmLayerChestRewardBox");
                           })));
    return true;
}

// Both flags must still be set: paid_ belongs to this popup, while paidBuildPending is shared. If
// either has been cleared by now, nothing is stored a second time.
FarmLayerBuild::~FarmLayerBuild()
{
    // Left between its payment and the map's build (a scene change): the build still happens.
    if (paid_ && FarmMapLayer::paidBuildPending)
        FarmMapLayer::storeAdvance();
}

// Fills the tip bubble with the first reward not yet reached. A row holds the step it is due at,
// the number of items, then item and count pairs: {6, 2, 11, 100, 12, 5} is due at step 6 and
// gives 100 of item 11 and 5 of item 12.
void FarmLayerBuild::fillNextReward()
{
    using eng::ui::child;
    const std::vector<std::vector<int>>& list = FarmMapLayer::m_rewardData;
    eng::Node* two = child<eng::Node>(bubble_, getTableString(kTwoSlots));
    eng::Node* three = child<eng::Node>(bubble_, getTableString(kThreeSlots));
    for (eng::Node* holder : {two, three})
        if (holder != nullptr)
            holder->setVisible(false);
    if (list.empty())
        return;
    const int step = FarmMapLayer::getCurrentChapterStep();
    int a = 0;
    // The number of rows already reached serves as the index of the next one, which relies on rows
    // sorted by step. With rows due at 5, 10 and 15 and step 10, a becomes 2, the row due at 15.
    for (const std::vector<int>& entry : list)
        if (!entry.empty() && entry[0] <= step)
            ++a;
    // Once all rows are reached the last one stays on show, and the index never goes above 7.
    a = std::min({a, 7, int(list.size()) - 1});
    const std::vector<int>& entry = list[size_t(a)];
    if (entry.size() < 2)
        return;
    // The announced count is limited to the pairs really present: a row of 5 numbers that
    // announces 2 items yields (5 - 2) / 2 = 1, so the loop does not read past its end.
    const int k = std::min(entry[1], int(entry.size() - 2) / 2);
    eng::Node* holder = k == 2 ? two : three;
    if (holder == nullptr)
        return;
    holder->setVisible(true);
    for (int j = 1; j <= k; ++j)
    {
        eng::Node* slot = child<eng::Node>(holder, getTableString(kTipSlot) + std::to_string(j));
        const GameItem item = GameItem(entry[size_t(2 * j)]);
        const int count = entry[size_t(2 * j + 1)];
        if (eng::Node* icon = GameItemStore::getNode(item, count, 10, false))
        {
            icon->setScale(0.5f);
            // The icon's own count text is hidden because the slot has a text of its own, filled
            // below.
            if (eng::Node* text = eng::ui::findChild(icon, "Text"))
                text->setVisible(false);
            slot->addChild(icon);
        }
        FarmLayerRewardPreview::formatRewardCount(child<eng::ui::Text>(slot, "Text"), item, count);
    }
}

// Can be called by the close button and by the chest box; closing_ lets the closing run once. It
// is also set by a payment, which removes the popup itself, so a call after that does nothing.
void FarmLayerBuild::close()
{
    if (closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}

void FarmLayerBuild::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    switch (widget->tag())
    {
    case 0:
        if (close_ != nullptr)
            close_->setEnabled(false);
        close();
        return;
    case 1:
    {
        const int price = FarmMapLayer::getBuildStarCost();
        const int stars = StarBalance::getTopStarNum();
        // Nothing is taken and this popup stays open. The lookup by name keeps repeated taps from
        // stacking several hint popups.
        if (stars < price)
        {
            if (parent() != nullptr && parent()->childByName("FarmLayerNotEnoughStars") == nullptr)
                if (FarmLayerNotEnoughStars* popup = FarmLayerNotEnoughStars::create())
                    parent()->addChild(popup, 0, "FarmLayerNotEnoughStars");
            return;
        }
        // Both flags go up before the stars are taken, so from the payment on, the destructor can
        // make up for a build that did not start.
        paid_ = true;
        FarmMapLayer::paidBuildPending = true;
        StarBalance::setTopStarNum(stars - price);
        // Posted after the new balance is set, so a listener that reads it gets the reduced
        // number.
        eng::Notifications::instance().post("farm_star_count_changed");
        build_->setEnabled(false);
        if (close_ != nullptr)
            close_->setEnabled(false);
        // Set directly instead of through close(), since this path plays its own closing frames
        // and ends with removeSelf. It also blocks further taps, so the price is taken once.
        closing_ = true;
        playSound("twostoryOnto_thi_tall");
        timeline_->play(80, 100, false);
        // The delay equals the 20 closing frames at 60 frames a second.
        runAction(eng::seq(eng::delay(1.0f / 3.0f),
                           eng::callFunc(
                               [this]
                               {
                                   if (FarmMapLayer* map = farmMapOf(parent()))
                                   {
                                       // Cleared before the map builds; otherwise the destructor,
                                       // which runs after removeSelf, could store the same build
                                       // again.
                                       paid_ = false;
                                       map->hideGuideAnimation();
                                       map->buildNextItem();
                                   }
                               }),
                           eng::removeSelf()));
        return;
    }
    case 2:
        if (tipShown_)
        {
            tipShown_ = false;
            // A tap while the bubble is up skips to its final frames, 105 to 120, and so hides it
            // early.
            tipTimeline_->gotoFrameAndPause(105);
            tipTimeline_->play(105, 120, false);
            return;
        }
        tipShown_ = true;
        tipTimeline_->gotoFrameAndPause(0);
        tipTimeline_->play(0, 120, false);
        // Drops the reset left by an earlier tap. Shown at 0 s, hidden at 1 s and shown again at
        // 1.5 s, the bubble would otherwise be marked hidden at 2 s while still playing.
        tip_->stopAllActions();
        tip_->runAction(eng::seq(eng::delay(2.0f), eng::callFunc([this] { tipShown_ = false; })));
        return;
    default:
        return;
    }
}
