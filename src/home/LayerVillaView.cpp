/*
 * Builds the houses popup from a layout, fills its cards from stored flags and turns a tap on an
 * unlocked house into a map restart on that house. init() collects the widgets and ends with
 * show(), which sets each card for the stored progress. NodeVillaCollect::bShowVillaGift switches
 * the popup to its unlock sequence: show() starts playUnlock(), and taps are ignored until the
 * sequence clears the flag and calls restartOn(). The close button and a tap on an unlocked house
 * both set closing_, so later taps do nothing.
 */
#include "src/home/LayerVillaView.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeVillaCollect.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/home/VillaHouses.h"
#include "src/home/VillaLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
// These numbers are string-table entries, not tags or sizes. getTableString() and tableChild()
// turn them into the layout and node names, so they have to match the table.
constexpr int kLayout = 2547;
constexpr int kBackground = 6;
constexpr int kPanel = 41;
constexpr int kInnerPanel = 7;
constexpr int kClose = 50;
constexpr int kScroll = 2553;
constexpr int kCardPrefix = 2554;
constexpr int kDone = 2555;
constexpr int kDoneLabel = 2556;
constexpr int kPicture = 2557;
constexpr int kProgress = 2558;
constexpr int kProgressLabel = 2402;
constexpr int kBar = 56;
constexpr int kTitle = 2561;
constexpr int kTipLayout = 2562;
constexpr int kTipFirst = 2564;
constexpr int kTipSecond = 2566;
constexpr int kLabel = 1461;
constexpr int kRedDot = 1573;

std::string progressText(int bought, int count)
{
    return std::to_string(bought) + "/" + std::to_string(count);
}
} // namespace

LayerVillaView* LayerVillaView::create()
{
    return eng::makeObject<LayerVillaView>();
}

bool LayerVillaView::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName(kName);
    const PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 20, 170);
    root_ = parts.root;
    timeline_ = parts.timeline;
    // The houses popup dims a little wider than the other popups.
    if (eng::Node* background = tableChild<eng::Node>(root_, kBackground))
        for (const auto& c : background->children())
            if (dynamic_cast<eng::ColorLayer*>(c.get()))
                c->setScale(1.3f);

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); };
    eng::Node* panel = tableChild<eng::Node>(root_, kPanel);
    close_ = tableChild<eng::ui::Button>(tableChild<eng::Node>(panel, kInnerPanel), kClose);
    // One handler serves the close button and the cards, and onButtonTouch() tells them apart by
    // tag. Houses use their index, 0 to 4, so 10 can't be mistaken for a house.
    close_->setTag(kCloseTag);
    close_->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close_);

    scroll_ = tableChild<eng::ui::ScrollPanel>(panel, kScroll);
    scroll_->setScrollBarVisible(false);
    for (int i = 0; i < villa::kHouses; ++i)
    {
        // cards_ has five entries, so villa::kHouses can't grow past five unless the array grows
        // with it.
        Card& c = cards_[size_t(i)];
        // Card names in the layout count from 1 while tags and cards_ count from 0: the node with
        // suffix 1 is house 0.
        c.button = child<eng::ui::Button>(scroll_, getTableString(kCardPrefix) + std::to_string(i + 1));
        c.button->setTag(i);
        c.button->setTouchCallback(handler);
        eng::Node* lockHolder = child<eng::Node>(c.button, "lock");
        c.lock = eng::Skeleton::create("ear_rule/ear_telegraph/building_lock.skel",
                                       "ear_rule/ear_telegraph/building_lock.atlas");
        c.lock->setAnchor({0.5f, 0.5f});
        lockHolder->addChild(c.lock);
        c.done = tableChild<eng::Node>(c.button, kDone);
        LangText::setLangStringById(tableChild<eng::ui::Text>(c.done, kDoneLabel), 256);
        c.picture = tableChild<eng::Node>(c.button, kPicture);
        c.progress = tableChild<eng::Node>(c.button, kProgress);
        c.progress->setVisible(false);
        c.progressLabel = tableChild<eng::ui::Text>(c.progress, kProgressLabel);
        c.bar = tableChild<eng::ui::ProgressBar>(c.progress, kBar);
        c.title = tableChild<eng::ui::Text>(c.button, kTitle);
        c.title->setText(LangText::getStringById(257) + " " + std::to_string(i + 1));
    }

    tip_ = eng::ui::LayoutLoader::load(getTableString(kTipLayout));
    addChild(tip_, 20);
    tip_->setPosition(float(UiTheme::layoutOffsetX()) + 640.0f, 360.0f);
    tipTimeline_ = tip_->runTimeline();
    // The tip rests on frame 0 until a tap on a locked house plays it.
    tipTimeline_->gotoFrameAndPause(0);
    LangText::setLangStringById(
        tableChild<eng::ui::Text>(child<eng::Node>(tableChild<eng::Node>(tip_, kTipFirst), "guide"), kLabel), 236);
    tableChild<eng::Node>(tip_, kTipSecond)->setVisible(false);
    redDot_ = tableChild<eng::Node>(scroll_, kRedDot);
    // Comes last because show() uses the cards, the red dot and the scroll panel without null
    // checks.
    show();
    return true;
}

