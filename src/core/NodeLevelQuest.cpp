/*
 * Shows the running level quest and turns pending points into progress and rewards. setNodes
 * builds the panel, starts a new quest when one is due and launches the flying suits; the last
 * suit to land opens the panel and starts countUp. countUp is a chain of delayed calls that moves
 * points from tempCount into the stored count and pays a quest once it is full. Target, count and
 * pending points belong to LevelQuestData and are shared by all panels, while the widgets belong
 * to this node.
 */
#include "src/core/NodeLevelQuest.h"

#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerGiftReward.h"
#include "src/core/LayoutNames.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
constexpr int kLayout = 11;
constexpr int kWidgetName = 18;
constexpr int kButton = 10;
constexpr int kPanel = 750; // then 751 title, 752 progress, 753 time, 754 bar, 755..758 suits,
                            // 759 reward holder, 760 pending points, 761 fly target
constexpr int kFlyingSuits = 15;

constexpr const char* kPanelSkins[6] = {"device/efficient/hist_adverb.png",    "device/bloom/ghos_interacts.png",
                                        "device/buttons/ghos_containment.png", "device/dirty/poly_equivalent.png",
                                        "device/thing/poly_hash.png",          "device/tall/poly_runtime.png"};

std::string suitFrame(const char* prefix, int suit)
{
    // The clamp keeps the name within the four suits: suit 2 gives the prefix followed by "2.png",
    // and a 7 is read as 3.
    return std::string(prefix) + std::to_string(std::clamp(suit, 0, 3)) + ".png";
}
} // namespace

NodeLevelQuest* NodeLevelQuest::create()
{
    return eng::makeObject<NodeLevelQuest>();
}

bool NodeLevelQuest::init()
{
    if (!Node::init())
        return false;
    setName(getTableString(kWidgetName));
    // The panel's one-second tick has nothing to do; the time label refreshes with the view.
    return true;
}

void NodeLevelQuest::setNodes(eng::Node* parent, eng::Node* host)
{
    if (!parent)
    {
        ENG_LOGW("NodeLevelQuest::setNodes without a parent");
        return;
    }
    // Kept as the place for the gift popup; without a host the popup goes on the panel's own
    // parent.
    host_ = host ? host : parent;
    buildPanel(parent);
    // Must come before updateView, which draws nothing while the target is 0.
    if (getTarget() == 0)
        resetQuest();
    const int lastWin = GameConfig::get(EGameConfig::LastWinTime);
    // After more than 43200 seconds (12 hours) since the last win the quest is replaced. The index
    // moves from -1 to 0, so building the panel again does not replace it a second time while the
    // index keeps that value.
    if (static_cast<long long>(getGameTime()) - lastWin > 43200 && longTimeReEnterIndex == -1)
    {
        longTimeReEnterIndex = 0;
        resetQuest();
    }
    updateView();
    willReward = false;
    if (tempCount >= 1)
    {
        // Worked out before any point is counted, as countUp lowers tempCount while it raises the
        // count. The sum is 64-bit so that it cannot overflow.
        willReward = getCurrent() + static_cast<long long>(tempCount) >= getTarget() && isActive();
        flyPoints();
    }
}

void NodeLevelQuest::setUpCopy(eng::Node* parent)
{
    if (!parent)
        return;
    host_ = parent;
    buildPanel(parent);
    if (button_)
        button_->setEnabled(false);
    updateView();
}

void NodeLevelQuest::buildPanel(eng::Node* parent)
{
    using eng::ui::child;
    parent->addChild(this);
    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    nameLayoutRoot(this, root_);
    addChild(root_);
    timeline_ = root_->runTimeline();
    // Plays the single frame 0, which puts the panel in its closed pose until openPanel runs.
    timeline_->play(0, 0, false);

    eng::Node* panel = child<eng::Node>(root_, getTableString(kPanel));
    title_ = child<eng::ui::Text>(panel, getTableString(kPanel + 1));
    progress_ = child<eng::ui::Text>(panel, getTableString(kPanel + 2));
    time_ = child<eng::ui::Text>(panel, getTableString(kPanel + 3));
    bar_ = child<eng::ui::ProgressBar>(panel, getTableString(kPanel + 4));
    // The suits, pending label, fly target and button are looked up from the root, the other
    // widgets from the panel.
    for (int i = 0; i < 4; ++i)
        suits_[size_t(i)] = child<eng::ui::Image>(root_, getTableString(kPanel + 5 + i));
    rewardHolder_ = child<eng::Node>(panel, getTableString(kPanel + 9));
    pending_ = child<eng::ui::Text>(root_, getTableString(kPanel + 10));
    flyTarget_ = child<eng::Node>(root_, getTableString(kPanel + 11));
    button_ = child<eng::ui::Button>(root_, getTableString(kButton));
    if (button_)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTap(w, e); });
    if (GameConfig::ui_theme >= 1 && GameConfig::ui_theme <= 6)
    {
        // Themes count from 1 and the skins from 0, so theme 6 takes the last of the six entries.
        if (auto* image = dynamic_cast<eng::ui::Image*>(panel))
            image->loadTexture(kPanelSkins[GameConfig::ui_theme - 1]);
        if (time_)
            time_->setTextColor({255, 255, 255});
    }
    // Hidden until flyPoints shows it with the number of points won.
    if (pending_)
        pending_->setVisible(false);
}

