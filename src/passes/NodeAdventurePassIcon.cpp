/*
 * Commits pending task progress and then animates what was committed. init() moves the static
 * counters into the pass's task counts, remembers each amount and schedules one playRow() per
 * moved task. Each row reports to rowDone(), and the last one plays the closing frames and calls
 * openLayer(). The counts are therefore final before the first animation starts, and the rows only
 * replay the way there from the older shown count. The static flags carry the wish to open the
 * layer beyond the icon itself.
 */
#include "src/passes/NodeAdventurePassIcon.h"

#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayoutNames.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerAdventurePass.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillTo.h"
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
using Pass = LayerAdventurePass;

// String-table entries of the icon.
constexpr int kLayout = 5801;
constexpr int kPanel = 5802;
constexpr int kRowPrefix = 5803;
constexpr int kRowLayout = 5804;
constexpr int kRowIcon = 5805;
constexpr int kRowBar = 5806;
constexpr int kRowCount = 5807;
constexpr int kRowMarkPrefix = 5808;
constexpr int kBadge = 121;

std::string progressText(int n, int target)
{
    return std::to_string(n) + "/" + std::to_string(target);
}

// A target of 0 or less gives 0 instead of a division by zero; 3 of 4 gives 75, and a count past
// its target stays at 100.
float percentOf(int n, int target)
{
    return target > 0 ? std::clamp(float(n) * 100.0f / float(target), 0.0f, 100.0f) : 0.0f;
}
} // namespace

// Static, so progress counted while no icon exists waits here until the next one is built.
std::array<int, 3> NodeAdventurePassIcon::tempAddCount{};
bool NodeAdventurePassIcon::willLayer = false;
bool NodeAdventurePassIcon::bShowLayerAdventurePass = false;

// An unknown theme gives an empty string, never null, because init() reads the first character to
// test for a picture.
const char* NodeAdventurePassIcon::themeImage(int uiTheme)
{
    static constexpr const char* kImages[6] = {
        "device/efficient/hist_adverb.png", "device/bloom/ghos_interacts.png", "device/buttons/ghos_containment.png",
        "device/dirty/poly_equivalent.png", "device/thing/poly_hash.png",      "device/tall/poly_runtime.png",
    };
    return uiTheme >= 1 && uiTheme <= 6 ? kImages[uiTheme - 1] : "";
}

NodeAdventurePassIcon::NodeAdventurePassIcon() : NodeEventIcon(&LayerAdventurePass::getSecondsLeft, -1) {}

NodeAdventurePassIcon* NodeAdventurePassIcon::create()
{
    return eng::makeObject<NodeAdventurePassIcon>();
}

