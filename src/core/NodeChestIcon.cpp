/*
 * Puts a chest icon on the map, keeps its bar, count and skeleton in step with the chest's count,
 * and turns a tap into either the chest popup or the tooltip. setNodes comes first, since it binds
 * the nodes and the timeline that the other methods use. From then on updateView runs on the
 * kind's notification and after an opening, reading the count through the subclass. The two icons
 * reach each other through shownIcons, so opening one tooltip closes the other.
 */
#include "src/core/NodeChestIcon.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerChestReward.h"
#include "src/core/LayoutNames.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
constexpr int kLayout = 729;
constexpr int kButton = 10;
/// The icons set up on the map, by popup type (0 the level chest, 1 the star chest).
NodeChestIcon* shownIcons[2] = {nullptr, nullptr};
} // namespace

// Null while the other chest has not been set up or after it is destroyed, so the caller checks
// the result.
NodeChestIcon* NodeChestIcon::other() const
{
    return shownIcons[kind_.popupType == 0 ? 1 : 0];
}

NodeChestIcon::~NodeChestIcon()
{
    // Clears a slot only if it still points here: a later icon of the same kind may have taken it
    // over.
    for (NodeChestIcon*& icon : shownIcons)
        if (icon == this)
            icon = nullptr;
    // The observer and the touch listener call back into this object, so both go before it does.
    // listener_ is null if setNodes never built the icon.
    eng::Notifications::instance().removeAllObservers(this);
    if (listener_)
        eng::Stage::instance().touches().remove(listener_.get());
}

void NodeChestIcon::setNodes(eng::Node* parent, eng::Node* popupHost)
{
    using eng::ui::child;
    if (!parent)
    {
        ENG_LOGW("chest icon without a parent");
        return;
    }
    parent->addChild(this);
    shownIcons[kind_.popupType == 0 ? 0 : 1] = this;
    // Falls back to the icon's own parent, so openChest can use popupHost_ without a null check.
    popupHost_ = popupHost ? popupHost : parent;
    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    nameLayoutRoot(this, root_);
    addChild(root_);
    timeline_ = root_->runTimeline();
    // Holds the layout on frame 0; later frames 20 to 40 open the tooltip and 50 to 70 close it.
    timeline_->play(0, 0, false);

    chest_ = eng::Skeleton::create(kind_.skeleton, kind_.atlas);
    root_->addChild(chest_);
    barHolder_ = child<eng::Node>(root_, "barHolder");
    bar_ = child<eng::ui::ProgressBar>(barHolder_, "bar");
    title_ = child<eng::ui::Text>(root_, "title");
    count_ = child<eng::ui::Text>(root_, "count");
    badge_ = child<eng::Node>(root_, "perkBadge");
    full_ = child<eng::Node>(root_, "full");
    notFull_ = child<eng::Node>(root_, "notFull");
    tooltip_ = child<eng::Node>(root_, "tooltip");
    if (tooltip_)
        tooltip_->setVisible(false);
    button_ = child<eng::ui::Button>(root_, getTableString(kButton));
    if (button_)
    {
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTap(w, e); });
        LangText::setLangStringById(child<eng::ui::Text>(button_, "Text"), 34);
    }

    // Any touch on the screen closes the tooltip; the touch still reaches what it was meant for.
    listener_ = eng::TouchListener::create();
    listener_->swallows = false;
    listener_->onBegan = [this](const eng::Touch&)
    {
        closeTooltip();
        return false;
    };
    // It never claims a touch, so a hit test never names it as the node that took one.
    listener_->hits = [](const eng::Touch&) { return false; };
    listener_->anywhere = true;
    eng::Stage::instance().touches().add(listener_.get(), this);
    eng::Notifications::instance().addObserver(this, kind_.refreshNotification, [this] { updateView(); });
    updateView();
}