void NodeLevelQuest::updateView()
{
    if (getTarget() <= 0)
        return;
    const long long left = LevelQuestData::secondsLeft();
    // A time left that is negative or longer than two days cannot belong to a running quest, so a
    // new one is drawn before the labels are filled. Target and count are read after this for that
    // reason.
    if (left < 0 || left > LevelQuestData::kTwoDays)
        resetQuest();
    const int target = getTarget();
    const int current = getCurrent();
    LangText::setLangStringById(title_, 119 + std::clamp(type(), 0, 3));
    if (progress_)
        progress_->setText(std::to_string(current) + "/" + std::to_string(target));
    if (time_)
        time_->setText(formatTime(int(std::max<long long>(0, LevelQuestData::secondsLeft()))));
    // Cut down to a whole percent: 7 of 30 is 23.3 and shows as 23.
    if (bar_)
        bar_->setPercent(target > 0 ? float(int(float(current) / float(target) * 100.0f)) : 0.0f);
    for (eng::Node* suit : suits_)
        if (auto* image = dynamic_cast<eng::ui::Image*>(suit))
            image->loadTexture(suitFrame("chopstick/poker_front", type()));
    // The icon is built once and found again by its name. resetQuest removes it, so the next call
    // here builds the icon of the new reward.
    if (rewardHolder_ && !rewardHolder_->childByName("item"))
    {
        if (eng::Node* icon = GameItemStore::getNode(getRewardItem(), getRewardCount(), 5, true))
        {
            icon->setScale(0.39f);
            rewardHolder_->addChild(icon, 0, "item");
        }
    }
}

void NodeLevelQuest::resetQuest()
{
    LevelQuestData::resetQuest();
    if (rewardHolder_)
        rewardHolder_->removeChildByName("item");
}

void NodeLevelQuest::flyPoints()
{
    if (pending_)
    {
        pending_->setText("+" + std::to_string(tempCount));
        const eng::Vec2 start = pending_->position();
        // The label waits a second, then rises 50 units in 2 seconds; its fade starts 1.5 seconds
        // into the rise, so both end together.
        pending_->runAction(
            eng::seq(eng::delay(1.0f), eng::show(),
                     eng::spawn(eng::ease(eng::moveTo(2.0f, start + eng::Vec2{0, 50}), eng::Easing::CubicOut),
                                eng::seq(eng::delay(1.5f), eng::fadeOut(0.5f)))));
    }
    // Start, end and control points are in the coordinates of this node, as the suits become its
    // children.
    eng::Node* into = flyTarget_ ? flyTarget_ : this;
    const eng::Vec2 from{120, 43};
    const eng::Vec2 to{0, 20};
    // Every suit shows the same frame along the same curve: both are worked out once.
    const eng::SpriteFrame frame = eng::FrameAtlas::instance().frame(suitFrame("chopstick/match", type()));
    const eng::Vec2 c1 = getCurveControlPoint(from, to, 0.2f, 0.3f);
    const eng::Vec2 c2 = getCurveControlPoint(from, to, 0.2f, 0.7f);
    for (int k = 0; k < kFlyingSuits; ++k)
    {
        eng::Sprite* suit = eng::Sprite::createWithFrame(frame);
        // Opacity runs from 25 for k = 0 to 25 + 16 x 14 = 249 for k = 14, which still fits a
        // byte. Raising kFlyingSuits beyond 15 would pass 255.
        suit->setOpacity(uint8_t(25 + 16 * k));
        suit->setPosition(from);
        suit->setVisible(false);
        into->addChild(suit);
        // Suit 0 waits 15 x 0.043 = 0.645 s and flies for 1 s, so it lands after all the others.
        // It alone opens the panel and starts the count, which keeps a single countUp chain per
        // flight.
        const bool last = k == 0; // the first launched waits longest: (15 - k) x 0.043 s
        suit->runAction(eng::seq(eng::delay(float(kFlyingSuits - k) * 0.043f), eng::show(),
                                 eng::curveTo(1.0f, c1, c2, to),
                                 eng::callFunc(
                                     [this, last, into]
                                     {
                                         playSound("twostoryOnto_dra_url");
                                         playCsbEffect(into, getTableString(766), {0, 20}, 12, 0.0f);
                                         if (!last)
                                             return;
                                         playCsbEffect(into, getTableString(768), {0, 20}, 26, 0.0f);
                                         openPanel();
                                         runAfterDelay(
                                             this, [this] { countUp(); }, 0.267f);
                                     }),
                                 eng::removeSelf()));
    }
}

