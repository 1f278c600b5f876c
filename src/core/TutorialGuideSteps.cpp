// The tutorial steps of TutorialGuideLayer: the card-table guides at their fixed levels, the steps
// that keep their number under a key of their own, and the steps of features with a guide store.

#include "src/core/TutorialGuideLayer.h"

#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/PlayerLevel.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/GameConfig.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Text.h"

namespace
{

/// The node point (0, 0) in world space; (-100, -100) without a node.
eng::Vec2 originOf(const eng::Node* node)
{
    return node ? node->toWorld({0, 0}) : eng::Vec2{-100, -100};
}

/// The anchor point in world space; (-100, -100) without a node.
eng::Vec2 anchorOf(const eng::Node* node)
{
    if (!node)
        return {-100, -100};
    // The anchor is a fraction of the size, so it becomes a local point first: a 200 by 80 node
    // with anchor (0.5, 0.5) gives (100, 40), its middle, which toWorld then converts.
    const eng::Size size = node->contentSize();
    return node->toWorld({node->anchor().x * size.width, node->anchor().y * size.height});
}

/// The position in the parent's space.
eng::Vec2 positionOf(const eng::Node* node)
{
    // Nothing is converted here, unlike in the two helpers above. The result equals anchorOf only
    // while the parent's origin lies at the world origin and the parent is neither scaled nor
    // rotated.
    return node ? node->position() : eng::Vec2{-100, -100};
}

/// Reads the step; when it is `step`, writes step + 1 and says so.
bool advance(const char* key, int step)
{
    // A key that was never saved reads as 0, so step 0 is open from the start. A value past the
    // step fails too, which keeps a finished step from coming back.
    if (getUserInt(key, 0) != step)
        return false;
    // The step is spent here, before anything is on screen. Callers therefore test their other
    // conditions to the left of advance in the same || chain, so that a visit refused for another
    // reason leaves the key alone.
    setIntDefault(key, step + 1);
    return true;
}

/// A guide whose catcher sits on its target needs the target: without it the catcher lies off
/// screen behind a panel that takes every tap. The step waits for a visit that has it.
bool hasTarget(const eng::Node* target)
{
    if (!target)
        ENG_LOGW("guide step without its target; not shown");
    return target != nullptr;
}

// One cycle takes a second, half down to opacity 128 and half back to 255. It has no end of its
// own and runs until the node's actions are stopped.
eng::Ptr<eng::Action> blink()
{
    return eng::repeatForever(eng::seq(eng::fadeTo(0.5f, 128), eng::fadeTo(0.5f, 255)));
}

} // namespace

// --- card-table guides ---------------------------------------------------------------------------

TutorialGuideLayer* TutorialGuideLayer::attachToCardTable(eng::Node* screen, GuideCardTable* table)
{
    if (!screen || !table)
        return nullptr;
    TutorialGuideLayer* overlay = create();
    if (!overlay)
        return nullptr;
    screen->addChild(overlay, 5, "TutorialGuideLayer");
    overlay->setCardTable(table);
    return overlay;
}

// Shared body of the card guides: returns 1 once it has shown the guide and 0 when card, level or
// slot forbids it. The level must match exactly, so the level 23 guide stays away at level 24. A
// missing highlight, bubble or dim node is skipped and the guide still counts as shown.
int TutorialGuideLayer::cardGuide(eng::Node* card, int flag, int level, int textId, int lines, int bubbleY,
                                  bool blinking, int faceState, bool stopActions)
{
    if (!card || PlayerLevel::level() != level)
        return 0;
    // A negative flag skips the bookkeeping, so such a guide can show on repeated calls. The
    // callers use 0 to 7 without sharing, since a duplicate number would let one guide suppress
    // another. The number must be a valid index of cardGuideShown.
    if (flag >= 0)
    {
        if (cardGuideShown[size_t(flag)])
            return 0;
        cardGuideShown[size_t(flag)] = 1;
    }
    if (cardHighlight_)
    {
        cardHighlight_->setVisible(true);
        // A blink left from an earlier guide would go on changing the opacity set just below. With
        // stopActions false, actions already on the highlight run on beside the new one.
        if (stopActions)
            cardHighlight_->stopAllActions();
        if (blinking)
        {
            cardHighlight_->setOpacity(255);
            cardHighlight_->runAction(blink());
        }
        else
        {
            cardHighlight_->setOpacity(0);
        }
    }
    if (bubbleText_)
        LangText::setLangStringByIdWrapped(bubbleText_, textId, lines);
    if (bubble_)
        bubble_->setPositionY(float(bubbleY));
    if (dim_)
        dim_->setOpacity(170);
    showCardGuide(card, faceState);
    return 1;
}