void NodeChestIcon::addFinger()
{
    // updateView may ask for the finger on several refreshes of a full chest; the child's name
    // keeps it to one.
    if (childByName("guide"))
        return;
    eng::Skeleton* finger =
        eng::Skeleton::create("ear_rule/ear_blank/dq_doily_beenies.skel", "ear_rule/ear_blank/dq_doily_beenies.atlas");
    finger->setAnimation(0, "animation", true);
    finger->setPosition(55, -39);
    finger->setRotation(180);
    addChild(finger, 0, "guide");
}

void NodeChestIcon::updateView()
{
    const int n = chestCount();
    const int need = needed();
    // The casts come before the division: 3 of 10 gives 30 percent, where whole numbers would give
    // 0.
    if (bar_)
        bar_->setPercent(float(n) / float(need) * 100.0f);
    const bool isFull = n >= need;
    if (full_)
        full_->setVisible(isFull);
    if (barHolder_)
        barHolder_->setVisible(!isFull);
    if (badge_)
        badge_->setVisible(hasPerk());
    LangText::setLangStringById(title_, kind_.titleText);
    if (count_)
        count_->setText(std::to_string(n) + "/" + std::to_string(need));
    if (!chest_)
        return;
    // Read before any animation is changed: "idle" means an earlier refresh drew the chest as not
    // full, so a full count now marks the moment it filled up.
    const bool wasIdle = chest_->currentAnimation() == "idle";
    if (!isFull)
    {
        // Setting "idle" again on each refresh would restart the loop.
        if (!wasIdle)
            chest_->setAnimation(0, "idle", true);
        if (full_)
            full_->setVisible(false);
        if (notFull_)
            notFull_->setVisible(true);
        return;
    }
    const bool guideDue = getUserInt(kind_.guideKey, 0) == 0;
    // The finger is due until the first opening sets the guide key. With fingerOnlyWhenTurningFull
    // it comes only on the refresh that leaves "idle", not on later ones.
    if (guideDue && (!kind_.fingerOnlyWhenTurningFull || wasIdle))
        addFinger();
    if (wasIdle)
        chest_->setAnimation(0, "standby", true);
    if (full_)
        full_->setVisible(true);
    if (notFull_)
        notFull_->setVisible(false);
}

bool NodeChestIcon::closeTooltip()
{
    if (!tooltipOpen_)
        return false;
    // Cleared at once, although the node stays visible for another third of a second, so a second
    // call returns false and does not replay the closing frames.
    tooltipOpen_ = false;
    timeline_->play(50, 70, false);
    eng::Node* tooltip = tooltip_;
    runAfterDelay(
        this,
        [this, tooltip]
        {
            // A tooltip opened again meanwhile stays.
            if (tooltip && !tooltipOpen_)
                tooltip->setVisible(false);
        },
        1.0f / 3.0f);
    return true;
}

void NodeChestIcon::onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    if (chestCount() >= needed())
    {
        openChest();
        return;
    }
    if (closeTooltip())
        return;
    if (tooltip_)
        tooltip_->setVisible(true);
    if (NodeChestIcon* another = other(); another && another != this)
        another->closeTooltip();
    timeline_->play(20, 40, false);
    tooltipOpen_ = true;
    // A new opening replaces the closing timer of the last one.
    scheduleOnce([this](float) { closeTooltip(); }, 2.5f, "closeTooltip");
}

void NodeChestIcon::openChest()
{
    // Done before the closing updateView, which would otherwise put the finger back if the chest
    // is still full.
    setIntDefault(kind_.guideKey, 1);
    removeChildByName("guide");
    const int need = needed();
    {
        // The chest's count and the rewards its popup draws and grants go to the store together.
        eng::KeyValueStore::Batch batch;
        // Takes one requirement off and keeps at most one more full chest: with a need of 10, a
        // count of 13 leaves 3, while 25 leaves 15, cut to 10.
        setChestCount(std::min(need, std::max(0, chestCount() - need)));
        if (LayerChestReward* popup = LayerChestReward::create())
        {
            popup->setType(kind_.popupType);
            popupHost_->addChild(popup, 14, "layerChestOpen");
        }
        if (!batch.commit())
            ENG_LOGE("chest: the opened chest and its rewards could not be written");
    }
    updateView();
}
