/*
 * Runs the end-of-level popup, where a swinging needle picks a multiplier for the run's bananas.
 * From init() control passes to onButtonTouch(): a collect button pays at x1 at once, while the
 * video button freezes the needle and waits for the watched notification. Both paths end in
 * collectPoint(), which starts the fly-in and then leaves for the map. The banana count is read
 * from LayerRunHud::bananaCount at each use, so it must stay unchanged until the payout.
 */
#include "src/runner/LayerRunResult.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardedVideo.h"
#include "src/core/UiTheme.h"
#include "src/core/MiniGamePopup.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/LayerRunHud.h"
#include "src/runner/LayerRunQuitLevel.h"
#include "src/runner/LayerRunWorld.h"
#include "src/runner/NodeBananaCounter.h"
#include "src/runner/RunNames.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <cmath>
#include <numbers>
#include <string>

namespace
{
int rnd()
{
    return eng::random::next();
}

// One picture for each round of addConfetti(), which indexes this table with 0 to 4. The l3
// picture is listed twice and so fills two rounds.
constexpr const char* kRibbons[] = {
    "Particles/coloured_ribbon_l1.png", "Particles/coloured_ribbon_l2.png", "Particles/coloured_ribbon_l3.png",
    "Particles/coloured_ribbon_l3.png", "Particles/coloured_ribbon_l4.png",
};

/// One confetti piece under holder: a burst up and out, then a tumbling fall.
void addConfettiPiece(eng::Node* holder, const char* picture)
{
    eng::Sprite* piece = eng::Sprite::createWithFile(picture);
    if (!piece)
        return;
    holder->addChild(piece);
    piece->setScale(1 + float(rnd() % 30) / 100);
    piece->setRotation(float(rnd() % 360));
    piece->setVisible(false);
    // The launch distance starts below 900 and grows by a fifth each time a fresh draw beats it,
    // which makes short throws rarer: 500 with two such draws becomes 720. Once d reaches 899 no
    // draw can beat it, so it stays below 1079.
    float d = float(rnd() % 900);
    for (int i = 0; i < 5; ++i)
        if (d < float(rnd() % 900))
            d *= 1.2f;
    const float degrees = rnd() % 100 < 10 ? float(20 + rnd() % 50) : float(25 + rnd() % 40);
    const float a = degrees * std::numbers::pi_v<float> / 180;
    // Longer throws take longer: d = 450 gives 0.25 s plus up to 0.09 s.
    const float burst = d * 0.5f / 900 + float(rnd() % 10) * 0.01f;
    const float turn = float(rnd() % 720 - 360);
    const eng::Vec3 tumble{float(rnd() % 3600 - 1800), float(rnd() % 3600 - 1800), float(rnd() % 3600 - 1800)};
    // The piece stays hidden for 0.5 s, bursts, falls 1000 units in 5 s and removes itself, so no
    // other code has to clean it up. The fall keeps drifting outward, by 50 units for d = 450.
    piece->runAction(eng::seq(
        eng::delay(0.5f), eng::show(),
        eng::spawn(eng::ease(eng::moveBy(burst, {d * std::cos(a), d * std::sin(a)}), eng::Easing::CubicOut),
                   eng::rotateBy(burst, turn)),
        eng::spawn(eng::ease(eng::moveBy(5, {d / 900 * 100, -1000}), eng::Easing::SineIn), eng::rotateBy(5, tumble)),
        eng::removeSelf()));
}
} // namespace

LayerRunResult* LayerRunResult::create()
{
    return eng::makeObject<LayerRunResult>();
}

LayerRunResult::~LayerRunResult()
{
    // The observer's callback holds a raw this, so it must be gone before the popup is, also when
    // nothing was collected.
    eng::Notifications::instance().removeAllObservers(this);
}