int TutorialGuideLayer::tryShowLevel1Guide(eng::Node* card)
{
    // The -1 means no once-only slot, and the final false leaves running highlight actions alone.
    return cardGuide(card, -1, 1, 49, 2, 529, true, 0, false);
}

int TutorialGuideLayer::tryShowLevel2Guide()
{
    // The stored pointer is compared with the current table before it is used, so a table that is
    // no longer current is not dereferenced here.
    if (!cardTable_ || GuideCardTable::current() != cardTable_)
        return 0;
    // A null stock card ends in cardGuide's first test without using up slot 0, so a later call
    // can still show the guide.
    return cardGuide(cardTable_->firstStockCard(), 0, 2, 50, 2, 360, false, 1);
}

int TutorialGuideLayer::tryShowLevel23Guide(eng::Node* card)
{
    return cardGuide(card, 5, 23, 56, 2, 550, false, 0);
}

int TutorialGuideLayer::tryShowLevel41BombGuide(eng::Node* card)
{
    return cardGuide(card, 6, 41, 57, 3, 550, false, 0);
}

int TutorialGuideLayer::tryShowLevel61CoinsGuide(eng::Node* card)
{
    return cardGuide(card, 2, 61, 58, 2, 200, false, 0);
}

int TutorialGuideLayer::tryShowLevel81Guide(eng::Node* card)
{
    const int shown = cardGuide(card, 1, 81, 59, 2, 550, true, 0);
    if (shown && cardHighlight_)
        cardHighlight_->setTag(2); // the tap only closes
    return shown;
}

int TutorialGuideLayer::tryShowComboRemoveGuide(eng::Node* card)
{
    // Shares level 81 with tryShowLevel81Guide but has slot 7 instead of 1, so neither blocks the
    // other.
    return cardGuide(card, 7, 81, 60, 2, 550, true, 0);
}

int TutorialGuideLayer::tryShowMedusaCardGuide(eng::Node* card)
{
    // The key reads 1 after tryShowMedusaGuide0 and is not moved on here; slot 4 prevents repeats.
    // The result says that this step is current, whatever cardGuide returned.
    if (getUserInt("medusa_guide", 0) != 1)
        return 0;
    cardGuide(card, 4, 501, 63, 2, 550, true, 0);
    return 1;
}

int TutorialGuideLayer::tryShowLevel601Guide(eng::Node* card)
{
    return cardGuide(card, 3, 601, 55, 2, 520, false, 0);
}

// --- steps with their own keys -------------------------------------------------------------------

int TutorialGuideLayer::tryShowMergeGuide0(eng::Node* target, bool mergeRunning)
{
    if (!mergeRunning || !hasTarget(target) || !advance("merge_guide", 0))
        return 0;
    const eng::Vec2 p = positionOf(target);
    const float s = float(shift());
    // The first point has shift() taken off and the second has not: with the target at (500, 200)
    // and a shift of 140 they are (360, 290) and (500, 290). Many steps below build their points
    // the same way.
    showExplicit(LangText::getStringById(396), 2, 360, {{p.x - s, p.y + 90}, 2, 5, true, {p.x, p.y + 90}, 0, false},
                 target);
    return 1;
}

int TutorialGuideLayer::tryShowMergeGuide2(eng::Node* target1, eng::Node* target2)
{
    // Only target1 is required, since the points derive from it; target2 is handed on unchecked.
    if (!hasTarget(target1) || !advance("merge_guide", 2))
        return 0;
    const eng::Vec2 o = originOf(target1);
    const float s = float(shift());
    showExplicit(LangText::getStringById(397), 2, 360, {{o.x - s, o.y}, 3, 6, true, {o.x - 90, o.y}, -90, false},
                 target1, target2);
    return 1;
}