LayerGiftReward* NodeLevelQuest::giftPopup()
{
    eng::Node* host = host_ ? host_ : eng::Stage::instance().runningScene();
    if (!host)
        return nullptr;
    // The fixed child name lets a popup already on the host be found, so rewards of several quests
    // gather in one popup. The result is null when there is no host or the popup cannot be
    // created.
    const std::string name = LayerGiftReward::childName();
    if (auto* existing = dynamic_cast<LayerGiftReward*>(host->childByName(name)))
        return existing;
    LayerGiftReward* popup = LayerGiftReward::create();
    if (popup)
        host->addChild(popup, 1, name);
    return popup;
}

void NodeLevelQuest::payReward(bool showPopup)
{
    const GameItem item = getRewardItem();
    const int count = getRewardCount();
    LayerGiftReward* popup = giftPopup();
    if (!popup)
    {
        ENG_LOGW("level quest: no gift popup; reward of item %d granted at once", toInt(item));
        // Without a popup the reward is added to the item store directly, so it is not lost.
        GameItemStore::addCount(item, count);
        return;
    }
    // The reward starts from the holder's place on screen, or from the panel's origin if the
    // layout has no holder.
    const eng::Vec2 from = rewardHolder_ ? rewardHolder_->toWorld({0, 0}) : toWorld({0, 0});
    popup->addReward(item, count, from);
    if (showPopup)
        popup->show();
}

void NodeLevelQuest::payAndReset(bool showPopup)
{
    // The reward and the quest it ends reach the store together: the gift popup only shows it.
    eng::KeyValueStore::Batch batch;
    // The reward must be paid before the reset, because payReward reads the item and count of the
    // current quest and resetQuest draws another.
    payReward(showPopup);
    resetQuest();
    if (!batch.commit())
        ENG_LOGE("level quest: the reward and the next quest could not be written");
    // Runs after the reset, so the panel shows the new quest and its reward icon.
    updateView();
}

void NodeLevelQuest::countUp()
{
    int c = getCurrent();
    const int t = getTarget();
    // A quest counted full is paid before anything else: with nothing pending it would otherwise
    // wait for points that may never come while the map holds its popups for it.
    if (c >= t && t > 0)
    {
        payAndReset(true);
        // Goes on only if points are left; with none pending this chain of calls ends here.
        if (tempCount >= 1)
            runAfterDelay(
                this, [this] { countUp(); }, 0.02f);
        return;
    }
    if (tempCount <= 0)
    {
        // Nothing to count: the pending number is brought back to exactly 0 and the chain looks
        // again in 2.9 seconds.
        tempCount = 0;
        runAfterDelay(
            this, [this] { countUp(); }, 2.9f);
        return;
    }
    // Passing false looks at the next target without using it up; it serves only for the
    // comparison below.
    const int n = drawNextTarget(false);
    // True when the points pass this target and the next one together, so this quest is filled in
    // one go and paid without showing the popup. With 40 of 50, a next target of 60 and 80
    // pending, 120 > 110: 10 points fill the quest and 70 stay pending.
    if (static_cast<long long>(c) + tempCount > static_cast<long long>(t) + n)
    {
        // These points finish this quest and reach into the next one.
        tempCount -= t - c;
        setCurrent(t);
        payAndReset(false);
        runAfterDelay(
            this, [this] { countUp(); }, 0.01f);
        return;
    }
    // Larger targets count about 1 % at a time: a target of 250 moves by 2 points per call. When
    // that would pass the target, as from 249, the step drops to 1, so the count lands exactly on
    // the target.
    int step = t < 100 ? 1 : t / 100;
    if (c + step > t)
        step = 1;
    // Never count more than is pending.
    step = std::min(step, tempCount);
    c += step;
    // The count is stored and tempCount lowered by the same step, so no point is counted twice or
    // dropped between calls.
    setCurrent(c);
    tempCount -= step;
    if (progress_)
        progress_->setText(std::to_string(c) + "/" + std::to_string(t));
    if (bar_)
        bar_->setPercent(float(int(float(c) / float(t) * 100.0f)));
    // Also runs after the step that fills the quest; the next call then finds it full and pays it.
    runAfterDelay(
        this, [this] { countUp(); }, 0.02f);
}

void NodeLevelQuest::onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    if (open_)
    {
        closePanel();
        return;
    }
    openPanel();
    // Opened by a tap, the panel closes by itself after 3 seconds.
    runAfterDelay(
        this, [this] { closePanel(); }, 3.0f);
}

void NodeLevelQuest::openPanel()
{
    open_ = true;
    if (timeline_)
        timeline_->play(0, 15, false);
}

void NodeLevelQuest::closePanel()
{
    // The delayed close from onTap can come after a tap has already closed the panel; without this
    // test the closing frames would play again.
    if (!open_)
        return;
    open_ = false;
    if (timeline_)
        timeline_->play(35, 50, false);
}
