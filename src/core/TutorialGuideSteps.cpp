// The tutorial steps of TutorialGuideLayer: the card-table guides at their fixed levels, the steps
// that keep their number under a key of their own, and the steps of features with a guide store.

#include "src/core/TutorialGuideLayer.h"

#include "src/cardgame/CardNode.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeBoosterButton.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/NodeStreakBar.h"
#include "src/core/NodeUndoButton.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/GameConfig.h"
#include "src/home/LayerPandaHome.h"
#include "src/farm/FarmMapLayer.h"
#include "src/merge/MergeConfig.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/minigames/LayerMagicPairBoard.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/passes/LayerAdventurePass.h"
#include "src/passes/LayerMonthlyQuest.h"
#include "src/passes/LayerSnowmanRiderEvent.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerTreasureExpressSale.h"
#include "src/home/LayerDecorateHomeEvent.h"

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
    const eng::Size size = node->contentSize();
    return node->toWorld({node->anchor().x * size.width, node->anchor().y * size.height});
}

/// The position in the parent's space.
eng::Vec2 positionOf(const eng::Node* node)
{
    return node ? node->position() : eng::Vec2{-100, -100};
}

/// Reads the step; when it is `step`, writes step + 1 and says so.
bool advance(const char* key, int step)
{
    if (getUserInt(key, 0) != step)
        return false;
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

eng::Ptr<eng::Action> blink()
{
    return eng::repeatForever(eng::seq(eng::fadeTo(0.5f, 128), eng::fadeTo(0.5f, 255)));
}

} // namespace

// --- card-table guides ---------------------------------------------------------------------------

TutorialGuideLayer* TutorialGuideLayer::attachToCardTable(eng::Node* screen, LayerCardTable* table)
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

int TutorialGuideLayer::offerFirstMoveGuide()
{
    if (!cardTable_ || LayerCardTable::getInstance() != cardTable_)
        return 0;
    CardTableModel& model = cardTable_->model();
    const auto firstFree = [&](auto pick) -> CardNode*
    {
        for (CardRef ref : model.tableCards())
        {
            const TableCard& c = model.card(ref);
            if (!c.removed && c.isFree() && pick(c))
                return cardTable_->nodeOf(ref);
        }
        return nullptr;
    };
    switch (LevelData::level())
    {
    case 1:
    {
        const CardRef playable = model.findRemovableCard();
        return playable == kNoCard ? 0 : tryShowLevel1Guide(cardTable_->nodeOf(playable));
    }
    case 23:
        return tryShowLevel23Guide(firstFree([](const TableCard& c) { return c.data.l > 0; }));
    case 41:
        return tryShowLevel41BombGuide(firstFree([](const TableCard& c) { return c.data.b > 0; }));
    case 81:
        return tryShowLevel81Guide(firstFree([](const TableCard& c) { return c.data.t == 22; }));
    case 601:
        return tryShowLevel601Guide(firstFree([](const TableCard& c) { return c.data.t == 9 || c.data.t == 10; }));
    default:
        return 0;
    }
}