int TutorialGuideLayer::tryShowMergeBuildGuide0(eng::Node* target)
{
    // The three build steps share one key and run in order: each leaves the value the next one
    // waits for, and the last leaves 3.
    if (!hasTarget(target) || !advance("merge_build_guide", 0))
        return 0;
    const eng::Vec2 o = originOf(target);
    const float s = float(shift());
    showExplicit(LangText::getStringById(402), 1, 480, {{o.x - s, o.y}, 2, 7, true, {o.x + 150, o.y}, 90, false},
                 target);
    return 1;
}

int TutorialGuideLayer::tryShowMergeBuildGuide1(eng::Node* target)
{
    if (!hasTarget(target) || !advance("merge_build_guide", 1))
        return 0;
    const eng::Vec2 o = originOf(target);
    const float s = float(shift());
    showExplicit(LangText::getStringById(403), 2, 480, {{o.x - s, o.y + 50}, 1, 8, true, {o.x, o.y + 170}, 0, true},
                 target);
    return 1;
}

int TutorialGuideLayer::tryShowMergeBuildGuide2(eng::Node* target)
{
    // No hasTarget test is needed: the position is the fixed point (640, 360), so the step does
    // not depend on where the target lies.
    if (!advance("merge_build_guide", 2))
        return 0;
    showExplicit(LangText::getStringById(404), 2, 480, {{640, 360}, 100, 9, false, {}, 0, true}, target);
    return 1;
}

int TutorialGuideLayer::tryShowMergeStorageGuide(eng::Node* target)
{
    if (!advance("merge_storage_guide", 0))
        return 0;
    const eng::Vec2 o = originOf(target);
    const float s = float(shift());
    showExplicit(LangText::getStringById(400), 2, 150, {{o.x - s, o.y}, 100, 11, true, {o.x - 100, o.y}, -90, true},
                 target);
    return 1;
}

int TutorialGuideLayer::tryShowMergeOrderGuide0(eng::Node* target)
{
    if (!hasTarget(target) || !advance("merge_order_guide", 0))
        return 0;
    const eng::Vec2 o = originOf(target);
    const float s = float(shift());
    showExplicit(LangText::getStringById(398), 1, 480, {{o.x - s, o.y}, 1, 8, true, {o.x, o.y + 100}, 0, true}, target);
    return 1;
}

int TutorialGuideLayer::tryShowMergeOrderGuide1(eng::Node* target)
{
    if (!advance("merge_order_guide", 1))
        return 0;
    // (102, 161) is a point in the target's own space. For an unscaled target with its origin at
    // world (300, 200) it becomes (402, 361), and the second point lies 135 further right, at
    // (537, 361).
    const eng::Vec2 q = target ? target->toWorld({102, 161}) : eng::Vec2{-100, -100};
    showExplicit(LangText::getStringById(399), 2, 550, {{640, 360}, 100, 10, true, {q.x + 135, q.y}, 90, true}, target);
    return 1;
}

int TutorialGuideLayer::tryShowMergeBuyItemGuide(eng::Node* target1, eng::Node* target2)
{
    if (!advance("merge_buy_item_guide", 0))
        return 0;
    // Keeps the bubble away from the item: an origin at y 360 or lower gets 520, a higher one 200.
    // Without target1 the y is -100, which gives 520.
    const int bubbleY = originOf(target1).y <= 360 ? 520 : 200;
    showExplicit(LangText::getStringById(405), 3, bubbleY, {{640, 360}, 100, 9, false, {}, 0, true}, target1, target2);
    return 1;
}

int TutorialGuideLayer::tryShowMonthlyQuestGuide0(eng::Node* icon)
{
    // The running test comes first, so a feature that is off neither logs a missing icon nor uses
    // up step 0.
    if (!GuideSteps::isRunning(GuideId::MonthlyQuest) || !hasTarget(icon) || !advance("monthly_guide", 0))
        return 0;
    const eng::Vec2 a = anchorOf(icon);
    const float s = float(shift());
    showExplicit(LangText::getStringById(94), 2, 360, {{a.x - s, a.y}, 1, 8, true, {a.x, a.y + 90}, 0, true}, icon);
    return 1;
}