void LayerVillaView::show()
{
    const int h = VillaLayer::newestHouse();
    // playUnlock() only queues its steps, the first after 0.1 s, so the loop below still sets the
    // starting look before anything animates.
    const bool gift = NodeVillaCollect::bShowVillaGift;
    if (gift)
        playUnlock(h);
    redDot_->setVisible(getBoolDefault("show_villa_red_dot", false));
    redDot_->setPosition(199.15f, 925.0f + 333.0f * float(h));
    if (!getBoolDefault("guide_villa2", false) && h == 1)
        setUserBool("guide_villa2", true);
    for (int i = 0; i < villa::kHouses; ++i)
    {
        const Card& c = cards_[size_t(i)];
        c.progress->setVisible(false);
        const bool unlocked = getBoolDefault(VillaLayer::unlockKey(i), false);
        // A locked house always shows its lock. An unlocked one shows it only while it is the
        // newest house and the gift flag is set, so that playUnlock() has a closed lock to open.
        // Its picture stays grey for the same reason and is tinted to white later.
        const bool lockShown = unlocked ? gift && i == h : true;
        c.lock->parent()->setVisible(lockShown);
        c.picture->setColor(unlocked && !lockShown ? eng::Color3B{255, 255, 255} : eng::Color3B{180, 180, 180});
        const bool complete = getBoolDefault(VillaLayer::completeKey(i), false);
        c.done->setVisible(complete);
        if (unlocked && !complete)
        {
            // The percentage is cut to a whole number by integer division: 5 of 24 pieces gives
            // 500 / 24 = 20. The multiplication has to come first, or a partly furnished house
            // would show 0.
            const int bought = VillaLayer::boughtCount(i);
            const int count = villa::pieceCount(i);
            c.progress->setVisible(true);
            c.progressLabel->setText(progressText(bought, count));
            c.bar->setPercent(float(bought * 100 / count));
        }
    }
    // Houses 0 and 1 scroll to the start in 1 s, house 2 to the middle and later ones to the end.
    // From house 2 on the scroll takes 2 s, or no time during an unlock, so the card is in place
    // when its effects begin.
    const float seconds = h <= 1 ? 1.0f : gift ? 0.0f : 2.0f;
    const float percent = h <= 1 ? 0.0f : h == 2 ? 50.0f : 100.0f;
    scroll_->scrollToPercentHorizontal(percent, seconds, false);
}