int TutorialGuideLayer::cardGuide(CardNode* card, int flag, int level, int textId, int lines, int bubbleY,
                                  bool blinking, int faceState, bool stopActions)
{
    if (!card || LevelData::level() != level)
        return 0;
    if (flag >= 0)
    {
        if (cardGuideShown[size_t(flag)])
            return 0;
        cardGuideShown[size_t(flag)] = 1;
    }
    if (cardHighlight_)
    {
        cardHighlight_->setVisible(true);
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

int TutorialGuideLayer::tryShowLevel1Guide(CardNode* card)
{
    return cardGuide(card, -1, 1, 49, 2, 529, true, 0, false);
}

int TutorialGuideLayer::tryShowLevel2Guide()
{
    if (!cardTable_ || LayerCardTable::getInstance() != cardTable_ || cardTable_->model().stockCards().empty())
        return 0;
    return cardGuide(cardTable_->nodeOf(cardTable_->model().stockCards().front()), 0, 2, 50, 2, 360, false, 1);
}

int TutorialGuideLayer::tryShowLevel23Guide(CardNode* card)
{
    return cardGuide(card, 5, 23, 56, 2, 550, false, 0);
}

int TutorialGuideLayer::tryShowLevel41BombGuide(CardNode* card)
{
    return cardGuide(card, 6, 41, 57, 3, 550, false, 0);
}

int TutorialGuideLayer::tryShowLevel61CoinsGuide(CardNode* card)
{
    return cardGuide(card, 2, 61, 58, 2, 200, false, 0);
}

int TutorialGuideLayer::tryShowLevel81Guide(CardNode* card)
{
    const int shown = cardGuide(card, 1, 81, 59, 2, 550, true, 0);
    if (shown && cardHighlight_)
        cardHighlight_->setTag(2); // the tap only closes
    return shown;
}

int TutorialGuideLayer::tryShowComboRemoveGuide(CardNode* card)
{
    return cardGuide(card, 7, 81, 60, 2, 550, true, 0);
}

int TutorialGuideLayer::tryShowMedusaCardGuide(CardNode* card)
{
    if (getUserInt("medusa_guide", 0) != 1)
        return 0;
    cardGuide(card, 4, 501, 63, 2, 550, true, 0);
    return 1;
}

int TutorialGuideLayer::tryShowLevel601Guide(CardNode* card)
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
    showExplicit(LangText::getStringById(396), 2, 360, {{p.x - s, p.y + 90}, 2, 5, true, {p.x, p.y + 90}, 0, false},
                 target);
    return 1;
}

int TutorialGuideLayer::tryShowMergeGuide2(eng::Node* target1, eng::Node* target2)
{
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
    const eng::Vec2 q = target ? target->toWorld({102, 161}) : eng::Vec2{-100, -100};
    showExplicit(LangText::getStringById(399), 2, 550, {{640, 360}, 100, 10, true, {q.x + 135, q.y}, 90, true}, target);
    return 1;
}

int TutorialGuideLayer::tryShowMergeBuyItemGuide(eng::Node* target1, eng::Node* target2)
{
    if (!advance("merge_buy_item_guide", 0))
        return 0;
    const int bubbleY = originOf(target1).y <= 360 ? 520 : 200;
    showExplicit(LangText::getStringById(405), 3, bubbleY, {{640, 360}, 100, 9, false, {}, 0, true}, target1, target2);
    return 1;
}

int TutorialGuideLayer::tryShowMonthlyQuestGuide0(eng::Node* icon)
{
    if (!LayerMonthlyQuest::isUnlocked() || !hasTarget(icon) || !advance("monthly_guide", 0))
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

void TutorialGuideLayer::tryShowMissGuide(eng::Node* undoButton)
{
    if (!hasTarget(undoButton) || !advance("miss_guide", 0))
        return;
    const eng::Vec2 p = positionOf(undoButton);
    const float s = float(shift());
    const float right = float(UiTheme::screenSize - 1280);
    const bool fingerNew = childByName("guide") == nullptr;
    showExplicit(LangText::getStringById(51), 2, 360, {{p.x + s, p.y}, 1, 1, true, {p.x + right, p.y + 100}, 0, true},
                 nullptr);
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
    NodeUndoButton* copy = NodeUndoButton::create();
    copy->setNodes(look, holder);
    if (copy->timeline())
        copy->timeline()->play(15, 15, false);
    if (copy->button())
        copy->button()->setEnabled(false);
}

void TutorialGuideLayer::tryShowStreakGuide(eng::Node* streakBar)
{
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
    NodeStreakBar* copy = NodeStreakBar::create();
    copy->setNodes(bar, holder);
    if (!copy->parent())
        holder->addChild(copy);
    copy->updateView();
}

void TutorialGuideLayer::tryShowBoosterGuide(eng::Vec2 pos, GameItem booster)
{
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
    const std::string layout = theme >= 1 && theme <= 6 ? kThemed[theme - 1] : getTableString(772);
    removeChildByName("nodeContentNew");
    eng::ui::LayoutRoot* look = eng::ui::LayoutLoader::load(layout);
    addChild(look, 1, "nodeContentNew");
    look->setPosition(pos);
    if (NodeBoosterButton* copy = NodeBoosterButton::create(booster))
    {
        copy->setNodes(look, this);
        if (copy->button())
            copy->button()->setEnabled(false);
    }
}

// --- features with a guide store -------------------------------------------------------------------

int TutorialGuideLayer::tryShowFarmGuide(int step, const GuideStepStore& farmStore, eng::Node* target1,
                                         eng::Node* target2, eng::Node* target3)
{
    // step: text id, lines, bubble Y, finger rotation and offset, catcher scale and tag, dim, bubble
    static const GuideStepRow kFarm[12] = {
        {"hit_farm.csv", 66, 1, 170, 0, {0, 110}, 2, 1},
        {"hit_farm.csv", 67, 1, 300, 180, {0, -85}, 1, 1, 29},
        {"hit_farm.csv", 112, 1, 360, 0, {0, 120}, 1, 1},
        {"hit_farm.csv", 68, 1, 200, 0, {0, 110}, 2, 1},
        {"hit_farm.csv", 101, 2, 260, 90, {100, 0}, 2, 1},
        {"hit_farm.csv", 69, 2, 450, 0, {0, 130}, 6, 1, 27},
        {"hit_farm.csv", 71, 2, 120, 0, {0, 130}, 100, 100, 27, 0},
        {"hit_farm.csv", 71, 2, 560, 0, {0, 100}, 2, 1, 8, 170, 0, 0, 0},
        {"hit_farm.csv", 71, 2, 560, -90, {-100, 0}, 2, 1, 8, -1, 0, 0, 0},
        {"hit_farm.csv", 72, 2, 400, 0, {0, 120}, 1, 1, 8, -1, 0, 0, 1},
        {"hit_farm.csv", 73, 1, 500, -90, {-120, 0}, 1, 2, 28, -1, 0, 0, 1},
        {"hit_farm.csv", 74, 1, 500, 0, {0, 130}, 3, 1, 8, -1, 0, 0, 1},
    };
    if (step < 0 || step >= 12)
        return 0;
    return tryShowStep(farmStore, step, kFarm[step], target1, target2, target3);
}

int TutorialGuideLayer::farmStep(int step, eng::Node* t1, eng::Node* t2, eng::Node* t3)
{
    const GuideStepStore farm{[] { return FarmMapLayer::getGuideStep(); },
                              [](int v) { FarmMapLayer::setGuideStep(v); }};
    return tryShowFarmGuide(step, farm, t1, t2, t3);
}

int TutorialGuideLayer::tryShowMergeIntroGuide0()
{
    const GuideStepStore store{[] { return MergeConfig::get(EMergeConfig::IntroGuideStep); },
                               [](int v) { MergeConfig::set(EMergeConfig::IntroGuideStep, v); }};
    return tryShowStep(store, 0, {"hit_merge.csv", 51, 2, 200, 0, {0, 1200}, 100, 100}, nullptr);
}

int TutorialGuideLayer::tryShowMergeIntroGuide1()
{
    const GuideStepStore store{[] { return MergeConfig::get(EMergeConfig::IntroGuideStep); },
                               [](int v) { MergeConfig::set(EMergeConfig::IntroGuideStep, v); }};
    return tryShowStep(store, 1, {"hit_merge.csv", 52, 2, 200, 0, {0, 1200}, 100, 100}, nullptr);
}

int TutorialGuideLayer::tryShowMergeWelcomeBackGuide()
{
    int always = 0;
    const GuideStepStore store{[&always] { return always; }, [&always](int v) { always = v; }};
    return tryShowStep(store, 0, {"hit_merge.csv", 49, 2, 360, 0, {0, 1200}, 100, 100}, nullptr);
}

// --- egg smash -----------------------------------------------------------------------------------

namespace
{
GuideStepStore eggSmashStore()
{
    return {[] { return LayerEggSmash::getGuideStep(); }, [](int v) { LayerEggSmash::setGuideStep(v); }};
}

// step 0..4 on the language table: text id, lines, bubble Y, finger rotation and offset, catcher
// scale and tag, dim, bubble, catcher anchor
const GuideStepRow kEggSmash[5] = {
    {nullptr, 669, 3, 360, 90, {110, 0}},
    {nullptr, 670, 3, 160, 90, {190, 0}, 6, 2.2f, 13},
    {nullptr, 671, 1, 500, 0, {0, 110}, 3.5f, 0.8f},
    {nullptr, 672, 1, 500, 90, {120, 70}, 1.5f, 1.5f, 14, -1, 0, 0, -1, {0.5f, 0.2f}},
    {nullptr, 673, 2, 180, 90, {340, -75}, 6, 2.5f},
};
} // namespace

int TutorialGuideLayer::tryShowEggSmashIconGuide(eng::Node* icon)
{
    return tryShowIconStep(eggSmashStore(), LayerEggSmash::getSecondsLeft() >= 1, kEggSmash[0], icon);
}

int TutorialGuideLayer::tryShowEggSmashGuide(int step, eng::Node* target)
{
    if (step < 1 || step > 4)
        return 0;
    return tryShowStep(eggSmashStore(), step, kEggSmash[size_t(step)], target);
}

// --- snowman rider -------------------------------------------------------------------------------

namespace
{
GuideStepStore snowmanRiderStore()
{
    return {[] { return LayerSnowmanRiderEvent::getGuideStep(); },
            [](int v) { LayerSnowmanRiderEvent::setGuideStep(v); }};
}

// A ride's pause: the whole screen stays playable under an undimmed overlay.
constexpr GuideStepRow rideStep(int text, int lines, int rotation, eng::Vec2 offset)
{
    GuideStepRow row{nullptr, text, lines, 120, rotation, offset, 100, 100};
    row.dimOpacity = 0;
    row.playThrough = true;
    return row;
}

// step 0..4 on the language table: text id, lines, bubble Y, finger rotation and offset, catcher
// scale
const GuideStepRow kSnowmanRider[5] = {
    {nullptr, 618, 2, 480, 90, {110, 0}},
    {nullptr, 619, 1, 400, 0, {0, 110}, 3, 1},
    rideStep(620, 1, 180, {-120, 110}),
    rideStep(621, 1, 0, {-120, -80}),
    rideStep(622, 3, 0, {-120, 480}),
};
} // namespace

int TutorialGuideLayer::tryShowSnowmanRiderIconGuide(eng::Node* icon)
{
    return tryShowIconStep(snowmanRiderStore(), LayerSnowmanRiderEvent::getSecondsLeft() >= 1, kSnowmanRider[0], icon);
}

int TutorialGuideLayer::tryShowSnowmanRiderGuide(int step, eng::Node* target)
{
    if (step < 1 || step > 4)
        return 0;
    return tryShowStep(snowmanRiderStore(), step, kSnowmanRider[size_t(step)], target);
}

// --- panda bingo ---------------------------------------------------------------------------------

namespace
{
GuideStepStore pandaBingoStore()
{
    return {[] { return LayerPandaBingoEvent::getGuideStep(); }, [](int v) { LayerPandaBingoEvent::setGuideStep(v); }};
}

// step 0..4: text id, lines, bubble Y, finger rotation and offset, catcher scale and tag, dim,
// bubble scale
const GuideStepRow kPandaBingo[5] = {
    {"hit_bingo.csv", 0, 2, 360, 90, {110, 0}},
    {"hit_bingo.csv", 1, 1, 100, 90, {230, 0}, 100, 100, 22, 0, 0.9f},
    {"hit_bingo.csv", 2, 1, 460, 0, {0, 110}, 3, 1, 8, -1, 1.0f},
    {"hit_bingo.csv", 3, 2, 100, 90, {280, 20}, 100, 100, 23, 0},
    {"hit_bingo.csv", 4, 1, 460, 0, {0, 110}, 3, 1},
};
} // namespace

int TutorialGuideLayer::tryShowPandaBingoIconGuide(eng::Node* icon)
{
    return tryShowIconStep(pandaBingoStore(), LayerPandaBingoEvent::getSecondsLeft() >= 1, kPandaBingo[0], icon);
}

int TutorialGuideLayer::tryShowPandaBingoGuide1(eng::Node* target)
{
    return tryShowStep(pandaBingoStore(), 1, kPandaBingo[1], target);
}

int TutorialGuideLayer::tryShowPandaBingoGuide2(eng::Node* target)
{
    return tryShowStep(pandaBingoStore(), 2, kPandaBingo[2], target);
}

int TutorialGuideLayer::tryShowPandaBingoGuide3(eng::Node* target)
{
    return tryShowStep(pandaBingoStore(), 3, kPandaBingo[3], target);
}

int TutorialGuideLayer::tryShowPandaBingoGuide4(eng::Node* target)
{
    return tryShowStep(pandaBingoStore(), 4, kPandaBingo[4], target);
}

// --- panda home ----------------------------------------------------------------------------------

namespace
{
GuideStepStore pandaHomeStore()
{
    return {[] { return LayerPandaHome::getGuideStep(); }, [](int v) { LayerPandaHome::setGuideStep(v); }};
}

// step 0..3: text id, lines, bubble Y, finger rotation and offset, catcher scale and tag, dim,
// bubble scale, bubble X, bubble shown, catcher anchor
const GuideStepRow kPandaHome[4] = {
    {nullptr, 654, 2, 480, 90, {110, 0}},
    {nullptr, 655, 1, 505, 0, {0, 160}, 3, 2},
    {nullptr, 656, 1, 505, -90, {-190, 200}, 3.5f, 2.5f, 12, -1, 0, 0, -1, {0.5f, 0.1f}},
    {nullptr, 657, 2, 580, 90, {170, 230}, 3.2f, 3.2f},
};
} // namespace

int TutorialGuideLayer::tryShowPandaHomeIconGuide(eng::Node* icon)
{
    return tryShowIconStep(pandaHomeStore(), LayerPandaHome::getSecondsLeft() >= 1, kPandaHome[0], icon);
}

int TutorialGuideLayer::tryShowPandaHomeGuide1(eng::Node* target)
{
    return tryShowStep(pandaHomeStore(), 1, kPandaHome[1], target);
}

int TutorialGuideLayer::tryShowPandaHomeGuide2(eng::Node* target)
{
    return tryShowStep(pandaHomeStore(), 2, kPandaHome[2], target);
}

int TutorialGuideLayer::tryShowPandaHomeGuide3(eng::Node* target)
{
    return tryShowStep(pandaHomeStore(), 3, kPandaHome[3], target);
}

namespace
{
GuideStepStore pandaMazeStore()
{
    return {[] { return PandaMazeLayer::getGuideStep(); }, [](int v) { PandaMazeLayer::setGuideStep(v); }};
}

// step 0..9: text id, lines, bubble Y, finger rotation and offset, catcher scale and tag, dim,
// bubble scale, bubble X, bubble shown
const GuideStepRow kPandaMaze[10] = {
    {"hit_panda_maze.csv", 0, 3, 360, 90, {110, 0}},
    {"hit_panda_maze.csv", 1, 2, 380, 180, {0, -100}, 6, 1},
    {"hit_panda_maze.csv", 2, 1, 380, 0, {0, 110}, 3, 1},
    {"hit_panda_maze.csv", 3, 1, 560, 0, {0, 180}, 20, 20, 8, 0},
    {"hit_panda_maze.csv", 4, 3, 300, 180, {250, 320}, 20, 20, 8, 0},
    {"hit_panda_maze.csv", 5, 2, 250, -90, {610, 310}, 20, 20, 15, 0, 0, 575},
    {"hit_panda_maze.csv", 10, 2, 460, 0, {0, 115}, 1, 1, 8, -1, 0, 675},
    {"hit_panda_maze.csv", 11, 2, 380, 180, {0, -100}, 6, 1, 8, -1, 0, 675},
    {"hit_panda_maze.csv", 12, 2, 150, 0, {35, 155}, 1, 1, 16, -1, 0, 675, 0},
    {"hit_panda_maze.csv", 12, 2, 340, 180, {0, -180}, 3, 3, 8, 0, 0, 0, 1},
};
} // namespace

int TutorialGuideLayer::tryShowPandaMazeIconGuide(eng::Node* icon)
{
    return tryShowIconStep(pandaMazeStore(), PandaMazeLayer::getSecondsLeft() >= 1, kPandaMaze[0], icon);
}

int TutorialGuideLayer::tryShowPandaMazeGuide(int step, eng::Node* target)
{
    if (step < 1 || step > 9)
        return 0;
    return tryShowStep(pandaMazeStore(), step, kPandaMaze[size_t(step)], target);
}

// --- jolly santa ---------------------------------------------------------------------------------

namespace
{
GuideStepStore jollySantaStore()
{
    return {[] { return LayerJollySantaEvent::getGuideStep(); }, [](int v) { LayerJollySantaEvent::setGuideStep(v); }};
}

// step 0..2: text id, lines, bubble Y, finger rotation and offset, catcher scale and tag, dim
const GuideStepRow kJollySanta[3] = {
    {"hit_jolly_santa.csv", 1, 2, 360, 90, {110, 0}},
    {"hit_jolly_santa.csv", 2, 2, 360, 90, {210, 0}, 3, 1},
    {"hit_jolly_santa.csv", 3, 3, 130, 90, {180, 0}, 6, 4, 17, 0},
};
} // namespace

int TutorialGuideLayer::tryShowJollySantaIconGuide(eng::Node* icon)
{
    return tryShowIconStep(jollySantaStore(), LayerJollySantaEvent::getSecondsLeft() >= 1, kJollySanta[0], icon);
}

int TutorialGuideLayer::tryShowJollySantaGuide1(eng::Node* target)
{
    return tryShowStep(jollySantaStore(), 1, kJollySanta[1], target);
}

int TutorialGuideLayer::tryShowJollySantaGuide2(eng::Node* target)
{
    return tryShowStep(jollySantaStore(), 2, kJollySanta[2], target);
}

// --- decorate home --------------------------------------------------------------------------------

namespace
{
GuideStepStore decorateHomeIconStore()
{
    return {[] { return LayerDecorateHomeEvent::getGuideStep(); },
            [](int v) { LayerDecorateHomeEvent::setGuideStep(v); }};
}

GuideStepStore decorateHomeBoardStore()
{
    return {[] { return LayerDecorateHomeEvent::getRawIndex2(); },
            [](int v) { LayerDecorateHomeEvent::setRawIndex2(v); }};
}

// the icon step, then board steps 0..4: text id, lines, bubble Y, finger rotation and offset,
// catcher scale and tag, dim
const GuideStepRow kDecorateHomeIcon = {"hit_decorate_home.csv", 1, 3, 360, 90, {110, 0}};
const GuideStepRow kDecorateHome[5] = {
    {"hit_decorate_home.csv", 2, 1, 150, -90, {-220, 0}, 3.2f, 2, 18, 0},
    {"hit_decorate_home.csv", 3, 2, 150, -90, {-220, 0}, 3.4f, 2.2f, 19, 0},
    {"hit_decorate_home.csv", 4, 2, 600, 90, {140, 250}, 30, 30, 20},
    {"hit_decorate_home.csv", 5, 2, 360, -90, {-160, 0}, 3, 3, 9},
    {"hit_decorate_home.csv", 6, 3, 120, 90, {220, 90}, 3, 3, 21, 0},
};
} // namespace

int TutorialGuideLayer::tryShowDecorateHomeIconGuide(eng::Node* icon)
{
    return tryShowIconStep(decorateHomeIconStore(), LayerDecorateHomeEvent::getSecondsLeft() >= 1, kDecorateHomeIcon,
                           icon);
}

int TutorialGuideLayer::tryShowDecorateHomeGuide(int step, eng::Node* target)
{
    if (step < 0 || step > 4)
        return 0;
    return tryShowStep(decorateHomeBoardStore(), step, kDecorateHome[size_t(step)], target);
}

namespace
{
using Journey = LayerAsiaJourneyEvent;

GuideStepStore asiaJourneyStore()
{
    return {[] { return Journey::getGuideStep(); }, [](int v) { Journey::setGuideStep(v); }};
}

GuideStepStore asiaJourneyTaskStore()
{
    return {[] { return Journey::getJourneyGuideIndex(); }, [](int v) { Journey::setJourneyGuideIndex(v); }};
}

GuideStepStore asiaFireBalloonStore()
{
    return {[] { return Journey::getFireBalloonIndex(); }, [](int v) { Journey::setFireBalloonIndex(v); }};
}

// steps 0..5, then the task step and the fire-balloon step: text id, lines, bubble Y, finger
// rotation and offset, catcher scale and tag, dim
const GuideStepRow kAsiaJourney[8] = {
    {"hit_asia_journey.csv", 54, 2, 360, 0, {0, 1000}, 100, 100, 8, 0},
    {"hit_asia_journey.csv", 55, 2, 260, 180, {0, -110}, 100, 100},
    {"hit_asia_journey.csv", 56, 2, 360, 0, {0, 110}},
    {"hit_asia_journey.csv", 58, 2, 300, 0, {0, 110}, 2, 2},
    {"hit_asia_journey.csv", 59, 2, 500, 0, {0, 110}, 100, 100},
    {"hit_asia_journey.csv", 60, 2, 350, 0, {0, 110}, 1, 1},
    {"hit_asia_journey.csv", 57, 2, 550, 0, {0, 1000}, 100, 100},
    {"hit_asia_journey.csv", 61, 2, 600, 0, {0, 1000}, 100, 100},
};
} // namespace

int TutorialGuideLayer::tryShowAsiaJourneyGuide(int step, eng::Node* target1, eng::Node* target2)
{
    if (step < 0 || step > 5)
        return 0;
    return tryShowStep(asiaJourneyStore(), step, kAsiaJourney[size_t(step)], target1, target2);
}

int TutorialGuideLayer::tryShowAsiaJourneyTaskGuide(eng::Node* target)
{
    return tryShowStep(asiaJourneyTaskStore(), 0, kAsiaJourney[6], target);
}

int TutorialGuideLayer::tryShowAsiaFireBalloonGuide(eng::Node* target)
{
    return tryShowStep(asiaFireBalloonStore(), 0, kAsiaJourney[7], target);
}

namespace
{
GuideStepStore adventurePassStore()
{
    return {[] { return LayerAdventurePass::getGuideStep(); }, [](int v) { LayerAdventurePass::setGuideStep(v); }};
}

// step 0..4: text id, lines, bubble Y, finger rotation and offset, catcher scale and tag
const GuideStepRow kAdventurePass[5] = {
    {"hit_adventure_pass.csv", 0, 2, 360, 90, {110, 0}},
    {"hit_adventure_pass.csv", 1, 2, 520, 90, {190, 0}, 3, 2.4f, 26},
    {"hit_adventure_pass.csv", 2, 1, 200, 0, {0, 80}, 3, 0.5f, 26},
    {"hit_adventure_pass.csv", 3, 1, 220, 180, {0, -90}, 100, 100, 26},
    {"hit_adventure_pass.csv", 4, 2, 500, 90, {130, 0}, 100, 100, 26},
};
} // namespace

int TutorialGuideLayer::tryShowAdventurePassIconGuide(eng::Node* icon)
{
    return tryShowIconStep(adventurePassStore(), LayerAdventurePass::getSecondsLeft() >= 1, kAdventurePass[0], icon);
}

int TutorialGuideLayer::tryShowAdventurePassGuide1(eng::Node* target)
{
    return tryShowStep(adventurePassStore(), 1, kAdventurePass[1], target);
}

int TutorialGuideLayer::tryShowAdventurePassGuide2(eng::Node* target)
{
    return tryShowStep(adventurePassStore(), 2, kAdventurePass[2], target);
}

int TutorialGuideLayer::tryShowAdventurePassGuide3(eng::Node* target)
{
    return tryShowStep(adventurePassStore(), 3, kAdventurePass[3], target);
}

int TutorialGuideLayer::tryShowAdventurePassGuide4(eng::Node* target1, eng::Node* target2)
{
    return tryShowStep(adventurePassStore(), 4, kAdventurePass[4], target1, target2);
}

// --- treasure express ----------------------------------------------------------------------------

namespace
{
// step 0..2 of "te_guide": the icon, the spin button, the train.
const GuideStepRow kTreasureExpress[3] = {
    {LayerTreasureExpressSale::kTextFile, 1, 2, 500, 90, {90, 0}},
    {LayerTreasureExpressSale::kTextFile, 2, 1, 150, 180, {0, -90}, 1, 1, 8, -1, 0, 0, -1, {-1, -1}, false, true},
    {LayerTreasureExpressSale::kTextFile, 4, 2, 360, 0, {0, 90}, 100, 100, 6, -1, 0, 0, -1, {-1, -1}, false, true},
};
} // namespace

int TutorialGuideLayer::tryShowTreasureExpressIconGuide(eng::Node* icon)
{
    return tryShowIconStep(GuideStepStore::key("te_guide"), LayerTreasureExpressSale::getSecondsLeft() >= 1,
                           kTreasureExpress[0], icon);
}

int TutorialGuideLayer::tryShowTreasureExpressGuide1(eng::Node* target)
{
    if (LayerTreasureExpressSale::getSecondsLeft() < 1)
        return 0;
    return tryShowStep(GuideStepStore::key("te_guide"), 1, kTreasureExpress[1], target);
}

int TutorialGuideLayer::tryShowTreasureExpressGuide2(eng::Node* target)
{
    if (LayerTreasureExpressSale::getSecondsLeft() < 1)
        return 0;
    return tryShowStep(GuideStepStore::key("te_guide"), 2, kTreasureExpress[2], target);
}

// --- jigsaw --------------------------------------------------------------------------------------

namespace
{
GuideStepStore jigsawStore()
{
    return {[] { return LayerJigsawEvent::getGuideStep(); }, [](int v) { LayerJigsawEvent::setGuideStep(v); }};
}

// step 0..2: text id, lines, bubble Y, finger rotation and offset
const GuideStepRow kJigsaw[3] = {
    {"hit_flower_sale.csv", 7, 2, 480, 90, {110, 0}},
    {"hit_flower_sale.csv", 8, 2, 480, -90, {-150, 60}},
    {"hit_flower_sale.csv", 12, 1, 480, -90, {-150, -20}},
};
} // namespace

int TutorialGuideLayer::tryShowJigsawIconGuide(eng::Node* icon)
{
    return tryShowIconStep(jigsawStore(), LayerJigsawEvent::getSecondsLeft() >= 1, kJigsaw[0], icon);
}

int TutorialGuideLayer::tryShowJigsawGuide1(eng::Node* target)
{
    return tryShowStep(jigsawStore(), 1, kJigsaw[1], target);
}

int TutorialGuideLayer::tryShowJigsawGuide2(eng::Node* target)
{
    return tryShowStep(jigsawStore(), 2, kJigsaw[2], target);
}

// --- open box ------------------------------------------------------------------------------------

namespace
{
GuideStepStore openBoxStore()
{
    return {[] { return LayerOpenBoxEvent::getGuideStep(); }, [](int v) { LayerOpenBoxEvent::setGuideStep(v); }};
}

// step 0..5: text id (step + 1), lines, bubble Y, finger rotation and offset, catcher scale and tag
const GuideStepRow kOpenBox[6] = {
    {LayerOpenBoxEvent::kTextFile, 1, 3, 360, 90, {110, 0}},
    {LayerOpenBoxEvent::kTextFile, 2, 2, 360, 90, {115, 64}, 1.4f, 2, 25},
    {LayerOpenBoxEvent::kTextFile, 3, 1, 580, -90, {-135, 0}, 1.6f, 1},
    {LayerOpenBoxEvent::kTextFile, 4, 1, 420, 0, {0, 145}, 5, 1.5f, 24},
    {LayerOpenBoxEvent::kTextFile, 5, 1, 200, 180, {0, -150}, 5, 1.5f},
    {LayerOpenBoxEvent::kTextFile, 6, 2, 200, 180, {0, -150}, 3, 1.2f},
};
} // namespace

int TutorialGuideLayer::tryShowOpenBoxIconGuide(eng::Node* icon)
{
    // The bubble stands 150 above the icon.
    GuideStepRow row = kOpenBox[0];
    if (icon)
        row.bubbleY = int(icon->toWorld({0, 0}).y + 150);
    return tryShowIconStep(openBoxStore(), LayerOpenBoxEvent::getSecondsLeft() >= 1, row, icon);
}

int TutorialGuideLayer::tryShowOpenBoxGuide1(eng::Node* target)
{
    return tryShowStep(openBoxStore(), 1, kOpenBox[1], target);
}

int TutorialGuideLayer::tryShowOpenBoxGuide2(eng::Node* target)
{
    return tryShowStep(openBoxStore(), 2, kOpenBox[2], target);
}

int TutorialGuideLayer::tryShowOpenBoxGuide3(eng::Node* target)
{
    return tryShowStep(openBoxStore(), 3, kOpenBox[3], target);
}

int TutorialGuideLayer::tryShowOpenBoxGuide4(eng::Node* target)
{
    return tryShowStep(openBoxStore(), 4, kOpenBox[4], target);
}

int TutorialGuideLayer::tryShowOpenBoxGuide5(eng::Node* target)
{
    return tryShowStep(openBoxStore(), 5, kOpenBox[5], target);
}

// --- magic pair --------------------------------------------------------------------------------

int TutorialGuideLayer::tryShowMagicPairGuide(eng::Node* first, eng::Node* second)
{
    const GuideStepStore store{[] { return LayerMagicPairBoard::readConfig(MagicPairConfig::GuideStep); },
                               [](int v) { LayerMagicPairBoard::saveConfig(MagicPairConfig::GuideStep, v); }};
    return tryShowStep(store, 0, {nullptr, 368, 3, 250, 270, {-110, 0}, 2, 2}, first, second);
}

// --- super roulette ------------------------------------------------------------------------------

int TutorialGuideLayer::tryShowSuperRouletteGuide0(eng::Node* spinButton)
{
    const GuideStepStore store{[] { return LayerSuperRoulette::getGuideStep(); },
                               [](int v) { LayerSuperRoulette::setGuideStep(v); }};
    return tryShowStep(store, 0, {LayerSuperRoulette::kTexts, 5, 1, 500, 0, {0, 120}, 100, 100}, spinButton);
}