int TutorialGuideLayer::tryShowMonthlyQuestGuide1(eng::Node* progressGroup)
{
    if (!hasTarget(progressGroup) || !advance("monthly_guide", 1))
        return 0;
    const eng::Vec2 o = originOf(progressGroup);
    const float s = float(shift());
    showExplicit(LangText::getStringById(95), 2, 150, {{o.x - s, o.y}, 100, 6, true, {o.x - 400, o.y}, -90, true},
                 progressGroup);
    return 1;
}

int TutorialGuideLayer::tryShowLevelQuestGuide(eng::Node* questWidget)
{
    // The key is read first, so once the step is done GladShow is not asked and no missing target
    // is logged.
    if (getUserInt("level_quest", 0) != 0 || !NodeLevelQuest::GladShow() || !hasTarget(questWidget))
        return 0;
    setIntDefault("level_quest", 1);
    const eng::Vec2 p = positionOf(questWidget);
    const float s = float(shift());
    showExplicit(LangText::getStringById(61), 3, 360, {{p.x - s, p.y + 70}, 1, 4, true, {p.x, p.y + 70}, 0, false},
                 nullptr);
    // A live copy of the panel lies above the dim layer in place of a picture.
    removeChildByName("nodeContentNew");
    NodeLevelQuest* copy = NodeLevelQuest::create();
    copy->setUpCopy(this);
    // The miss, streak and booster guides use this same name and remove its old holder first, so a
    // new guide replaces the copy left by an earlier one.
    copy->setName("nodeContentNew");
    copy->setLocalZ(1);
    copy->setPosition(p);
    return 1;
}

int TutorialGuideLayer::tryShowMedusaGuide0(eng::Node* target1, eng::Node* target2)
{
    if (!hasTarget(target1) || !advance("medusa_guide", 0))
        return 0;
    eng::Vec2 p = originOf(target1);
    // The catcher's position counts in its parent's space, so the world point is converted instead
    // of subtracting shift(). If that parent's origin is at world (140, 0) and the shift is 140, a
    // target at (500, 300) gives (360, 300), and adding the shift back puts the second point at
    // (500, 380).
    if (tapCatcher_ && tapCatcher_->parent())
        p = tapCatcher_->parent()->toNode(p);
    showExplicit(LangText::getStringById(62), 2, 500, {p, 1.15f, 8, true, {p.x + float(shift()), p.y + 80}, 0, true},
                 target1, target2);
    if (tapCatcher_)
    {
        tapCatcher_->setOpacity(255);
        tapCatcher_->runAction(blink());
    }
    if (auto* f = dynamic_cast<eng::Skeleton*>(childByName("guide")))
        f->setScale(0.9f);
    return 1;
}

void TutorialGuideLayer::tryShowMissGuide(eng::Node* undoButton, const WidgetCopy& addCopy)
{
    if (!hasTarget(undoButton) || !advance("miss_guide", 0))
        return;
    const eng::Vec2 p = positionOf(undoButton);
    const float s = float(shift());
    // Keeps the button's distance from the right edge when the screen is wider than 1280: at 1560
    // this is 280, so a button at x 1200 goes to 1480, still 80 from the edge.
    const float right = float(UiTheme::screenSize - 1280);
    // Has to be read before showExplicit, which may add the child; afterwards a new one could not
    // be told from an old one.
    const bool fingerNew = childByName("guide") == nullptr;
    showExplicit(LangText::getStringById(51), 2, 360, {{p.x + s, p.y}, 1, 1, true, {p.x + right, p.y + 100}, 0, true},
                 nullptr);
    // A child that was there before keeps its depth. A new one goes to 0, below the copy's holder
    // at 2.
    if (fingerNew)
        if (eng::Node* f = childByName("guide"))
            f->setLocalZ(0);
    // A live copy of the button in place of a picture; its own button takes no taps.
    // The copy keeps its look, so both hang from one holder that goes with the guide.
    removeChildByName("nodeContentNew");
    eng::Node* holder = eng::Node::create();
    addChild(holder, 2, "nodeContentNew");
    holder->setPosition(p.x + right, p.y);
    eng::ui::LayoutRoot* look = eng::ui::LayoutLoader::load(getTableString(12));
    holder->addChild(look);
    if (addCopy)
        addCopy(look, holder);
}

