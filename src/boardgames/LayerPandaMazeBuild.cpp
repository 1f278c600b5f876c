/*
 * Runs the building screen on two counters: the stored build count and the static buildIndex that
 * the screen draws. init loads buildIndex from the store and gives each part a node and a
 * timeline. A build tap goes through buy, which pays and raises the stored count, then playBuild,
 * which animates the part and raises buildIndex; when the particle lands, arrive refreshes the
 * texts and, if a stage is complete, opens the stage chest. ready_ shuts out taps during the
 * opening and while a build plays.
 */
#include "src/boardgames/LayerPandaMazeBuild.h"

#include "src/boardgames/LayerPandaMazeChestRewardBox.h"
#include "src/boardgames/LayerPandaMazeComplete.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/boardgames/PandaMazePopup.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Particles.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <string>

namespace
{

// Each finished part loops from frame 50 to its entry here. An entry of 50 makes that loop a
// single frame, so the part stands still; index 1 moves through frames 50 to 170.
constexpr std::array<int, LayerPandaMazeBuild::kParts> kPartEndFrame = {50, 170, 50,  50,  50,  170, 150, 50,  230, 50,
                                                                        50, 50,  150, 50,  50,  50,  50,  50,  50,  150,
                                                                        50, 50,  50,  150, 150, 155, 170, 150, 50,  50};

// Function-local storage that outlives the screen, so popups can read the rewards through
// stageRewards(). The next completed stage replaces the contents, and callers hold a reference,
// not a copy.
std::vector<Item>& lastStageRewards()
{
    static std::vector<Item> rewards;
    return rewards;
}

// Parts count from 0 in code and from 1 in file names: part 0 loads buildItem_01 and part 29 loads
// buildItem_30.
std::string partFile(int i)
{
    char name[64];
    std::snprintf(name, sizeof name, "shape/reach/globe/buildItem_%02d.csb", i + 1);
    return name;
}

} // namespace

// Trails the stored count by one between buy and the end of playBuild, and differs from it after
// the last part, when this holds 30 and the store has started over.
int LayerPandaMazeBuild::buildIndex = 0;

LayerPandaMazeBuild* LayerPandaMazeBuild::create()
{
    return eng::makeObject<LayerPandaMazeBuild>();
}

const std::vector<Item>& LayerPandaMazeBuild::stageRewards()
{
    return lastStageRewards();
}

int LayerPandaMazeBuild::completedStage()
{
    return completedStage(buildIndex);
}

// Matches only the exact end of a stage: 8 = 4 + 4 gives stage 1, while 7, 9 and 0 give -1.
int LayerPandaMazeBuild::completedStage(int count)
{
    for (int s = 0; s < 6; ++s)
        if (count == kStageStart[size_t(s)] + kStageSize[size_t(s)])
            return s;
    return -1;
}

// Takes the last stage whose start is not above the count. A count that has just ended a stage
// therefore lies in the next one: 3 gives stage 0 and 4 gives stage 1. 30 stays in stage 5, and a
// negative count gives 0.
int LayerPandaMazeBuild::stageOf(int count)
{
    int stage = 0;
    for (int s = 0; s < 6; ++s)
        if (count >= kStageStart[size_t(s)])
            stage = s;
    return stage;
}

int LayerPandaMazeBuild::partEndFrame(int i)
{
    return i >= 0 && i < kParts ? kPartEndFrame[size_t(i)] : 50;
}

