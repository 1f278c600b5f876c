/*
 * Shows whether the crops are ripe or how long they still grow, and starts the harvest on a tap. A
 * one-second tick runs updateView, which picks the state from the seconds left and switches label,
 * marks and timeline to match. show and startCountdown play the transitions into the ripe and
 * growing states, and share the ripe_ flag with the tick so that the ripe loop is not restarted
 * every second. The harvest itself is done by the FarmMapLayer found among the map scene's
 * children.
 */
#include "src/farm/NodeFarmEventIcon.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayoutNames.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmMapLayer.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
// String-table entries of the icon.
constexpr int kLayout = 4182;
constexpr int kHolder = 4183;
// First of three consecutive entries, 4184 to 4186, which init reaches by adding 0 to 2.
constexpr int kRipe1 = 4184;
constexpr int kGrow = 4187;
constexpr int kButton = 4188;

/// Seconds of the running growth period, -1 when the crops are ripe.
int growSecondsLeft()
{
    return FarmMapLayer::getHarvestSecondsLeft();
}
} // namespace

NodeFarmEventIcon* NodeFarmEventIcon::create()
{
    return eng::makeObject<NodeFarmEventIcon>();
}

bool NodeFarmEventIcon::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName("NodeFarmEventIcon");
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(kLayout));
    root->setName("FarmEventIconRoot");
    nameLayoutRoot(this, root);
    addChild(root);
    timeline_ = root->runTimeline();
    root->setScale(1.2f);
    // updateView never changes the icon's visibility: it is decided here and later turned on by
    // show.
    const int current = FarmMapLayer::getCurrentChapter();
    // Shown once a crop field is built: any later chapter, or chapter 0's wheat (item 4).
    setVisible(current > 0 || FarmMapLayer::getStep(-1) > FarmMapLayer::isCropIndex[0]);
    button_ = child<eng::ui::Button>(root, getTableString(kButton));
    // A layout without a file puts the button on the widget's own spot.
    if (button_ != nullptr && root->isAuto())
        button_->setPosition(0, 0);
    if (button_ != nullptr)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    holder_ = child<eng::Node>(root, getTableString(kHolder));
    label_ = child<eng::ui::Text>(holder_, "Text");
    for (int i = 0; i < 3; ++i)
        ripeMarks_[i] = child<eng::Node>(root, getTableString(kRipe1 + i));
    growMark_ = child<eng::Node>(root, getTableString(kGrow));
    UiTheme::updateBottomImageTheme(holder_);
    UiTheme::updateWhiteTextTheme(label_);
    // Must be false before the first updateView, or crops that are already ripe would not start
    // their loop.
    ripe_ = false;
    updateView();
    schedule([this](float) { updateView(); }, 1.0f, "farm_icon_tick");
    return true;
}

void NodeFarmEventIcon::updateView()
{
    // Zero still counts as growing; only a negative value selects the ripe state, the same split
    // onTouch uses.
    const int left = growSecondsLeft();
    if (left < 0)
    {
        if (label_ != nullptr)
            LangText::setLangString(label_, LangText::getString(kTextFile, 65));
        if (holder_ != nullptr)
            holder_->setVisible(false);
        for (eng::Node* mark : ripeMarks_)
            if (mark != nullptr)
                mark->setVisible(true);
        if (growMark_ != nullptr)
            growMark_->setVisible(false);
        // The loop starts only on the change to ripe; playing it on every tick would throw it back
        // to frame 0 each second.
        if (!ripe_)
        {
            ripe_ = true;
            timeline_->play(0, 140, true);
        }
        return;
    }
    if (label_ != nullptr)
        label_->setText(formatTime(left));
    if (holder_ != nullptr)
        holder_->setVisible(true);
    for (eng::Node* mark : ripeMarks_)
        if (mark != nullptr)
            mark->setVisible(false);
    if (growMark_ != nullptr)
        growMark_->setVisible(true);
    // Frame 175 is also where startCountdown's transition ends, so the icon rests on the same
    // picture after it.
    timeline_->gotoFrameAndPause(175);
}

void NodeFarmEventIcon::show()
{
    setVisible(true);
    if (MapScene::instance != nullptr)
        MapScene::instance->placeIconInGrid();
    timeline_->play(160, 175, false);
    // The callback gets its own reference to the timeline, next to the bare this it uses for the
    // flag.
    eng::Ptr<eng::ui::Timeline> tl = timeline_;
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                    [this, tl]
                                                    {
                                                        // Marks the loop as started, so that the next tick
                                                        // leaves it running.
                                                        ripe_ = true;
                                                        tl->play(0, 140, true);
                                                    })));
}

void NodeFarmEventIcon::startCountdown()
{
    // Cleared so that the next time the crops ripen updateView starts the loop again.
    ripe_ = false;
    timeline_->play(140, 175, false);
    // The refresh waits a third of a second because updateView jumps straight to frame 175 while
    // the crops grow, which would cut the transition short.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc([this] { updateView(); })));
}

void NodeFarmEventIcon::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    // A tap on growing crops still gives the press feedback and sound, but ends here.
    if (FarmMapLayer::isInputLocked() || growSecondsLeft() >= 0)
        return;
    // The map scene holds the farm map among its children, behind the panels.
    if (MapScene::instance != nullptr)
        for (const eng::Ptr<eng::Node>& child : MapScene::instance->children())
            if (auto* map = dynamic_cast<FarmMapLayer*>(child.get()))
            {
                // Only the first farm map found is harvested.
                map->harvest();
                break;
            }
}