void TutorialGuideLayer::tryShowStreakGuide(eng::Node* streakBar, const WidgetCopy& addCopy)
{
    // The bar is not required: without it the points are counted from (-100, -100) and the step is
    // still spent.
    if (!advance("streak_guide", 0))
        return;
    const eng::Vec2 p = positionOf(streakBar);
    const float right = float(UiTheme::screenSize - 1280);
    showExplicit(LangText::getStringById(52), 2, 360, {{640, 360}, 100, 2, true, {p.x + right, p.y - 70}, 180, true},
                 nullptr);
    // The copy keeps its bar node, so both hang from one holder that goes with the guide.
    removeChildByName("nodeContentNew");
    eng::Node* holder = eng::Node::create();
    addChild(holder, 1, "nodeContentNew");
    holder->setPosition(p.x + right, p.y);
    eng::Node* bar = eng::Node::create();
    holder->addChild(bar);
    if (addCopy)
        addCopy(bar, holder);
}

void TutorialGuideLayer::tryShowBoosterGuide(eng::Vec2 pos, GameItem booster, const WidgetCopy& addCopy)
{
    // Each booster has its own key, such as booster_guide7 for value 7, so one guide does not use
    // up another's. The validity test runs first and keeps an invalid item from writing a key. The
    // temporary string lives until the whole expression ends, so its c_str() stays valid during
    // the call.
    if (!isValidItem(booster) || !advance(("booster_guide" + std::to_string(toInt(booster))).c_str(), 0))
        return;
    boosterItem_ = booster;
    const float s = float(shift());
    showExplicit(LangText::getStringById(54), 2, 520, {{pos.x - s, pos.y}, 1, 3, true, {pos.x, pos.y - 70}, 180, true},
                 nullptr);
    static constexpr const char* kThemed[6] = {"macro/plus_hall.csb",      "festival/moth_cairo.csb",
                                               "spirit/spli_binary.csb",   "break/spli_multithreaded.csb",
                                               "rough/each_roundtrip.csb", "careless/each_engine.csb"};
    const int theme = GameConfig::ui_theme;
    // Themes count from 1 and the array from 0, so theme 3 takes index 2. Other numbers, 0
    // included, fall back to the table entry.
    const std::string layout = theme >= 1 && theme <= 6 ? kThemed[theme - 1] : getTableString(772);
    removeChildByName("nodeContentNew");
    eng::ui::LayoutRoot* look = eng::ui::LayoutLoader::load(layout);
    addChild(look, 1, "nodeContentNew");
    look->setPosition(pos);
    if (addCopy)
        addCopy(look, this);
}

// --- features with a guide store -------------------------------------------------------------------

int TutorialGuideLayer::featureStep(GuideId id, int step, eng::Node* t1, eng::Node* t2, eng::Node* t3)
{
    // Picks one row of a feature's guide and passes it on with the guide's store. An unknown
    // guide, or a step outside its rows, gives 0, so the wrappers need not know how many rows
    // there are.
    const FeatureGuide* guide = GuideSteps::find(id);
    if (!guide || step < 0 || size_t(step) >= guide->rows.size())
        return 0;
    // Without runningForEveryStep a guide's later steps are not held back here when the feature
    // has stopped; featureIconStep passes the running state on in either case.
    if (guide->runningForEveryStep && !GuideSteps::isRunning(id))
        return 0;
    return tryShowStep(guide->store, step, guide->rows[size_t(step)], t1, t2, t3);
}

// The icon step is row 0, which is why wrappers that share a guide id with an icon step number
// their other steps from 1.
int TutorialGuideLayer::featureIconStep(GuideId id, eng::Node* icon)
{
    const FeatureGuide* guide = GuideSteps::find(id);
    if (!guide || guide->rows.empty())
        return 0;
    // A copy, so the bubble height worked out for this icon does not change the shared row.
    GuideStepRow row = guide->rows.front();
    // The offset counts from the icon's origin: an icon at world y 300 with an offset of 120 puts
    // the bubble at 420. An offset of 0, or a null icon, keeps the row's own bubbleY.
    if (row.bubbleAboveIcon != 0 && icon)
        row.bubbleY = int(icon->toWorld({0, 0}).y + float(row.bubbleAboveIcon));
    return tryShowIconStep(guide->store, GuideSteps::isRunning(id), row, icon);
}