bool LayerPandaMazeBuild::init()
{
    if (!Node::init())
        return false;
    // onButton drops taps, the close button's too, until the opening has played and sets this.
    ready_ = false;
    playSound("twostoryOnto_pla_unknown");
    // The whole root moves right by m. The counters and hints then move back by m, a net shift of
    // 0, and the close box moves by m again, a net shift of 2m.
    const float m = float(UiTheme::layoutOffsetX());
    root_ = eng::ui::LayoutLoader::load(mazeEntry(2267));
    root_->setName(kRootName);
    addChild(root_);
    root_->setPositionX(root_->positionX() + m);
    timeline_ = root_->runTimeline();

    addTouchDim(root_, mazeChild<eng::Node>(root_, 6), 220);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::Node* content = mazeChild<eng::Node>(root_, 41);
    container_ = mazeChild<eng::Node>(content, 45);
    eng::Node* top = mazeChild<eng::Node>(root_, 42);
    eng::Node* closeBox = mazeChild<eng::Node>(top, 2273);
    closeBox->setPositionX(closeBox->positionX() + m);
    close_ = mazeChild<eng::ui::Button>(closeBox, 50);
    wireMazeButton(close_, kTagClose, handler);
    UiTheme::updateButtonCloseTheme(close_);
    eng::Node* counters = mazeChild<eng::Node>(top, 44);
    counters->setPositionX(counters->positionX() - m);
    auto* harvestCounter = mazeChild<eng::ui::Button>(counters, 2031);
    wireMazeButton(harvestCounter, 2031, handler);
    // The counter goes through the same wiring as the buttons but takes no taps; its tag has no
    // case in onButton.
    harvestCounter->setEnabled(false);
    harvestText_ = eng::ui::child<eng::ui::Text>(mazeChild<eng::Node>(harvestCounter, 923), "Text");
    NodeCoins* coins = NodeCoins::create();
    coins->setNodes(mazeChild<eng::Node>(counters, 317), this, false);
    eng::Node* progress = mazeChild<eng::Node>(top, 137);
    mazeChild<eng::ui::Text>(progress, 104)->setText(LangText::formatThousands(kBuildingCoins));
    progressText_ = eng::ui::child<eng::ui::Text>(progress, "Text");

    eng::Node* stage = mazeChild<eng::Node>(top, 2282);
    eng::Node* pictures = mazeChild<eng::Node>(stage, 2283);
    for (int s = 0; s < 6; ++s)
        stagePictures_[size_t(s)] = mazeChild<eng::Node>(pictures, 2284, s + 1);
    stageText_ = mazeChild<eng::ui::Text>(stage, 1083);
    stageLabel_ = mazeChild<eng::ui::Text>(stage, 1346);
    const bool english = LangText::getLanguageIndex() == 0;
    // Language index 0 shows the stage as a picture, the others as a text label. updateStage keeps
    // both up to date, so it need not know the language.
    pictures->setVisible(english);
    stageLabel_->setVisible(!english);

    // A building left full by an earlier version would block the button for ever: the next one
    // starts instead.
    if (PandaMazeLayer::getBuildIndex() >= kParts)
    {
        ENG_LOGW("panda maze build count %d found full; the next building starts", PandaMazeLayer::getBuildIndex());
        // Passing -1 starts the count over at 0; it is not a step back by one.
        PandaMazeLayer::addBuildIndex(-1);
    }
    // Must follow the reset above: from here on init relies on a part still being left to build,
    // for the marker's cost and position.
    buildIndex = PandaMazeLayer::getBuildIndex();
    for (int i = 0; i < kParts; ++i)
    {
        eng::Node* node = mazeChild<eng::Node>(container_, 102, i + 1);
        parts_[size_t(i)] = node;
        // The timeline rests at frame 0 and the node stays hidden until the part is built. Parts
        // already built are posed at frame 15 here, and the loop at the end of init starts their
        // idle motion.
        partTimelines_[size_t(i)] = playNodeTimeline(node, partFile(i), 0, 0, false);
        node->setVisible(false);
        if (i < buildIndex)
        {
            partTimelines_[size_t(i)]->play(15, 15, false);
            node->setVisible(true);
        }
    }
    // One marker node carries the cost and the build button, and updateView moves it to the next
    // part to build.
    buildNode_ = mazeChild<eng::Node>(container_, 2292);
    buildTimeline_ = playNodeTimeline(buildNode_, mazeEntry(2293), 20, 20, false);
    costText_ = mazeChild<eng::ui::Text>(eng::ui::child<eng::Node>(buildNode_, "block"), 254);
    build_ = mazeChild<eng::ui::Button>(buildNode_, 1570);
    wireMazeButton(build_, kTagBuild, handler);

    hint_ = mazeChild<eng::ui::Button>(root_, 49);
    wireMazeButton(hint_, kTagHint, handler);
    hint_->setVisible(false);
    hint_->setPositionX(hint_->positionX() - m);
    hint2_ = mazeChild<eng::Node>(root_, 2007);
    hint2_->setVisible(false);
    hint2_->setPositionX(hint2_->positionX() - m);

    tip_ = mazeChild<eng::Node>(content, 2070);
    tipTimeline_ = playNodeTimeline(tip_, mazeEntry(2071), 0, 0, false);
    std::string tipText = mazeText(12);
    LangText::setLangStringWrapped(mazeChild<eng::ui::Text>(mazeChild<eng::Node>(tip_, 2072), 111), tipText, 2);

    // The maze guide's step 8, tapped through on this screen, leads to its last step.
    TutorialGuideLayer::setTagAction(16,
                                     [](eng::Node* layer)
                                     {
                                         if (auto* screen = dynamic_cast<LayerPandaMazeBuild*>(layer))
                                             screen->showFinalGuide();
                                     });
    timeline_->play(0, 20, false);
    updateView();
    updateStage();
    // The opening runs 20 frames and this waits 25, so the marker's idle loop, the taps and the
    // guide that points at the marker start once the layout has settled.
    runAction(eng::seq(eng::delay(25.0f / 60.0f), eng::callFunc(
                                                      [this]
                                                      {
                                                          ready_ = true;
                                                          buildTimeline_->play(30, 140, true);
                                                          if (TutorialGuideLayer::instance)
                                                              TutorialGuideLayer::instance->tryShowPandaMazeGuide8(
                                                                  buildNode_);
                                                      })));
    for (int i = 0; i < kParts; ++i)
    {
        parts_[size_t(i)]->setVisible(i < buildIndex);
        if (i < buildIndex)
            partTimelines_[size_t(i)]->play(50, partEndFrame(i), true);
    }
    return true;
}