void LayerVillaView::playUnlock(int h)
{
    // An invisible helper node carries the whole sequence and removes itself at the end. The
    // delays add up to about 7.2 s before the restart.
    eng::Node* runner = eng::Node::create();
    runner->setVisible(false);
    addChild(runner);
    const float x = 145.0f + 290.0f * float(h);
    runner->runAction(
        eng::seq(eng::delay(0.1f),
                 eng::callFunc(
                     [this, h, x]
                     {
                         for (const char* file :
                              {"difference/twostoryOnto_som_pen.plist", "difference/twostoryOnto_bro_bang.plist"})
                             if (eng::Particles* effect = addParticle(scroll_, file, {0.5f, 0.5f}, {x, 225}, 1))
                                 effect->setLocalZ(9);
                         // House 0 has no house before it, and an index of h - 1 would fall
                         // outside cards_.
                         if (h >= 1)
                         {
                             cards_[size_t(h - 1)].done->setVisible(true);
                             cards_[size_t(h - 1)].progress->setVisible(false);
                         }
                         const Card& c = cards_[size_t(h)];
                         c.progress->setVisible(true);
                         c.progressLabel->setText(progressText(0, villa::pieceCount(h)));
                         c.bar->setPercent(0);
                         c.lock->setAnimation(0, "animation", false);
                     }),
                 eng::delay(1.0f / 3.0f),
                 eng::callFunc(
                     [this, h]
                     {
                         const Card& c = cards_[size_t(h)];
                         // Hides the lock's holder rather than the skeleton, the same node that
                         // show() switches. The picture brightens over the same 0.8 s.
                         c.lock->parent()->runAction(eng::seq(eng::delay(0.8f), eng::hide()));
                         c.picture->runAction(eng::tintTo(0.8f, {255, 255, 255}));
                     }),
                 eng::delay(0.2667f),
                 eng::callFunc(
                     [this, h]
                     {
                         eng::Skeleton* sweep = eng::Skeleton::create("ear_rule/ear_parent/sweep_light.skel",
                                                                      "ear_rule/ear_parent/sweep_light.atlas");
                         sweep->setAnchor({0.5f, 0.5f});
                         sweep->setPosition(32.0f + 290.0f * float(h), 93.0f);
                         sweep->setAnimation(0, "animation", false);
                         scroll_->addChild(sweep, 9);
                     }),
                 eng::delay(6.5f),
                 eng::callFunc(
                     [h]
                     {
                         // Cleared only here, so taps stay blocked through the whole sequence. It
                         // is also cleared before the map is built again, so the flag no longer
                         // asks for the unlock.
                         NodeVillaCollect::bShowVillaGift = false;
                         restartOn(h);
                     }),
                 eng::removeSelf()));
}

void LayerVillaView::restartOn(int house)
{
    // The house is stored before the new scene is made and before the transition check, so the
    // choice is kept even when no scene change follows.
    setIntDefault("villa2InIndex", house);
    setUserBool("show_villa_red_dot", false);
    eng::Stage& stage = eng::Stage::instance();
    if (stage.isInTransition())
        return;
    if (MapScene* scene = MapScene::createScene())
        stage.replaceScene(scene, 0.6f);
}

void LayerVillaView::onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    if (!widget)
        return;
    // The press tint is handled before the checks below, so a button that went grey gets its
    // colour back even when the tap itself is ignored.
    if (event == TouchEvent::Began)
        widget->setColor({180, 180, 180});
    if (event == TouchEvent::Ended || event == TouchEvent::Cancelled)
        widget->setColor({255, 255, 255});
    // Only a finished tap counts, and none does during the unlock sequence or once the popup is
    // already closing.
    if (event != TouchEvent::Ended || NodeVillaCollect::bShowVillaGift || closing_)
        return;
    const int tag = widget->tag();
    if (tag == kCloseTag)
    {
        closing_ = true;
        close_->setEnabled(false);
        closeWithFrames(this, timeline_.get(), 80, 100, 1.0f / 3.0f);
        return;
    }
    if (tag < 0 || tag >= villa::kHouses)
        return;
    playSound("twostoryOnto_htt_zoo");
    // The stored flag decides, not the look of the card. A locked house plays the tip and leaves
    // closing_ false, so the player can tap again.
    if (getBoolDefault(VillaLayer::unlockKey(tag), false))
    {
        closing_ = true;
        restartOn(tag);
    }
    else
        tipTimeline_->play(0, 120, false);
}