int TutorialGuideLayer::farmStep(int step, eng::Node* t1, eng::Node* t2, eng::Node* t3)
{
    return featureStep(GuideId::Farm, step, t1, t2, t3);
}

int TutorialGuideLayer::tryShowMergeIntroGuide0()
{
    return featureStep(GuideId::MergeIntro, 0, nullptr);
}

int TutorialGuideLayer::tryShowMergeIntroGuide1()
{
    return featureStep(GuideId::MergeIntro, 1, nullptr);
}

int TutorialGuideLayer::tryShowMergeWelcomeBackGuide()
{
    return featureStep(GuideId::MergeWelcomeBack, 0, nullptr);
}

int TutorialGuideLayer::tryShowEggSmashIconGuide(eng::Node* icon)
{
    return featureIconStep(GuideId::EggSmash, icon);
}

int TutorialGuideLayer::tryShowEggSmashGuide(int step, eng::Node* target)
{
    // Step 0 is refused because row 0 is the icon step and goes through featureIconStep, which
    // also adjusts the bubble.
    if (step < 1 || step > 4)
        return 0;
    return featureStep(GuideId::EggSmash, step, target);
}

int TutorialGuideLayer::tryShowSnowmanRiderIconGuide(eng::Node* icon)
{
    return featureIconStep(GuideId::SnowmanRider, icon);
}

int TutorialGuideLayer::tryShowSnowmanRiderGuide(int step, eng::Node* target)
{
    if (step < 1 || step > 4)
        return 0;
    return featureStep(GuideId::SnowmanRider, step, target);
}

int TutorialGuideLayer::tryShowPandaBingoIconGuide(eng::Node* icon)
{
    return featureIconStep(GuideId::PandaBingo, icon);
}

int TutorialGuideLayer::tryShowPandaBingoGuide1(eng::Node* target)
{
    return featureStep(GuideId::PandaBingo, 1, target);
}

int TutorialGuideLayer::tryShowPandaBingoGuide2(eng::Node* target)
{
    return featureStep(GuideId::PandaBingo, 2, target);
}

int TutorialGuideLayer::tryShowPandaBingoGuide3(eng::Node* target)
{
    return featureStep(GuideId::PandaBingo, 3, target);
}

int TutorialGuideLayer::tryShowPandaBingoGuide4(eng::Node* target)
{
    return featureStep(GuideId::PandaBingo, 4, target);
}

int TutorialGuideLayer::tryShowPandaHomeIconGuide(eng::Node* icon)
{
    return featureIconStep(GuideId::PandaHome, icon);
}

int TutorialGuideLayer::tryShowPandaHomeGuide1(eng::Node* target)
{
    return featureStep(GuideId::PandaHome, 1, target);
}

int TutorialGuideLayer::tryShowPandaHomeGuide2(eng::Node* target)
{
    return featureStep(GuideId::PandaHome, 2, target);
}

int TutorialGuideLayer::tryShowPandaHomeGuide3(eng::Node* target)
{
    return featureStep(GuideId::PandaHome, 3, target);
}

int TutorialGuideLayer::tryShowPandaMazeIconGuide(eng::Node* icon)
{
    return featureIconStep(GuideId::PandaMaze, icon);
}

int TutorialGuideLayer::tryShowPandaMazeGuide(int step, eng::Node* target)
{
    if (step < 1 || step > 9)
        return 0;
    return featureStep(GuideId::PandaMaze, step, target);
}

int TutorialGuideLayer::tryShowJollySantaIconGuide(eng::Node* icon)
{
    return featureIconStep(GuideId::JollySanta, icon);
}

int TutorialGuideLayer::tryShowJollySantaGuide1(eng::Node* target)
{
    return featureStep(GuideId::JollySanta, 1, target);
}

int TutorialGuideLayer::tryShowJollySantaGuide2(eng::Node* target)
{
    return featureStep(GuideId::JollySanta, 2, target);
}

int TutorialGuideLayer::tryShowDecorateHomeIconGuide(eng::Node* icon)
{
    // The icon has a guide id apart from DecorateHome, so this is row 0 of a separate guide.
    return featureIconStep(GuideId::DecorateHomeIcon, icon);
}

int TutorialGuideLayer::tryShowDecorateHomeGuide(int step, eng::Node* target)
{
    // Starts at 0, since the icon step lies under another id and row 0 is an ordinary step here.
    if (step < 0 || step > 4)
        return 0;
    return featureStep(GuideId::DecorateHome, step, target);
}