// Gives the marker's place for a part. Indexes 4, 5 and 17 need the marker away from the part's
// own origin. The index is not checked here, so callers must pass 0 to 29.
eng::Vec2 LayerPandaMazeBuild::partPosition(int i) const
{
    eng::Vec2 at = parts_[size_t(i)]->position();
    if (i == 4)
        at += {220, -95};
    else if (i == 5)
        at += {210, -35};
    else if (i == 17)
        at += {49, 6};
    return at;
}

// With all 30 parts built there is no next cost or place, so the marker is left as it was and just
// the progress, then "30/30", and the harvest count change.
void LayerPandaMazeBuild::updateView()
{
    if (buildIndex >= 0 && buildIndex < kParts)
    {
        costText_->setText(std::to_string(PandaMazeLayer::getBuildCost(buildIndex)));
        buildNode_->setPosition(partPosition(buildIndex));
    }
    progressText_->setText(std::to_string(buildIndex) + "/30");
    harvestText_->setText(std::to_string(PandaMazeLayer::getHarvestCount()));
}

// Shows progress within the current stage: buildIndex 10 lies in stage 2, which starts at 8 and
// has 5 parts, so the text is "2/5" and the label ends in 3. At 30 no stage is left and the texts
// stay as they are.
void LayerPandaMazeBuild::updateStage()
{
    if (buildIndex >= kParts || buildIndex < 0)
        return;
    const int s = stageOf(buildIndex);
    for (int k = 0; k < 6; ++k)
        stagePictures_[size_t(k)]->setVisible(k == s);
    LangText::setLangString(stageLabel_, mazeText(41) + " " + std::to_string(s + 1));
    stageText_->setText(std::to_string(buildIndex - kStageStart[size_t(s)]) + "/" +
                        std::to_string(kStageSize[size_t(s)]));
}

