/*
 * Shows a folding list of the current building's plain parts, one row per part with its item icon
 * and a tick once built. setNodes attaches it to an existing layout, fills the rows through
 * layoutRows and wires the buttons. updateView then sets the ticks from the finished flags and
 * lays the rows out again only when the building has changed. Row i, flag i and button tag i + 1
 * all mean the same plain part, so their order must stay the same.
 */
#include "src/merge/NodeMergeBuildV2Step.h"

#include "src/core/GameEffects.h"
#include "src/core/PopupLayout.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/LayerMergeItemInfo.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

using merge_ui::at;

namespace
{

/// The plain parts of building b in table order.
std::vector<MergeBuildPart> plainParts(int building)
{
    // Upgrades are skipped, so an index here counts plain parts only, matching the plain flags at
    // the front of the building's finished list.
    std::vector<MergeBuildPart> parts;
    for (const std::string& name : LayerMergeBuildV2::vvBuildPicNames[size_t(building)])
        if (MergeBuildPart part = LayerMergeBuildV2::parsePart(name); part.kind == MergeBuildPart::Kind::Plain)
            parts.push_back(part);
    return parts;
}

} // namespace

NodeMergeBuildV2Step* NodeMergeBuildV2Step::create()
{
    return eng::makeObject<NodeMergeBuildV2Step>();
}

NodeMergeBuildV2Step::~NodeMergeBuildV2Step()
{
    eng::Notifications::instance().removeAllObservers(this);
}

bool NodeMergeBuildV2Step::init()
{
    if (!Node::init())
        return false;
    // The list has nothing to redo when another build widget opens.
    eng::Notifications::instance().addObserver(this, "current_change", [] {});
    return true;
}

void NodeMergeBuildV2Step::setNodes(eng::Node* anchor, eng::Node* owner)
{
    anchor_ = anchor;
    owner_ = owner;
    if (anchor != nullptr)
        timeline_ = playNodeTimeline(anchor, getTableString(6730), 0, 0, false);
    // Frame 0 is the folded state, matching expanded_ before the first toggle.
    if (timeline_)
        timeline_->gotoFrameAndPause(0);
    if (owner != nullptr && parent() == nullptr)
        owner->addChild(this);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::Node* panel = at<eng::Node>(anchor, 294);
    farm_popup::wire(at<eng::ui::Button>(panel, 6734), 0, handler);
    arrow_ = at<eng::Node>(panel, 720);
    scroll_ = at<eng::ui::ScrollPanel>(panel, 426);
    if (scroll_ != nullptr)
        scroll_->setScrollBarVisible(false);
    // layoutRows fills rows_, so it has to run before the buttons are wired. The loop wires hidden
    // rows too, since a later building may show more of them.
    layoutRows(LayerMergeBuildV2::currentBuilding());
    for (int i = 0; i < kRows; ++i)
        farm_popup::wire(at<eng::ui::Button>(rows_[size_t(i)], 828), i + 1, handler);
    updateView();
}

void NodeMergeBuildV2Step::layoutRows(int b)
{
    building_ = b;
    const std::vector<MergeBuildPart> parts = plainParts(b);
    // Parts beyond kRows get no row. The height below follows from this count: 6 rows need 20 + 6
    // * kRowHeight.
    rowCount_ = std::min(int(parts.size()), kRows);
    eng::Node* container = nullptr;
    if (scroll_ != nullptr)
    {
        const float height = 20.0f + float(rowCount_) * kRowHeight;
        scroll_->setInnerSize({132.0f, height});
        scroll_->jumpToPercentVertical(0);
        // The rows hang from the container, which sits at the content's top.
        container = eng::ui::child<eng::Node>(scroll_, getTableString(1827));
        container->setPositionY(height);
    }
    for (int i = 0; i < kRows; ++i)
    {
        eng::Node* row = eng::ui::child<eng::Node>(container, getTableString(102) + std::to_string(i));
        rows_[size_t(i)] = row;
        ticks_[size_t(i)] = at<eng::Node>(at<eng::Node>(row, 6741), 641);
        // Rows past the count are hidden, and their icons are left alone because parts has no
        // entry for them.
        merge_ui::setShown(row, i < rowCount_);
        if (i < rowCount_)
            if (auto* picture = at<eng::Sprite>(row, 641))
                picture->setFrame(NodeMergeItem::getIconPath(parts[size_t(i)].type, parts[size_t(i)].level));
    }
}

void NodeMergeBuildV2Step::updateView()
{
    if (LayerMergeBuildV2::finished.empty())
        LayerMergeBuildV2::loadFinishedFlags();
    const int b = LayerMergeBuildV2::currentBuilding();
    // layoutRows also scrolls back to the top, so it is not run while the building stays the same.
    if (b != building_)
        layoutRows(b);
    const std::vector<bool>& flags = LayerMergeBuildV2::finished[size_t(b)];
    // A flag list shorter than the rows counts the missing parts as not built.
    for (int i = 0; i < rowCount_; ++i)
        merge_ui::setShown(ticks_[size_t(i)], size_t(i) < flags.size() && flags[size_t(i)]);
}

void NodeMergeBuildV2Step::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    const int tag = widget->tag();
    // Tag 0 is the fold button; tag 3, say, opens part 2. The upper bound shuts out rows that are
    // not in use.
    if (tag == 0)
        toggle();
    else if (tag >= 1 && tag <= rowCount_)
        openItemInfo(tag - 1);
}

void NodeMergeBuildV2Step::toggle()
{
    if (!expanded_)
    {
        // Ticks are refreshed just before unfolding, so parts built while the list was folded show
        // at once.
        updateView();
        if (timeline_)
            timeline_->play(0, 20, false);
    }
    else if (timeline_)
        timeline_->play(20, 40, false);
    expanded_ = !expanded_;
    // The arrow turns after the animation's time and reads expanded_ only then, so after quick
    // taps it ends up matching the latest state.
    runAfterDelay(
        this,
        [this]
        {
            if (arrow_ != nullptr)
                arrow_->setRotation(expanded_ ? 180.0f : 0.0f);
        },
        1.0f / 3.0f);
}

void NodeMergeBuildV2Step::openItemInfo(int part)
{
    // The parts are read again for the current building, which may differ from the one laid out,
    // hence the range check before indexing.
    const std::vector<MergeBuildPart> parts = plainParts(LayerMergeBuildV2::currentBuilding());
    if (part < 0 || size_t(part) >= parts.size())
        return;
    LayerMergeItemInfo::openOnShell(parent(), parts[size_t(part)].type, parts[size_t(part)].level);
}