bool LayerRunResult::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts =
        openPopupLayout(this, run_names::name(run_names::kResultLayout), 0, 45, 170, "twostoryOnto_alo_ground");
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    eng::ui::LayoutRoot* root = parts.root;

    eng::Node* holder = child<eng::Node>(root, run_names::name(run_names::kBananaHolder));
    holder->setPositionX(holder->positionX() - float(UiTheme::layoutOffsetX()));
    counter_ = NodeBananaCounter::create();
    counter_->setNodes(holder, this);

    close_ = child<eng::ui::Button>(root, "Close");
    collect_ = child<eng::ui::Button>(root, "Collect");
    collect2_ = child<eng::ui::Button>(root, "Collect2");
    video_ = child<eng::ui::Button>(root, "Video");
    UiTheme::updateButtonCloseTheme(close_);
    UiTheme::updateButton85Theme(collect2_);
    UiTheme::updateButton85Theme(video_);
    for (auto [b, tag] : {std::pair{close_, kTagClose}, std::pair{collect_, kTagCollect},
                          std::pair{collect2_, kTagCollect}, std::pair{video_, kTagVideo}})
    {
        b->setTag(tag);
        b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    }
    child<eng::Node>(root, "Decoration")->runAction(eng::repeatForever(eng::rotateBy(1, 50.0f)));
    needle_ = child<eng::Node>(root, "Needle");
    flyFrom_ = child<eng::Node>(root, "FlyFrom");
    rewards_ = {child<eng::ui::Text>(root, "Reward"), child<eng::ui::Text>(video_, "Reward"),
                child<eng::ui::Text>(collect2_, "Reward")};

    // With a video ready the player chooses between the dial's multiplier and a plain collect.
    // Without one the needle rests in the x1 zone and collect2_ is the payout button left visible.
    if (RewardedVideo::isReady)
    {
        collect2_->setVisible(false);
        startNeedle();
    }
    else
    {
        video_->setVisible(false);
        collect_->setVisible(false);
        needle_->setRotation(70);
        setMultiplier(1);
    }

    LangText::setLangStringById(child<eng::ui::Text>(root, "Title"), 357);
    LangText::setLangString(child<eng::ui::Text>(root, "LevelLine"),
                            LangText::getStringById(358) + " " + std::to_string(LayerMonkeyRunEvent::getLevel()));
    LangText::setLangStringById(child<eng::ui::Text>(video_, "Text"), 359);
    LangText::setLangStringById(child<eng::ui::Text>(collect_, "Text"), 360);
    LangText::setLangStringById(child<eng::ui::Text>(collect2_, "Text"), 360);

    // The level is marked finished on opening, so this does not depend on the payout.
    LayerMonkeyRunEvent::setLevelFinished(true);
    eng::Notifications::instance().addObserver(this, RewardedVideo::kWatchedNotification, [this] { onVideoWatched(); });
    // The run's scene, and its video poll, is frozen under the pause scene: the popup polls itself.
    addChild(RewardedVideo::create());
    addConfetti();
    return true;
}

void LayerRunResult::setMultiplier(int m)
{
    multiplier_ = m;
    // With 40 bananas and m = 3 the texts read "x120".
    const std::string text = "x" + std::to_string(m * LayerRunHud::bananaCount);
    for (eng::ui::Text* reward : rewards_)
        if (reward)
            reward->setText(text);
}

void LayerRunResult::startNeedle()
{
    // The needle's angle zones: x4 below -20 degrees, x3 to 25, x2 to 65, x1 above.
    struct Swing
    {
        float degrees, seconds;
        int multiplier; // set at the end of the move; 0 keeps it
    };
    // The turns add up to 0, so the needle is back at -90 after each 2.4 s cycle and repeats
    // without drift. A multiplier is set as the needle reaches a zone's edge: -90 + 70 = -20 sets
    // x3, + 45 = 25 sets x2 and + 40 = 65 sets x1. On the way back 65, 25 and -20 set x2, x3 and
    // x4. The legs that end at 90 and -90 cross no edge and keep the value.
    static constexpr Swing kCycle[] = {
        {70, 0.46667f, 3},  {45, 0.3f, 2},      {40, 0.26667f, 1}, {25, 0.16667f, 0},
        {-25, 0.16667f, 2}, {-40, 0.26667f, 3}, {-45, 0.3f, 4},    {-70, 0.46667f, 0},
    };
    needle_->setRotation(-90);
    setMultiplier(4);
    std::vector<eng::Ptr<eng::Action>> steps;
    for (const Swing& swing : kCycle)
    {
        steps.push_back(eng::rotateBy(swing.seconds, swing.degrees));
        if (swing.multiplier != 0)
            steps.push_back(eng::callFunc([this, m = swing.multiplier] { setMultiplier(m); }));
    }
    needle_->runAction(eng::repeatForever(eng::sequence(std::move(steps))));
}

