/*
 * Shows a chapter's star progress, with its two crops, on nodes of an existing layout, and opens
 * the farm view when its button is tapped. setNodes finds the nodes, records the starting totals
 * and draws the first state. After that, updateView reads the progress from FarmMapLayer and moves
 * the bar from the total last shown to the new one. collectEffect flies a star and calls
 * updateView when it lands, so progress should be changed before that moment.
 */
#include "src/farm/NodeFarmBar.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmLayerView.h"
#include "src/farm/FarmMapLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
// String-table entries of the bar's nodes.
constexpr int kButton = 4176;
// setNodes adds 0 or 1 to this id and to kTitle1, so each pair must stay consecutive: 4177 and
// 4178 for the crops, 4179 and 4180 for the titles.
constexpr int kCrop1 = 4177;
constexpr int kTitle1 = 4179;
constexpr int kStarBar = 4181;

// The stored chapter can be one past the last, and chapter_ indexes the picture and item count
// tables directly, so it has to be clamped first.
int chapterOf(int chapter)
{
    return std::clamp(chapter, 0, FarmMapLayer::kChapterCount - 1);
}
} // namespace

NodeFarmBar* NodeFarmBar::create()
{
    return eng::makeObject<NodeFarmBar>();
}

bool NodeFarmBar::init()
{
    if (!Node::init())
        return false;
    setName("NodeFarmBar");
    return true;
}

// Without a node nothing is attached. Otherwise the bar becomes a child of parent, or of node when
// there is no parent; collectEffect later adds its star to that same host.
void NodeFarmBar::setNodes(eng::Node* node, eng::Node* parent)
{
    using eng::ui::child;
    if (node == nullptr)
        return;
    node_ = node;
    timeline_ = eng::ui::Timeline::create();
    node->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
    (parent != nullptr ? parent : node)->addChild(this);
    button_ = child<eng::ui::Button>(node, getTableString(kButton));
    if (button_ != nullptr)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    for (int i = 0; i < 2; ++i)
    {
        crops_[i] = child<eng::ui::Image>(node, getTableString(kCrop1 + i));
        titles_[i] = child<eng::ui::Text>(child<eng::Node>(node, getTableString(kTitle1 + i)), "Text");
    }
    bar_ = child<eng::ui::ProgressBar>(node, getTableString(kStarBar));
    label_ = child<eng::ui::Text>(bar_, "Text");
    chapter_ = chapterOf(FarmMapLayer::getCurrentChapter());
    // Starting from the total already spent makes the first updateView set the bar in place, with
    // no fill animation.
    spentShown_ = FarmMapLayer::getStarCostSum(chapter_, FarmMapLayer::getStep(chapter_));
    chapterStars_ = FarmMapLayer::getStarCostSum(chapter_, FarmMapLayer::kChapterSlots);
    updateView();
}

void NodeFarmBar::updateView()
{
    static constexpr const char* kCropPictures[FarmMapLayer::kChapterCount][2] = {
        {"bright/setter/grat_ms.png", "bright/setter/grat_serial.png"},
        {"bright/setter/grat_signal.png", "bright/setter/grat_painter.png"},
        {"bright/setter/grat_dtd.png", "bright/setter/grat_glad.png"},
        {"bright/setter/grat_shut.png", "bright/setter/grat_yip.png"},
        {"bright/setter/grat_contract.png", "bright/setter/grat_spoon.png"}};
    const int c = chapter_;
    for (int i = 0; i < 2; ++i)
    {
        if (crops_[i] != nullptr)
            crops_[i]->loadTexture(kCropPictures[c][i]);
        // Titles take two consecutive texts per chapter from 102 on: chapter 3 uses 108 and 109.
        LangText::setLangString(titles_[i], LangText::getString(kTextFile, 102 + 2 * c + i));
    }
    const int count = FarmMapLayer::chapterItemSpineCount[c];
    int n = FarmMapLayer::getStep(c);
    if (n > count)
        n = count - 1;
    const int spent = FarmMapLayer::getStarCostSum(c, n);
    if (label_ != nullptr)
        label_->setText(std::to_string(spent) + "/" + std::to_string(chapterStars_));
    if (bar_ != nullptr && chapterStars_ > 0)
    {
        const float from = float(spentShown_) * 100.0f / float(chapterStars_);
        const float to = float(spent) * 100.0f / float(chapterStars_);
        // A fill still running from an earlier refresh would keep pulling the bar to its old
        // target.
        bar_->stopAllActions();
        // With nothing spent the bar goes straight to empty, since spentShown_ may still hold the
        // total of the chapter before. Otherwise it starts at the old share: going from 10 to 15
        // of 50 stars fills from 20 to 30 percent.
        bar_->setPercent(spent == 0 ? 0.0f : from);
        if (spent != 0 && spent != spentShown_)
            bar_->runAction(eng::ui::fillTo(0.3f, to));
    }
    // A finished chapter shows once more; the new chapter from the next refresh on.
    chapter_ = chapterOf(FarmMapLayer::getCurrentChapter());
    spentShown_ = spent;
    chapterStars_ = FarmMapLayer::getStarCostSum(chapter_, FarmMapLayer::kChapterSlots);
}

void NodeFarmBar::collectEffect()
{
    eng::Node* host = parent();
    if (host == nullptr)
        return;
    const float x0 = float(UiTheme::layoutOffsetX()) + 640.0f;
    eng::Particles* star = eng::Particles::create("difference/twostoryOnto_wil_waiter.plist");
    star->setPosition(x0, 360);
    host->addChild(star, 30);
    // The callback holds a counted reference, so the bar still exists when the star lands, even if
    // it has left the scene by then. That happens after 1 second (0.2 delay plus 0.8 flight); the
    // star is removed 0.3 seconds later.
    eng::Ptr<NodeFarmBar> self(this);
    star->runAction(
        eng::seq(eng::delay(0.2f),
                 eng::ease(eng::curveTo(0.8f, {x0 + 100.0f, 360}, {499, 670}, {399, 670}), eng::Easing::SineIn),
                 eng::callFunc([self] { self->updateView(); }), eng::delay(0.3f), eng::hide(), eng::removeSelf()));
}

void NodeFarmBar::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Runs for every touch event, before the filter below, so the button reacts to a press even
    // while input is locked.
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended || FarmMapLayer::isInputLocked())
        return;
    playSound("twostoryOnto_htt_zoo");
    eng::Node* scene = this->scene();
    // The name tested here must match the one given to addChild, or repeated taps would stack
    // several views.
    if (scene != nullptr && scene->childByName("FarmLayerView") == nullptr)
        if (FarmLayerView* view = FarmLayerView::create())
            scene->addChild(view, 0, "FarmLayerView");
}