int TutorialGuideLayer::tryShowAsiaJourneyGuide(int step, eng::Node* target1, eng::Node* target2)
{
    if (step < 0 || step > 5)
        return 0;
    return featureStep(GuideId::AsiaJourney, step, target1, target2);
}

int TutorialGuideLayer::tryShowAsiaJourneyTaskGuide(eng::Node* target)
{
    // Looked up under its own id, apart from the numbered journey steps; the balloon guide below
    // does the same.
    return featureStep(GuideId::AsiaJourneyTask, 0, target);
}

int TutorialGuideLayer::tryShowAsiaFireBalloonGuide(eng::Node* target)
{
    return featureStep(GuideId::AsiaFireBalloon, 0, target);
}

int TutorialGuideLayer::tryShowAdventurePassIconGuide(eng::Node* icon)
{
    return featureIconStep(GuideId::AdventurePass, icon);
}

int TutorialGuideLayer::tryShowAdventurePassGuide1(eng::Node* target)
{
    return featureStep(GuideId::AdventurePass, 1, target);
}

int TutorialGuideLayer::tryShowAdventurePassGuide2(eng::Node* target)
{
    return featureStep(GuideId::AdventurePass, 2, target);
}

int TutorialGuideLayer::tryShowAdventurePassGuide3(eng::Node* target)
{
    return featureStep(GuideId::AdventurePass, 3, target);
}

int TutorialGuideLayer::tryShowAdventurePassGuide4(eng::Node* target1, eng::Node* target2)
{
    return featureStep(GuideId::AdventurePass, 4, target1, target2);
}

int TutorialGuideLayer::tryShowTreasureExpressIconGuide(eng::Node* icon)
{
    return featureIconStep(GuideId::TreasureExpress, icon);
}

int TutorialGuideLayer::tryShowTreasureExpressGuide1(eng::Node* target)
{
    return featureStep(GuideId::TreasureExpress, 1, target);
}

int TutorialGuideLayer::tryShowTreasureExpressGuide2(eng::Node* target)
{
    return featureStep(GuideId::TreasureExpress, 2, target);
}

int TutorialGuideLayer::tryShowJigsawIconGuide(eng::Node* icon)
{
    return featureIconStep(GuideId::Jigsaw, icon);
}

int TutorialGuideLayer::tryShowJigsawGuide1(eng::Node* target)
{
    return featureStep(GuideId::Jigsaw, 1, target);
}

int TutorialGuideLayer::tryShowJigsawGuide2(eng::Node* target)
{
    return featureStep(GuideId::Jigsaw, 2, target);
}

int TutorialGuideLayer::tryShowOpenBoxIconGuide(eng::Node* icon)
{
    return featureIconStep(GuideId::OpenBox, icon);
}

int TutorialGuideLayer::tryShowOpenBoxGuide1(eng::Node* target)
{
    return featureStep(GuideId::OpenBox, 1, target);
}

int TutorialGuideLayer::tryShowOpenBoxGuide2(eng::Node* target)
{
    return featureStep(GuideId::OpenBox, 2, target);
}

int TutorialGuideLayer::tryShowOpenBoxGuide3(eng::Node* target)
{
    return featureStep(GuideId::OpenBox, 3, target);
}

int TutorialGuideLayer::tryShowOpenBoxGuide4(eng::Node* target)
{
    return featureStep(GuideId::OpenBox, 4, target);
}

int TutorialGuideLayer::tryShowOpenBoxGuide5(eng::Node* target)
{
    // Step 5 needs a sixth row in the guide, as row 0 is the icon step; with fewer rows
    // featureStep returns 0.
    return featureStep(GuideId::OpenBox, 5, target);
}

int TutorialGuideLayer::tryShowMagicPairGuide(eng::Node* first, eng::Node* second)
{
    return featureStep(GuideId::MagicPair, 0, first, second);
}

int TutorialGuideLayer::tryShowSuperRouletteGuide0(eng::Node* spinButton)
{
    // This goes through featureStep, so whether the feature must be running depends on the guide's
    // runningForEveryStep.
    return featureStep(GuideId::SuperRoulette, 0, spinButton);
}