void LayerPandaMazeBuild::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // The feedback call comes first, so a button still reacts to touch while ready_ holds its
    // action back.
    if (!popupButtonFeedback(sender, event) || !ready_)
        return;
    switch (sender->tag())
    {
    case kTagHint:
        hint_->setVisible(false);
        hint2_->setVisible(false);
        break;
    case kTagBuild:
        if (buildIndex < 0 || buildIndex >= kParts)
            break;
        // Too little harvest spends nothing. The tip runs 120 frames, 2 s at 60 frames a second,
        // and taps are held off for as long, so it is not restarted midway.
        if (PandaMazeLayer::getHarvestCount() < PandaMazeLayer::getBuildCost(buildIndex))
        {
            ready_ = false;
            tipTimeline_->play(0, 120, false);
            runAction(eng::seq(eng::delay(2.0f), eng::callFunc([this] { ready_ = true; })));
            break;
        }
        playSound("twostoryOnto_dog_engine");
        ready_ = false;
        // buy has to come before playBuild: it reads the cost and the new count from buildIndex,
        // which playBuild then raises. The harvest text is set at once because updateView runs
        // only when the particle lands.
        buy();
        harvestText_->setText(std::to_string(PandaMazeLayer::getHarvestCount()));
        playBuild();
        break;
    case kTagClose:
        close();
        break;
    default:
        break;
    }
}

// Pays for part buildIndex without changing buildIndex. With buildIndex 7 the new count is 8,
// which ends stage 1, so that stage's rewards are paid in the same batch.
void LayerPandaMazeBuild::buy()
{
    const int count = buildIndex + 1;
    const int stage = completedStage(count);
    std::vector<Item>& rewards = lastStageRewards();
    // Opened before the first change so that the spending, the count and the rewards are committed
    // together at the end.
    eng::KeyValueStore::Batch batch;
    PandaMazeLayer::addHarvestCount(-PandaMazeLayer::getBuildCost(buildIndex));
    PandaMazeLayer::addBuildIndex(1);
    if (stage >= 0)
    {
        // The stage's rewards are drawn and paid with the part that completes it.
        rewards = LayerPandaMazeComplete::drawRewards(count);
        for (const Item& reward : rewards)
        {
            // Coins are noted as held before they join the balance, so the counters can leave them
            // out until their flight counts them in.
            if (reward.item == GameItem::Coins)
                heldCoins_.add(reward.count);
            GameItemStore::addCount(reward.item, reward.count);
        }
        // The last part pays twice: the rewards of stage 5 drawn above, then the fixed sum for the
        // building.
        if (count == kParts)
        {
            // The finished building's coins, and the next building starts from part 1.
            heldCoins_.add(kBuildingCoins);
            CoinBalance::addCoins(kBuildingCoins);
            PandaMazeLayer::addBuildIndex(-1);
        }
    }
    if (!batch.commit())
        ENG_LOGE("panda maze build %d could not be written", count);
}