void LayerRunResult::stopNeedle()
{
    if (needle_)
        needle_->stopAllActions();
}

void LayerRunResult::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || collected_)
        return;
    switch (sender->tag())
    {
    case kTagVideo:
        // The needle stops now, so the multiplier the player saw is the one paid when the video
        // has been watched. collected_ stays false, so a plain collect still works in the
        // meantime.
        video_->setEnabled(false);
        stopNeedle();
        RewardedVideo::request(kVideoBooster);
        return;
    case kTagCollect:
        stopNeedle();
        // Must come before collectPoint(), which pays whatever multiplier_ holds; the swing may
        // have left it at 4.
        setMultiplier(1);
        collectPoint();
        return;
    default:
        return;
    }
}

void LayerRunResult::onVideoWatched()
{
    // The callback gets no argument, so the static type tells whether the video was requested for
    // this booster.
    if (RewardedVideo::type == kVideoBooster)
        collectPoint();
}

void LayerRunResult::collectPoint()
{
    if (collected_)
        return;
    collected_ = true;
    for (eng::ui::Button* b : {close_, collect_, collect2_, video_})
        if (b)
            b->setEnabled(false);
    stopNeedle();
    eng::Notifications::instance().removeAllObservers(this);
    const eng::Vec2 from =
        flyFrom_ && flyFrom_->parent() ? flyFrom_->parent()->toWorld(flyFrom_->position()) : eng::Vec2{};
    counter_->addAnimation(nullptr, from, multiplier_ * LayerRunHud::bananaCount);

    // Without a parent the payout still starts, but the exit sequence below does not.
    eng::Node* host = parent();
    if (!host)
        return;
    // The helper sits on the host and carries the exit sequence, so the sequence does not depend
    // on the popup staying in the scene. The captured self keeps the popup alive until the
    // callbacks have run.
    eng::Node* helper = eng::Node::create();
    host->addChild(helper);
    eng::Ptr<LayerRunResult> self(this);
    // The closing frames start after 1.8 s and the return to the map follows a third of a second
    // later, about 2.13 s after the payout.
    helper->runAction(eng::seq(eng::delay(1.8f),
                               eng::callFunc(
                                   [self]
                                   {
                                       if (self->timeline_)
                                           self->timeline_->play(95, 115, false);
                                       playSound("twostoryOnto_thi_tall");
                                   }),
                               eng::delay(1.0f / 3.0f),
                               eng::callFunc(
                                   [self]
                                   {
                                       self->removeFromParent();
                                       if (LayerRunWorld::isToPos)
                                           LayerRunWorld::nextLevel();
                                       LayerRunQuitLevel::returnToMap();
                                   }),
                               eng::removeSelf()));
}

void LayerRunResult::addConfetti()
{
    eng::Node* mirror = eng::Node::create();
    // Flipping x at the right edge mirrors the second burst: a piece at x = 100 inside mirror
    // appears 100 units in from that edge.
    mirror->setPosition(eng::Stage::instance().designSize().width, 0);
    mirror->setScaleX(-1);
    addChild(mirror);
    for (int round = 0; round < 5; ++round)
        for (int i = 0; i < 15; ++i)
        {
            addConfettiPiece(this, kRibbons[round]);
            addConfettiPiece(mirror, kRibbons[round]);
        }
}