bool NodeAdventurePassIcon::init()
{
    using eng::ui::child;
    if (!NodeEventIcon::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    nameLayoutRoot(this, root_);
    root_->setScale(1.2f);
    addChild(root_, -1);
    timeline_ = root_->runTimeline();
    const char* image = themeImage(GameConfig::ui_theme);
    if (button())
    {
        if (*image)
            button()->loadTextureNormal(image);
        // The button stays above the layout so its path of names reaches it.
        button()->setLocalZ(1);
    }
    if (!*image && label())
        label()->setColor({255, 255, 255});
    badge_ = child<eng::Node>(root_, getTableString(kBadge));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    panel_ = child<eng::Node>(root_, getTableString(kPanel));

    // The flags are static and may still be set from an earlier icon, so they are cleared before
    // this commit decides them anew.
    rowCount_ = 0;
    bShowLayerAdventurePass = false;
    willLayer = false;

    // The commit: the pending counters go into the task counts at once, and are cleared with it,
    // so a main scene built again before the rows have played commits nothing twice.
    std::array<bool, 3> moved{};
    for (int s = 0; s < 3; ++s)
    {
        const int p = tempAddCount[size_t(s)];
        tempAddCount[size_t(s)] = 0;
        completed_[size_t(s)] = false;
        committed_[size_t(s)] = 0;
        if (p <= 0)
            continue;
        const int c = Pass::getTaskCount(s);
        const int target = Pass::getTaskTarget(s);
        // The old count is stored as the shown one before the new count is written; the row later
        // starts its bar from it.
        Pass::setTaskShownCount(s, c);
        // With a count of 3, 4 pending and a target of 5, n is 7 and is cut to 5, and the task is
        // marked completed. The committed amount stays 4, and playRow() applies the same cap.
        int n = c + p;
        if (target > 0 && n >= target)
        {
            n = target;
            completed_[size_t(s)] = true;
            willLayer = true;
            bShowLayerAdventurePass = true;
        }
        committed_[size_t(s)] = p;
        moved[size_t(s)] = true;
        ++rowCount_;
        Pass::setTaskCount(s, n);
    }
    // A task completed earlier whose points the pass layer has not paid yet (it was left before
    // its completion played) opens the layer as a fresh completion does.
    bool unpaid = false;
    // This reads the counts after the commit, so tasks completed just now are found here as well;
    // a task with no target never counts as unpaid.
    for (int s = 0; s < 3; ++s)
    {
        const int target = Pass::getTaskTarget(s);
        unpaid = unpaid || (target > 0 && Pass::getTaskCount(s) >= target);
    }
    // An unpaid task opens the layer only while the pass still has time left.
    if (unpaid && Pass::getSecondsLeft() > 0)
    {
        willLayer = true;
        bShowLayerAdventurePass = true;
    }

    // With rows to play, the panel opens after half a second. Without any, the timeline jumps to
    // frame 95, where the closing stretch in rowDone() ends too.
    if (rowCount_ > 0)
    {
        // The callback holds its own reference to the timeline, so it does not depend on the
        // member when it runs.
        eng::Ptr<eng::ui::Timeline> held = timeline_;
        runAfterDelay(
            this,
            [held]
            {
                held->play(0, 15, false);
                playSound("twostoryOnto_mul_vendor");
            },
            0.5f);
        // One row needs a height of 87 and each further row 46.5, so three rows give 180.
        if (panel_)
            panel_->setContentSize({189.0f, 87.0f + float(rowCount_ - 1) * 46.5f});
    }
    else
        timeline_->gotoFrameAndPause(95);

    int k = 0;
    for (int s = 0; s < 3; ++s)
    {
        Row& row = rows_[size_t(s)];
        row.node = child<eng::Node>(panel_, getTableString(kRowPrefix) + std::to_string(s + 1));
        if (!row.node)
            continue;
        row.timeline = playNodeTimeline(row.node, getTableString(kRowLayout), 0, 0, false);
        row.icon = child<eng::Sprite>(row.node, getTableString(kRowIcon));
        if (auto* sprite = dynamic_cast<eng::Sprite*>(row.icon))
            sprite->setFrame(Pass::getTaskIcon(s));
        for (int m = 0; m < 3; ++m)
        {
            eng::Node* mark = child<eng::Node>(row.node, getTableString(kRowMarkPrefix) + std::to_string(m + 1));
            if (!mark)
                continue;
            mark->setVisible(false);
            if (m == 0)
                LangText::setLangStringById(child<eng::ui::Text>(mark, "Text"), 256);
        }
        const int target = Pass::getTaskTarget(s);
        // The bar and the text start from the shown count, not the committed one, or there would
        // be nothing left to animate.
        const int shown = Pass::getTaskShownCount(s);
        row.bar = child<eng::ui::ProgressBar>(row.node, getTableString(kRowBar));
        if (row.bar)
            row.bar->setPercent(percentOf(shown, target));
        row.count = child<eng::ui::Text>(row.node, getTableString(kRowCount));
        if (row.count)
            row.count->setText(progressText(shown, target));
        row.node->setVisible(false);
        if (!moved[size_t(s)])
            continue;
        row.node->setVisible(true);
        // k advances only for rows that moved, so if tasks 0 and 2 moved they sit at 52 and 99
        // with no gap between them.
        row.node->setPositionY(52.0f + 47.0f * float(k++));
        runAfterDelay(
            this, [this, s] { playRow(s); }, 0.8f);
    }
    // Nothing to play: the due layer opens after the same wait.
    if (rowCount_ == 0 && bShowLayerAdventurePass)
        runAfterDelay(
            this, [] { openLayer(); }, 0.8f);

    updateView();
    return true;
}

// Negative seconds hide the icon, while exactly 0 still shows it with its time text. The badge
// disappears when nothing is claimable, so a zero is never written on it.
void NodeAdventurePassIcon::updateView()
{
    const int left = Pass::getSecondsLeft();
    setVisible(left >= 0);
    if (left >= 0 && label())
        LangText::setLangString(label(), formatTime(left));
    if (!badge_)
        return;
    const int claimable = Pass::getClaimableCount();
    badge_->setVisible(claimable > 0);
    if (badgeText_ && claimable > 0)
        badgeText_->setText(std::to_string(claimable));
}

void NodeAdventurePassIcon::playRow(int s)
{
    if (s < 0 || s >= 3)
        return;
    // The amount is taken and cleared in one go, so it can be played only once. A slot without an
    // amount still reports to rowDone(), which counts rows down.
    const int p = committed_[size_t(s)];
    committed_[size_t(s)] = 0;
    if (p <= 0)
    {
        rowDone();
        return;
    }
    Row& row = rows_[size_t(s)];
    const int target = Pass::getTaskTarget(s);
    // Shown 3 plus committed 4 with a target of 5 gives 5: the text jumps to 5/5 while the bar
    // fills from 60 to 100 percent.
    const int n = std::min(p + Pass::getTaskShownCount(s), target);
    if (row.count)
        row.count->setText(progressText(n, target));
    // rowDone() must be reached with or without a bar, since the layer opens only after the count
    // of rows has run out.
    if (row.bar)
        row.bar->runAction(eng::seq(eng::ui::fillTo(0.6f, percentOf(n, target)), eng::callFunc([this] { rowDone(); })));
    else
        rowDone();
}

// Every row ends here, but only the last one goes on. Completion marks therefore appear together
// after all bars have filled, and the closing frames and the layer follow once.
void NodeAdventurePassIcon::rowDone()
{
    if (--rowCount_ > 0)
        return;
    rowCount_ = 0;
    for (int s = 0; s < 3; ++s)
    {
        if (!completed_[size_t(s)])
            continue;
        completed_[size_t(s)] = false;
        if (rows_[size_t(s)].timeline)
            rows_[size_t(s)].timeline->play(5, 25, false);
        playSound("twostoryOnto_sli_tell");
    }
    eng::Ptr<eng::ui::Timeline> held = timeline_;
    // The wait of 0.667 seconds leaves time for the completion marks, and the next 0.333 for the
    // closing frames, before the layer covers the map.
    runAction(eng::seq(eng::delay(0.667f), eng::callFunc([held] { held->play(80, 95, false); }), eng::delay(0.333f),
                       eng::callFunc([] { openLayer(); })));
}

// Returns true only when a layer was added. When it is refused for a missing scene, a pending
// level quest reward or a layer already open, the due flag stays set, so a later call can still
// succeed.
bool NodeAdventurePassIcon::openLayer()
{
    MapScene* scene = MapScene::instance;
    if (!scene || !bShowLayerAdventurePass || NodeLevelQuest::willReward)
        return false;
    const std::string name = getTableString(Pass::kNodeNameEntry);
    if (scene->childByName(name))
        return false;
    bShowLayerAdventurePass = false;
    // Taps are blocked before the layer is created. On success this method leaves them blocked and
    // willLayer set; only the failure path below undoes both.
    scene->setTouchBlocked(true);
    if (LayerAdventurePass* layer = LayerAdventurePass::create())
    {
        scene->addChild(layer, 0, name);
        return true;
    }
    // Without its layer nothing is due any more: the map takes taps again.
    willLayer = false;
    scene->setTouchBlocked(false);
    return false;
}

// Opening by hand needs no due flag and does not block the map's taps. The name check keeps a
// second layer from being added.
void NodeAdventurePassIcon::openEvent()
{
    MapScene* scene = MapScene::instance;
    const std::string name = getTableString(Pass::kNodeNameEntry);
    if (!scene || scene->childByName(name))
        return;
    if (LayerAdventurePass* layer = LayerAdventurePass::create())
        scene->addChild(layer, 0, name);
}