void LayerPandaMazeBuild::playBuild()
{
    // The callbacks below run after buildIndex has moved on, so they need this copy of the part's
    // index.
    const int b = buildIndex;
    if (b < 0 || b >= kParts)
        return;
    buildTimeline_->play(140, 160, false);
    eng::Node* part = parts_[size_t(b)];
    eng::Ptr<eng::ui::Timeline> partTimeline = partTimelines_[size_t(b)];
    part->setVisible(true);
    partTimeline->play(0, 20, false);
    // The part's entry takes 20 frames, 1/3 s at 60 frames a second, and its idle loop follows.
    // The callback keeps its own reference to the timeline.
    part->runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                          [b, partTimeline]
                                                          {
                                                              playSound("twostoryOnto_pen_canadian");
                                                              partTimeline->play(50, partEndFrame(b), true);
                                                          })));
    PandaMazeLayer::playEffect(container_, part->position(), "shape/reach/url_rainfall.csb", 160);

    // Both ends are in world coordinates, and toNode turns them into this node's own, since the
    // particle becomes its child.
    const eng::Vec2 start = buildNode_->toWorld({});
    const eng::Vec2 target{float(UiTheme::layoutOffsetX()) + 1056.5f, 654};
    if (eng::Particles* particle = eng::Particles::create("shape/reach/lesson/boor_floor.plist"))
    {
        particle->setAnchor({0, 0});
        particle->setPosition(toNode(start));
        addChild(particle);
        // After a 1 s flight arrive starts the marker's 20-frame entry at the next part. The 1/3 s
        // wait covers that entry, and only then do the marker's idle loop and the taps resume.
        // removeSelf stays last so that the callbacks have run before the particle goes.
        particle->runAction(
            eng::seq(eng::curveTo(1.0f, toNode(GameItemStore::getFlyControlPoint(start, target)),
                                  toNode(GameItemStore::getFlyControlPoint(start, target)), toNode(target)),
                     eng::callFunc([this] { arrive(); }), eng::hide(), eng::delay(1.0f / 3.0f),
                     eng::callFunc(
                         [this]
                         {
                             ready_ = true;
                             if (buildIndex < kParts)
                                 buildTimeline_->play(30, 140, true);
                         }),
                     eng::removeSelf()));
    }
    else
        ENG_LOGW("panda maze build particle missing; the build arrives at once");
    // Every later step sees the new count (30 after the last part, though the store holds 0).
    buildIndex = b + 1;
}

// Runs with buildIndex already raised, so the marker reappears at the next part; after part 30 it
// does not return.
void LayerPandaMazeBuild::arrive()
{
    if (buildIndex < kParts)
        buildTimeline_->play(0, 20, false);
    updateView();
    const int stage = completedStage();
    if (stage < 0)
    {
        updateStage();
        return;
    }
    // buildIndex already lies in the next stage here, so updateStage would show that one. At count
    // 8 the text must read "4/4" for the stage just ended, not "0/5".
    const std::string size = std::to_string(kStageSize[size_t(stage)]);
    stageText_->setText(size + "/" + size);
    stageText_->runAction(
        eng::seq(eng::delay(0.1f), eng::callFunc(
                                       [this]
                                       {
                                           eng::Node* host = parent();
                                           // The chest is added beside this screen, under the same
                                           // parent, and the name check keeps a second one from
                                           // opening over the first.
                                           if (host && !host->childByName(LayerPandaMazeChestRewardBox::kNodeName))
                                               if (auto* chest = LayerPandaMazeChestRewardBox::create())
                                                   host->addChild(chest, 0, LayerPandaMazeChestRewardBox::kNodeName);
                                       })));
}

void LayerPandaMazeBuild::close()
{
    if (!close_->isEnabled())
        return;
    // Further taps end at the check above while the 15 closing frames, 0.25 s, play.
    close_->setEnabled(false);
    playSound("twostoryOnto_thi_tall");
    timeline_->play(60, 75, false);
    runAction(eng::seq(eng::delay(0.25f),
                       eng::callFunc(
                           [this]
                           {
                               // The maze layer is looked up by name under the same parent. This
                               // must come before removeSelf, after which parent() no longer leads
                               // there. The refresh lets the maze show the harvest left after
                               // building.
                               if (parent())
                                   if (auto* maze =
                                           parent()->childAs<PandaMazeLayer>(mazeEntry(PandaMazeLayer::kNameEntry)))
                                   {
                                       maze->updateHarvestText();
                                       maze->updateView();
                                   }
                           }),
                       eng::removeSelf()));
}

// Acts only at guide step 9, so the tag action does nothing at other steps. A tap on the hint
// button hides both hints again.
void LayerPandaMazeBuild::showFinalGuide()
{
    if (PandaMazeLayer::getGuideStep() != 9)
        return;
    hint_->setVisible(true);
    hint2_->setVisible(true);
    if (TutorialGuideLayer::instance)
        TutorialGuideLayer::instance->tryShowPandaMazeGuide9(hint_);
}
