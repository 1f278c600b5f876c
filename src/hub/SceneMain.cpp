/*
 * Builds the map screen from a layout file and runs it: panels with their HUD widgets and event
 * icons, the farm or the villa behind them, the flight of the stars just won, and the popups that
 * open by themselves. The construction in init has a fixed order, because later steps use panels
 * and icons that earlier ones stored. Afterwards control arrives through notifications, button
 * touches and timed actions. Popups open by number through one table, or through an ordered chain
 * of checks that stops at the first one due. The static fromType and showLayerTimes decide which
 * checks a visit may run and when it has had enough popups.
 */
#include "src/hub/SceneMain.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/core/RewardPopupSupport.h"
#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerDreamDashLevels.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/boardgames/NodeAsiaJourneyIcon.h"
#include "src/boardgames/NodeDreamDashIcon.h"
#include "src/boardgames/NodeMonopolyIcon.h"
#include "src/boardgames/NodePandaMazeIcon.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/cardgame/LayerPlayLevel.h"
#include "src/cardgame/LevelData.h"
#include "src/core/EffectGrey.h"
#include "src/core/EventScheduler.h"
#include "src/core/FlashSaleManager.h"
#include "src/core/NodeEventIcon.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerBackpack.h"
#include "src/core/LayerFlashSale.h"
#include "src/core/LayerFreeCoins.h"
#include "src/core/LayerRateUs.h"
#include "src/core/LayerVillaGuide.h"
#include "src/core/LayerWatchVideoX2.h"
#include "src/core/LayerWelcomePack.h"
#include "src/core/LevelStarData.h"
#include "src/core/NodeCoins.h"
#include "src/core/NodeFlashSaleIcon.h"
#include "src/core/NodeFreeCoinsIcon.h"
#include "src/core/NodeLevelChestIcon.h"
#include "src/hub/NodeLevelCoinBonus.h"
#include "src/core/NodeLivesIcon.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/NodeSettingsButton.h"
#include "src/core/NodeStarChestIcon.h"
#include "src/core/NodeVillaCollect.h"
#include "src/core/NodeVillaStar.h"
#include "src/core/NodeVillaViewButton.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerDailyFlower.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerFlowerSale.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/events/LayerCardRushSale.h"
#include "src/events/LayerMagicalSale.h"
#include "src/events/LayerSaleOfferA.h"
#include "src/events/LayerSaleOfferB.h"
#include "src/events/LayerSaleOfferPopup.h"
#include "src/events/LayerSpecialOffer.h"
#include "src/events/LayerSpecialPack.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerPiggyBank.h"
#include "src/events/NodePiggyBankIcon.h"
#include "src/events/LayerTreasureExpressSale.h"
#include "src/events/LayerTreasureWheelSale.h"
#include "src/events/LayerWonderDeals.h"
#include "src/events/NodeEggSmashIcon.h"
#include "src/events/NodeFlowerSaleIcon.h"
#include "src/events/NodeJackpotIcon.h"
#include "src/events/NodeJollySantaIcon.h"
#include "src/events/NodeMagicalSaleIcon.h"
#include "src/events/NodeOpenBoxIcon.h"
#include "src/events/NodeTreasureExpressIcon.h"
#include "src/events/NodeTreasureWheelIcon.h"
#include "src/events/NodeWonderDealsIcon.h"
#include "src/events/SceneJackpot.h"
#include "src/farm/FarmMapLayer.h"
#include "src/farm/NodeFarmBar.h"
#include "src/farm/NodeFarmBuildButton.h"
#include "src/farm/NodeFarmEventIcon.h"
#include "src/farm/NodeFarmFactoriesButton.h"
#include "src/farm/NodeFarmMapButton.h"
#include "src/farm/NodeFarmStarCount.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/NodeDecorateHomeIcon.h"
#include "src/home/NodePandaHomeIcon.h"
#include "src/home/VillaLayer.h"
#include "src/merge/ItemMergeMapIcon.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeVideoOffer.h"
#include "src/merge/LayerMergeWelcome.h"
#include "src/merge/MergeConfig.h"
#include "src/minigames/LayerCarRaceEvent.h"
#include "src/minigames/LayerCarRaceStart.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/minigames/LayerMagicPairEvent.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/NodeMonkeyRunIcon.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/minigames/LayerShellEvent.h"
#include "src/minigames/LayerStarTournamentEvent.h"
#include "src/minigames/LayerStarTournamentIntro.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/minigames/LayerWishWheelEvent.h"
#include "src/minigames/NodeBingoIcon.h"
#include "src/minigames/NodeCarRaceIcon.h"
#include "src/minigames/NodeJigsawIcon.h"
#include "src/minigames/NodeMagicPairIcon.h"
#include "src/minigames/NodeShellIcon.h"
#include "src/minigames/NodeStarTournamentIcon.h"
#include "src/minigames/NodeSuperRouletteIcon.h"
#include "src/minigames/NodeWishWheelIcon.h"
#include "src/passes/LayerAdventurePass.h"
#include "src/passes/LayerFlowerPass.h"
#include "src/passes/LayerFlowerPassCycleEnd.h"
#include "src/passes/LayerMonthlyQuest.h"
#include "src/passes/NodeAdventurePassIcon.h"
#include "src/passes/NodeFlowerPassIcon.h"
#include "src/passes/NodeMonthlyQuestIcon.h"
#include "src/passes/LayerSnowmanRiderEvent.h"
#include "src/passes/NodeSnowmanRiderIcon.h"
#include "src/core/StarBalance.h"

#include <algorithm>
#include <cmath>
#include <string>

// Points at the map whose init ran last. The destructor clears it only when it still names the
// dying scene, so a new map built before the old one is destroyed keeps its place here.
SceneMain* SceneMain::instance = nullptr;
// Chain runs of this visit in which a check was due, compared with kMaxPopupsPerVisit. Each init
// sets it back to 0, and runs on a visit from a mini-game are not counted.
int SceneMain::showLayerTimes = 0;

namespace
{

// String-table entries of the scene's widgets.
constexpr int kLeftPanel = 44;
constexpr int kBottomPanel = 45;
constexpr int kRightPanel = 47;
constexpr int kPlayButton = 196;
constexpr int kCoins = 317;
constexpr int kMapBackground = 884;
constexpr int kLives = 1405;
constexpr int kVillaStar = 1406;
constexpr int kVillaView = 1407;
constexpr int kLevelQuest = 1408;
constexpr int kVillaCollect = 1409;
constexpr int kFarmNode = 1410;
constexpr int kFarmStar = 1411;
constexpr int kFarmBar = 1412;
constexpr int kSettings = 1413;
constexpr int kStarChest = 1414;
constexpr int kLevelChest = 1415;
constexpr int kLevelCoinBonus = 1416;
constexpr int kPlayHolder = 1417;
constexpr int kPlayTimeline = 1419;
constexpr int kTouchBlocker = 1420;
// This entry holds only the start of the name: setUpStarLanding appends 1, 2 or 3 to find the
// three sprites.
constexpr int kStarSprite = 1421;

constexpr const char* kLandingParticle = "difference/twostoryOnto_con_reach.plist";

// Themes count from 1, so theme 3 takes index 2 of the table. 0, 7 and other numbers outside 1 to
// 6 fall back to the separate file at the end.
const char* layoutFile(int theme)
{
    static constexpr const char* kFiles[6] = {"macro/plus_placement.csb", "festival/moth_double_byte.csb",
                                              "spirit/spli_dtd.csb",      "break/spli_welcome.csb",
                                              "rough/each_chopstick.csb", "careless/each_template.csb"};
    return theme >= 1 && theme <= 6 ? kFiles[theme - 1] : "twostoryOnto_fram_iterate.csb";
}

// The layout code subtracts 1280 from this width, and the result may be negative: a width of 1080
// gives -200. Callers must therefore work for both signs.
float designWidth()
{
    return float(UiTheme::screenSize);
}

// The popups opened by number: their child name and how they are made. A number whose popup is
// not in the game yet has no maker and opens nothing.
struct LayerEntry
{
    // String-table entry whose text becomes the popup's child name, by which onShowLayer finds one
    // that is already open. 0 marks a number that opens nothing.
    int nameEntry;
    // May be null, and may return null; in both cases onShowLayer adds nothing.
    eng::Node* (*make)();
};

// A pointer to a create function that returns T* does not convert to one that returns eng::Node*.
// This wrapper gives all the classes one signature, so that they fit in a plain table;
// buildEventIcons uses it for its icons too.
template <class T> eng::Node* makeLayer()
{
    return T::create();
}

// The map icons' guide steps, in the order the start chain tries them; the first that shows ends
// the search. Each event's icon step joins here in its place.
struct IconGuide
{
    bool (*isIcon)(eng::Node*);
    // Called on the scene's guide layer with the icon found. A nonzero result means that the step
    // is on screen, which ends the search.
    int (TutorialGuideLayer::*step)(eng::Node*);
};

// Tests the run-time type, so a class derived from T matches as well and a null node gives false.
template <class T> bool isIcon(eng::Node* node)
{
    return dynamic_cast<T*>(node) != nullptr;
}

const IconGuide kIconGuides[] = {
    {&isIcon<NodeMonthlyQuestIcon>, &TutorialGuideLayer::tryShowMonthlyQuestGuide0},
    {&isIcon<NodeTreasureExpressIcon>, &TutorialGuideLayer::tryShowTreasureExpressIconGuide},
    {&isIcon<NodeJigsawIcon>, &TutorialGuideLayer::tryShowJigsawIconGuide},
    {&isIcon<NodeSnowmanRiderIcon>, &TutorialGuideLayer::tryShowSnowmanRiderIconGuide},
    {&isIcon<NodePandaHomeIcon>, &TutorialGuideLayer::tryShowPandaHomeIconGuide},
    {&isIcon<NodeEggSmashIcon>, &TutorialGuideLayer::tryShowEggSmashIconGuide},
    {&isIcon<NodePandaMazeIcon>, &TutorialGuideLayer::tryShowPandaMazeIconGuide},
    {&isIcon<NodeJollySantaIcon>, &TutorialGuideLayer::tryShowJollySantaIconGuide},
    {&isIcon<NodeDecorateHomeIcon>, &TutorialGuideLayer::tryShowDecorateHomeIconGuide},
    {&isIcon<NodeBingoIcon>, &TutorialGuideLayer::tryShowPandaBingoIconGuide},
    {&isIcon<NodeOpenBoxIcon>, &TutorialGuideLayer::tryShowOpenBoxIconGuide},
    {&isIcon<NodeAdventurePassIcon>, &TutorialGuideLayer::tryShowAdventurePassIconGuide},
};

// The guide table is the outer loop, so its order sets the priority and the order of the icons
// does not: with an open-box icon listed before a jigsaw icon, the jigsaw step is still tried
// first. A hidden icon's step is not called at all, so no guide points at something the player
// cannot see.
bool tryIconGuides(TutorialGuideLayer* guide, const std::vector<eng::Node*>& icons)
{
    if (guide == nullptr)
        return false;
    for (const IconGuide& entry : kIconGuides)
        for (eng::Node* icon : icons)
            if (entry.isIcon(icon) && icon->isVisible() && (guide->*entry.step)(icon) != 0)
                return true;
    return false;
}

// The index is the popup number that layerToShow and showStartPopup use, so rows must keep their
// places. The array's size is fixed by kLayerCount: a row too many does not compile, while a row
// too few would leave a last entry with name 0 and no maker, which opens nothing.
constexpr std::array<LayerEntry, SceneMain::kLayerCount> kLayers = {{
    {545, &makeLayer<LayerFlowerPass>},           // 0 level pass
    {1424, &makeLayer<DreamDashLayer>},           // 1 dream dash board
    {1425, &makeLayer<LayerDreamDashLevels>},     // 2 dream dash levels
    {547, &makeLayer<LayerMonthlyQuest>},         // 3 monthly quest
    {1427, &makeLayer<LayerStarTournamentEvent>}, // 4 star tournament
    {1452, nullptr},                              // 5 level-start popup (showPlayHelpLayer)
    {549, &makeLayer<LayerPiggyBank>},            // 6 piggy bank
    {550, &makeLayer<LayerFlashSale>},            // 7 flash sale
    {551, &makeLayer<LayerSaleOfferB>},           // 8 sale offer B
    {552, &makeLayer<LayerSaleOfferA>},           // 9 sale offer A
    {553, &makeLayer<LayerCardRushSale>},         // 10 card rush sale
    {554, &makeLayer<LayerSpecialPack>},          // 11 special pack
    {555, &makeLayer<LayerTreasureWheelSale>},    // 12 treasure wheel sale
    {560, &makeLayer<LayerMagicalSale>},          // 13 magical sale
    {561, &makeLayer<LayerFlowerSale>},           // 14 flower sale
    {562, &makeLayer<LayerJigsawEvent>},          // 15 jigsaw
    {563, &makeLayer<LayerAsiaJourneyEvent>},     // 16 Asia journey
    {566, &makeLayer<LayerWonderDeals>},          // 17 wonder deals
    {1441, &makeLayer<LayerCarRaceEvent>},        // 18 car race
    {1442, &makeLayer<LayerCarRaceStart>},        // 19 car race start
    {1443, &makeLayer<LayerSuperRoulette>},       // 20 super roulette
    {568, &makeLayer<LayerSaleOfferPopup>},       // 21 sale offer popup
    {35, &makeLayer<LayerAdventurePass>},         // 22 adventure pass
    {1445, &makeLayer<LayerMergeWelcome>},        // 23 merge welcome
    {0, nullptr},                                 // 24 no popup
    {584, &makeLayer<LayerSpecialOffer>},         // 25 special offer
    {1447, &makeLayer<LayerWelcomePack>},         // 26 welcome pack
}};

// The level label's place and fit box by the digits of the shown number; g is the scene's level.
struct LabelPlace
{
    eng::Vec2 position;
    eng::Vec2 box;
};

LabelPlace labelPlace(int shown, int g)
{
    // A negative number is counted as 0, so that its minus sign is not taken for a digit.
    const int digits = int(std::to_string(std::max(shown, 0)).size());
    switch (digits)
    {
    case 4:
        return {{60.63f, 77.39f}, {99, 51}};
    case 3:
        return {{58.94f, 75.42f}, {89, 61}};
    case 2:
    {
        // The number moves 3 points left for a last digit of 1 and another 3 for a level from 10
        // to 19. Level 25 stays at x 61, level 21 gets 58, and level 11 meets both conditions and
        // gets 55.
        const int shift = (g % 10 == 1 ? 1 : 0) + (g >= 10 && g <= 19 ? 1 : 0);
        return {{61.0f - 3.0f * float(shift), 76.0f}, {74, 75}};
    }
    default:
        // Level 1 is placed at x 54.25, the other one-digit levels at 58.25.
        return {{58.25f - (g % 10 == 1 ? 4.0f : 0.0f), 75.7f}, {40, 79}};
    }
}

} // namespace

SceneMain* SceneMain::createScene()
{
    return eng::makeObject<SceneMain>();
}

// Only buildVilla assigns villa_, so callers must expect null while the farm is the map's
// background.
VillaBase* SceneMain::mapVilla() const
{
    return villa_;
}

// The observers and the villa's touch listener hold lambdas that capture this scene. They are
// taken out here, since a notification or touch arriving later would otherwise call into a
// destroyed object.
SceneMain::~SceneMain()
{
    eng::Notifications::instance().removeAllObservers(this);
    if (villaTouches_)
        eng::Stage::instance().touches().remove(villaTouches_.get());
    if (instance == this)
        instance = nullptr;
}

// The layout root comes first, then the panels looked up in it, then the widgets placed on those
// panels. buildBackground must run before the bottom row is laid out, and the star chest must be
// known before the stars fly to it. Panels, nodes and widgets that are missing are skipped one by
// one, so a layout without some of them still gives a working map; the method fails only when the
// base class does.
bool SceneMain::init()
{
    using eng::ui::child;
    if (!SceneBase::init())
        return false;
    instance = this;
    becomeInstance();

    root_ = eng::ui::LayoutLoader::load(layoutFile(GameConfig::ui_theme));
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    // Read once: the label and the level conditions of the popup chain use this copy for as long
    // as the scene lives.
    level_ = LevelData::level();
    addChild(root_);
    const float offset = float(UiTheme::layoutOffsetX());
    root_->setPositionX(offset);
    rootTimeline_ = root_->runTimeline();
    rootTimeline_->play(0, 0, false);

    EventScheduler::init();

    // The guide is added at order 1, which draws it above the popups opened by number, since those
    // are added at order 0.
    guide_ = TutorialGuideLayer::create();
    if (guide_ != nullptr)
        addChild(guide_, 1, "TutorialGuideLayer");

    // The map background is hidden: the farm map or the villa lies behind it.
    if (eng::Node* background = child<eng::Node>(root_, getTableString(kMapBackground)))
    {
        const eng::Size visible = eng::Stage::instance().visibleSize();
        // The larger of the two ratios makes the picture cover both sides. A visible size of 1560
        // by 720 gives 1560 / 1386 = 1.126 and 720 / 768 = 0.9375, so the scale is 1.126. A size
        // of 1280 by 720 exceeds neither limit and leaves the scale alone.
        if (visible.width > 1386 || visible.height > 768)
            background->setScale(std::max(visible.width / 1386.0f, visible.height / 768.0f));
        background->setVisible(false);
    }

    // The root was moved right by the offset. The left panel takes the same amount back and so
    // stays at its edge, while the right panel adds it once more. With an offset of 40 the left
    // panel gets x -40 and the right one x 40, inside a root that itself stands at 40.
    rightPanel_ = child<eng::Node>(root_, getTableString(kRightPanel));
    leftPanel_ = child<eng::Node>(root_, getTableString(kLeftPanel));
    bottomPanel_ = child<eng::Node>(root_, getTableString(kBottomPanel));
    if (rightPanel_ != nullptr)
        rightPanel_->setPositionX(offset);
    if (leftPanel_ != nullptr)
        leftPanel_->setPositionX(-offset);

    if (eng::Node* coinIcon = child<eng::Node>(leftPanel_, getTableString(kCoins)))
    {
        coins_ = NodeCoins::create();
        if (coins_ != nullptr)
            coins_->setNodes(coinIcon, leftPanel_, true);
    }

    // The HUD widgets take their nodes of the layout; the villa's are hidden with the farm shown.
    const auto bindHud = [](auto* widget, eng::Node* panel, eng::Node* node)
    {
        // If the layout lacks the node, the widget stays unbound and is not handed a null. The
        // call is generic because the widget classes share only the shape of setNodes here, not a
        // common type that the lambda would need to name.
        if (widget != nullptr && node != nullptr)
            widget->setNodes(panel, node);
    };
    bindHud(NodeLivesIcon::create(), leftPanel_, child<eng::Node>(leftPanel_, getTableString(kLives)));
    // buildVilla, which runs later in init, makes these two visible again. The hiding therefore
    // has to stay ahead of buildBackground, or it would undo that.
    for (int entry : {kVillaStar, kVillaView})
        if (eng::Node* node = child<eng::Node>(leftPanel_, getTableString(entry)))
            node->setVisible(false);
    if ((villaStar_ = NodeVillaStar::create()) != nullptr)
        bindHud(villaStar_, leftPanel_, child<eng::Node>(leftPanel_, getTableString(kVillaStar)));
    bindHud(NodeVillaViewButton::create(), leftPanel_, child<eng::Node>(leftPanel_, getTableString(kVillaView)));

    buildEventIcons();
    // This icon is kept out of the event grid. It gets no position here: layoutBottomIcons puts it
    // at the end of the bottom row.
    if (leftPanel_ != nullptr && LayerAdventurePass::getSecondsLeft() >= 0)
        if ((adventurePassIcon_ = NodeAdventurePassIcon::create()) != nullptr)
            leftPanel_->addChild(adventurePassIcon_);

    if (eng::Node* questNode = child<eng::Node>(leftPanel_, getTableString(kLevelQuest)))
    {
        levelQuest_ = NodeLevelQuest::create();
        if (levelQuest_ != nullptr)
        {
            questNode->setLocalZ(1);
            levelQuest_->setNodes(questNode, this);
        }
    }

    // Stands before buildBackground, which reads VillaLayer::isShow to choose between villa and
    // farm, and before the collect item below is given m_petIndex.
    VillaLayer::initVillaData();
    buildBackground();
    // Unlike the event icons, the merge icon needs more than zero seconds left. Its position comes
    // from layoutBottomIcons.
    if (LayerMergeEntry::getSecondsLeft() > 0 && leftPanel_ != nullptr)
    {
        mergeIcon_ = ItemMergeMapIcon::create();
        if (mergeIcon_ != nullptr)
            leftPanel_->addChild(mergeIcon_);
    }

    if (eng::Node* node = child<eng::Node>(bottomPanel_, getTableString(kVillaCollect)))
    {
        // buildBackground has already chosen whether this node shows. The choice is remembered
        // across setNodes and put back, so that binding the widget cannot bring the item up over
        // the farm.
        const bool shown = node->isVisible();
        if ((villaCollect_ = NodeVillaCollect::create()) != nullptr)
            villaCollect_->setNodes(bottomPanel_, VillaLayer::m_petIndex, node);
        node->setVisible(shown); // the collect item shows only with the villa
    }
    bindHud(NodeSettingsButton::create(), rightPanel_, child<eng::Node>(rightPanel_, getTableString(kSettings)));
    // Kept as a member because the won stars fly to this node. It is scaled before
    // setUpStarLanding reads its position.
    starChest_ = child<eng::Node>(rightPanel_, getTableString(kStarChest));
    if (starChest_ != nullptr)
    {
        starChest_->setScale(1.15f);
        starChestIcon_ = NodeStarChestIcon::create();
        if (starChestIcon_ != nullptr)
            starChestIcon_->setNodes(starChest_, this);
    }
    if (eng::Node* levelChest = child<eng::Node>(rightPanel_, getTableString(kLevelChest)))
    {
        levelChest->setScale(1.15f);
        if (NodeLevelChestIcon* icon = NodeLevelChestIcon::create())
            icon->setNodes(levelChest, this);
    }
    bindHud(NodeLevelCoinBonus::create(), rightPanel_, child<eng::Node>(rightPanel_, getTableString(kLevelCoinBonus)));

    eng::Node* playHolder = child<eng::Node>(rightPanel_, getTableString(kPlayHolder));
    playButton_ = child<eng::ui::Button>(playHolder, getTableString(kPlayButton));
    const auto handler = [this](eng::ui::Widget* widget, eng::ui::TouchEvent event) { onButtonTouch(widget, event); };
    if (playButton_ != nullptr)
    {
        // Tag 0 marks the play button for onButtonTouch. The touch blocker shares the handler but
        // carries tag 1, so its touches end there without opening anything.
        playButton_->setTag(0);
        playButton_->setTouchCallback(handler);
        levelLabel_ = child<eng::ui::Text>(playButton_, "Text");
    }
    if (playHolder != nullptr)
        playTimeline_ = playNodeTimeline(playHolder, getTableString(kPlayTimeline), 0, 0, false);
    updateLevelLabel();

    // Each observer is registered under this scene, the key with which the destructor removes them
    // all in one call.
    eng::Notifications& notes = eng::Notifications::instance();
    notes.addObserver(this, kShowLayerNotification, [this] { onShowLayer(); });
    notes.addObserver(this, kCheckShowLayerNotification, [this] { onCheckShowLayer(); });
    notes.addObserver(this, "msg_video_watched", [this] { onVideoWatched(); });
    notes.addObserver(this, "update_language", [this] { onUpdateLanguage(); });

    // The blocker swallows touches during the intro, until the chain first runs or the won star
    // has landed.
    touchBlocker_ = child<eng::ui::Panel>(root_, getTableString(kTouchBlocker));
    if (touchBlocker_ != nullptr)
    {
        // The panel changes parents. The extra reference keeps it alive between removeFromParent
        // and addChild, where the old parent may have held the last one. As a child of the scene
        // at order 1 it lies above the whole layout, so it catches touches before the layout's
        // buttons.
        eng::Ptr<eng::Node> keep(touchBlocker_);
        touchBlocker_->removeFromParent();
        touchBlocker_->setTag(1);
        touchBlocker_->setTouchCallback(handler);
        addChild(touchBlocker_, 1);
        touchBlocker_->setEnabled(true);
    }
    // A new visit starts with its full number of popups; this has to happen before the first run
    // of the chain, which is started below.
    showLayerTimes = 0;

    // Without stars to land, the notification is posted at once and the chain starts after half a
    // second. With stars, landStar does both when the last one arrives, so the two must not be
    // started here as well. The car race icon's effect belongs to that second case, a return with
    // stars.
    if (LevelStarData::getStarsCount() < 1)
    {
        notes.post(kItemBoughtNotification);
        scheduleOnce([this](float) { checkStartPopups(); }, 0.5f, "start_popups");
    }
    else if (LayerCarRaceEvent::getSecondsLeft() > 0 && LayerCarRaceEvent::isRaceOpen())
    {
        for (eng::Node* icon : eventIcons_)
            if (auto* race = dynamic_cast<NodeCarRaceIcon*>(icon))
                race->showAddEffect();
    }

    // These three come last on purpose. The bottom row reads the farm buttons and the quest, merge
    // and adventure pass icons made above, and the flight of the stars needs starChest_ and its
    // icon.
    buildTopIcons();
    layoutBottomIcons();
    setUpStarLanding();

    // A key press does nothing; releasing the backpack key opens the backpack.
    eng::KeyWatcher* keys = eng::KeyWatcher::create();
    keys->up = [this](int code)
    {
        if (code == kBackpackKeyCode)
            addChild(LayerBackpack::create());
    };
    eng::Stage::instance().keys().add(keys, this);

    // Built after the first frame; a map that is gone by then (or replaced) builds nothing.
    eng::Stage::instance().runAfterNextFrame(
        [this]
        {
            if (instance == this)
                mapShader();
        });
    return true;
}

// Made at the first call and then kept. The scene asks for it once after its first frame, so a
// later user normally finds it ready. While mapShader_ is empty, each call tries again, and
// callers may get null.
eng::ShaderProgram* SceneMain::mapShader() const
{
    if (!mapShader_)
        mapShader_ = eng::ShaderProgram::createFromFiles(kMapVertexShader, kMapFragmentShader);
    return mapShader_.get();
}

// Keeps two orders. eventIcons_ follows kIcons, and the icon guides search it; gridOrder_ follows
// kPlacement and decides the places on screen. If only the shell icon (3) and the jackpot icon (5)
// are made, eventIcons_ holds shell, jackpot, while the grid holds jackpot, shell, since 5 stands
// before 3 in kPlacement.
void SceneMain::buildEventIcons()
{
    struct IconMaker
    {
        int (*secondsLeft)();
        eng::Node* (*make)();
    };
    // Creation order; each icon is made while its event has time left.
    static const IconMaker kIcons[] = {
        {&LayerStarTournamentEvent::getSecondsLeft, &makeLayer<NodeStarTournamentIcon>},
        {&LayerTreasureWheelSale::getSecondsLeft, &makeLayer<NodeTreasureWheelIcon>},
        {&LayerMagicPairEvent::getSecondsLeft, &makeLayer<NodeMagicPairIcon>},
        {&LayerShellEvent::getSecondsLeft, &makeLayer<NodeShellIcon>},
        {&LayerMonopolyEvent::getSecondsLeft, &makeLayer<NodeMonopolyIcon>},
        {&SceneJackpot::getSecondsLeft, &makeLayer<NodeJackpotIcon>},
        {&DreamDashLayer::getSecondsLeft, &makeLayer<NodeDreamDashIcon>},
        {&LayerWishWheelEvent::getSecondsLeft, &makeLayer<NodeWishWheelIcon>},
        {&LayerTreasureExpressSale::getSecondsLeft, &makeLayer<NodeTreasureExpressIcon>},
        {&LayerMagicalSale::getSecondsLeft, &makeLayer<NodeMagicalSaleIcon>},
        {&LayerFlowerSale::getSecondsLeft, &makeLayer<NodeFlowerSaleIcon>},
        {&LayerJigsawEvent::getSecondsLeft, &makeLayer<NodeJigsawIcon>},
        {&LayerAsiaJourneyEvent::getSecondsLeft, &makeLayer<NodeAsiaJourneyIcon>},
        {&LayerWonderDeals::getSecondsLeft, &makeLayer<NodeWonderDealsIcon>},
        {&LayerCarRaceEvent::getSecondsLeft, &makeLayer<NodeCarRaceIcon>},
        {&LayerSuperRoulette::getSecondsLeft, &makeLayer<NodeSuperRouletteIcon>},
        {&LayerSnowmanRiderEvent::getSecondsLeft, &makeLayer<NodeSnowmanRiderIcon>},
        {&LayerPandaHome::getSecondsLeft, &makeLayer<NodePandaHomeIcon>},
        {&LayerEggSmash::getSecondsLeft, &makeLayer<NodeEggSmashIcon>},
        {&PandaMazeLayer::getSecondsLeft, &makeLayer<NodePandaMazeIcon>},
        {&LayerJollySantaEvent::getSecondsLeft, &makeLayer<NodeJollySantaIcon>},
        {&LayerDecorateHomeEvent::getSecondsLeft, &makeLayer<NodeDecorateHomeIcon>},
        {&LayerPandaBingoEvent::getSecondsLeft, &makeLayer<NodeBingoIcon>},
        {&LayerOpenBoxEvent::getSecondsLeft, &makeLayer<NodeOpenBoxIcon>},
        // The monkey run's lobby and shop are reached from its icon only, so it takes the grid's
        // next free place after the others.
        {&LayerMonkeyRunEvent::getSecondsLeft, &makeLayer<NodeMonkeyRunIcon>},
    };
    // Placement order, as indices into the creation order.
    static constexpr int kPlacement[] = {0,  5,  3,  4,  2,  6,  1,  7,  8,  10, 9,  11, 12,
                                         13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    // The two checks compare lengths only. A new icon needs a row in kIcons, its index in
    // kPlacement and a higher kEventIconKinds. An index written twice would still compile, but one
    // icon would then be listed twice and another would get no place.
    static_assert(std::size(kPlacement) == std::size(kIcons));
    static_assert(std::size(kIcons) == kEventIconKinds);
    // Indexed like kIcons and null where no icon was made, so that the placement loop can look
    // icons up by number and pass over the gaps.
    std::array<eng::Node*, std::size(kIcons)> made{};
    eventIcons_.clear();
    for (size_t i = 0; i < std::size(kIcons); ++i)
    {
        // A negative time means no icon. Exactly 0 seconds still makes one.
        if (kIcons[i].secondsLeft() < 0 || leftPanel_ == nullptr)
            continue;
        eng::Node* icon = kIcons[i].make();
        if (icon == nullptr)
            continue;
        leftPanel_->addChild(icon);
        auto* eventIcon = dynamic_cast<NodeEventIcon*>(icon);
        // Only an inner node is enlarged, either the one a NodeEventIcon names itself or the child
        // called Text. The icon node's own scale is not touched.
        if (eng::Node* scaled = eventIcon ? eventIcon->mapScaledNode() : icon->childByName("Text"))
            scaled->setScale(1.15f);
        if (auto* shell = dynamic_cast<NodeShellIcon*>(icon))
            shell->setScene(this);
        if (auto* monopoly = dynamic_cast<NodeMonopolyIcon*>(icon))
            monopoly->setScene(this);
        made[i] = icon;
        eventIcons_.push_back(icon);
    }
    gridOrder_.clear();
    for (int index : kPlacement)
        if (made[size_t(index)] != nullptr)
            gridOrder_.push_back(made[size_t(index)]);
    placeIconInGrid();
}

void SceneMain::buildTopIcons()
{
    // The top-right column from the top: the level pass, the piggy bank, the flash sale and the
    // free coins.
    std::vector<eng::Node*> column;
    if (LayerFlowerPass::isUnlocked())
        column.push_back(flowerPassIcon_ = NodeFlowerPassIcon::create());
    if (LayerPiggyBank::getSecondsLeft() > 0 && !LayerPiggyBank::isBought())
        column.push_back(NodePiggyBankIcon::create());
    // Called before the time left is read, so that if this call starts a sale, its icon is made in
    // the same visit.
    FlashSaleManager::checkStart();
    if (FlashSaleManager::getSecondsLeft() >= 0)
        column.push_back(NodeFlashSaleIcon::create());
    if (LayerFreeCoins::shouldShow())
        column.push_back(NodeFreeCoinsIcon::create());
    int visibleAbove = 0;
    for (eng::Node* icon : column)
    {
        if (icon == nullptr || rightPanel_ == nullptr)
            continue;
        rightPanel_->addChild(icon);
        // Only visible icons above push the next one down by 110. With the pass shown at y 548 and
        // a hidden piggy bank at 438, the flash sale is placed at 438 too and the column has no
        // gap.
        icon->setPosition(1197.0f, 548.0f - 110.0f * float(visibleAbove));
        topIcons_.push_back(icon);
        if (icon->isVisible())
            ++visibleAbove;
    }
}

// Fills columns of three: places 0, 1 and 2 are at x 80 with y 220, 340 and 460, and place 3
// starts the next column at (200, 220). A hidden icon is given the current place without using it
// up, so the next icon takes it over. The positions are absolute, which lets the method run again
// after an icon appears or hides.
void SceneMain::placeIconInGrid()
{
    int k = 0;
    for (eng::Node* icon : gridOrder_)
    {
        icon->setPosition(80.0f + 120.0f * float(k / 3), 220.0f + 120.0f * float(k % 3));
        if (icon->isVisible())
            ++k;
    }
}

// Hides the nodes of both backgrounds first, then lets buildVilla or buildFarm show its own; if
// that one cannot create its layer, they stay hidden. The star and the bar are moved relative to
// where they stand, so running this twice on the same layout would move them twice.
void SceneMain::buildBackground()
{
    using eng::ui::child;
    eng::Node* villaCollect = child<eng::Node>(bottomPanel_, getTableString(kVillaCollect));
    eng::Node* farmNode = child<eng::Node>(bottomPanel_, getTableString(kFarmNode));
    eng::Node* farmStar = child<eng::Node>(leftPanel_, getTableString(kFarmStar));
    eng::Node* farmBar = child<eng::Node>(bottomPanel_, getTableString(kFarmBar));
    const float extra = designWidth() - 1280.0f;
    for (eng::Node* node : {villaCollect, farmNode, farmStar, farmBar})
        if (node != nullptr)
            node->setVisible(false);
    if (farmStar != nullptr)
    {
        farmStar->setScale(1.1f);
        farmStar->setPositionY(farmStar->positionY() - 5.0f);
    }
    if (farmNode != nullptr)
        farmNode->setPositionX(-extra / 2.0f);
    if (farmBar != nullptr)
    {
        // Half of the extra width, cut to whole points: a width of 1354 has 74 extra and moves the
        // bar 37 to the left.
        const float shift = float(int(extra) / 2);
        if (designWidth() >= 1200.0f)
            farmBar->setPositionX(farmBar->positionX() - shift);
        else
        {
            // Below 1200 the bar is made smaller to fit. At a width of 1080 the extra is -200 and
            // the shift -100, so the bar goes 100 right and 80 back left, 20 to the right in
            // total.
            farmBar->setScale(0.85f);
            farmBar->setPositionX(farmBar->positionX() - shift - 80.0f);
        }
    }

    if (VillaLayer::isShow)
        buildVilla();
    else
        buildFarm();
}

// The villa goes to order -2, behind the layout, and its widgets are shown only once it exists. If
// it cannot be created, no touch listener is added either.
void SceneMain::buildVilla()
{
    using eng::ui::child;
    villa_ = VillaLayer::create();
    if (villa_ == nullptr)
        return;
    for (eng::Node* node : {child<eng::Node>(bottomPanel_, getTableString(kVillaCollect)),
                            child<eng::Node>(leftPanel_, getTableString(kVillaView)),
                            child<eng::Node>(leftPanel_, getTableString(kVillaStar))})
        if (node != nullptr)
            node->setVisible(true);
    addChild(villa_, -2);
    villa_->show();
    // Every touch of the map reaches the villa after the widgets above it had their turn: the
    // room pans and the pet is dragged. Began always claims, so moves and the end follow.
    villaTouches_ = eng::Ptr<eng::TouchListener>(eng::TouchListener::create());
    villaTouches_->onBegan = [this](const eng::Touch& t)
    {
        if (villa_ != nullptr)
            villa_->onTouchBegan(t);
        return true;
    };
    villaTouches_->onMoved = [this](const eng::Touch& t)
    {
        if (villa_ != nullptr)
            villa_->onTouchMoved(t);
    };
    villaTouches_->onEnded = [this](const eng::Touch& t)
    {
        if (villa_ != nullptr)
            villa_->savePetPosition(t);
    };
    // A cancelled touch saves the pet's place just like a finished one, so a drag that the system
    // interrupts still ends with a stored position.
    villaTouches_->onCancelled = villaTouches_->onEnded;
    villaTouches_->anywhere = true; // the room pans wherever it is dragged
    villaTouches_->pans = [this]() -> const eng::Node* { return villa_ != nullptr ? villa_->room() : nullptr; };
    eng::Stage::instance().touches().add(villaTouches_.get(), this);
}

// The counterpart of buildVilla: the farm map lies at order -2, and its bar, star count and
// buttons are set up only after the map itself was created. villa_ and the villa's touch listener
// stay unset on this path.
void SceneMain::buildFarm()
{
    using eng::ui::child;
    eng::Node* farmNode = child<eng::Node>(bottomPanel_, getTableString(kFarmNode));
    eng::Node* farmStar = child<eng::Node>(leftPanel_, getTableString(kFarmStar));
    eng::Node* farmBar = child<eng::Node>(bottomPanel_, getTableString(kFarmBar));
    farmMap_ = FarmMapLayer::create();
    if (farmMap_ == nullptr)
        return;
    addChild(farmMap_, -2);
    for (eng::Node* node : {farmNode, farmStar, farmBar})
        if (node != nullptr)
            node->setVisible(true);
    if (NodeFarmStarCount* count = NodeFarmStarCount::create())
        count->setNodes(farmStar, this);
    if (NodeFarmBar* bar = NodeFarmBar::create())
        bar->setNodes(farmBar, this);
    if (leftPanel_ == nullptr)
        return;
    // The four get no position here. layoutBottomIcons places them, and it checks each pointer
    // that it uses, since none of them exists with the villa shown.
    farmFactoriesButton_ = NodeFarmFactoriesButton::create();
    farmEventIcon_ = NodeFarmEventIcon::create();
    farmBuildButton_ = NodeFarmBuildButton::create();
    farmMapButton_ = NodeFarmMapButton::create();
    for (eng::Node* node : {farmFactoriesButton_, farmEventIcon_, farmBuildButton_, farmMapButton_})
        if (node != nullptr)
            leftPanel_->addChild(node);
}

// Made at the first request and shared by later ones. The scene keeps the reference, so the
// returned pointer must not outlive this map.
EffectGrey* SceneMain::greyEffect()
{
    if (!grey_)
        grey_ = EffectGrey::create();
    return grey_.get();
}

// Lays the bottom row out from the left: a is the room taken by the farm's build button, n the
// number of visible icons so far, each 135 wide. With the build button, the quest, the monthly
// quest and the merge icon all visible, a is 130 and the four places after it are 350, 485, 620
// and 755, the last for the adventure pass.
void SceneMain::layoutBottomIcons()
{
    float a = 0;
    if (farmBuildButton_ != nullptr)
    {
        farmBuildButton_->setPosition(80, 75);
        a = 130;
        if (farmMapButton_ != nullptr)
            farmMapButton_->setPosition(farmBuildButton_->isVisible() ? eng::Vec2{224, 70} : eng::Vec2{89, 70});
    }
    else if (farmMapButton_ != nullptr)
        farmMapButton_->setPosition(89, 70);

    // Made on the first call that finds the quest unlocked, then kept. Later calls only place it
    // again, so the method can run more than once without adding a second icon.
    if (monthlyQuestIcon_ == nullptr && leftPanel_ != nullptr && LayerMonthlyQuest::isUnlocked())
        if ((monthlyQuestIcon_ = NodeMonthlyQuestIcon::create()) != nullptr)
            leftPanel_->addChild(monthlyQuestIcon_);
    int n = 0;
    if (levelQuest_ != nullptr && levelQuest_->parent() != nullptr)
    {
        // The layout node above the widget is moved, not the widget itself, and that node's
        // visibility also decides whether the place counts as taken.
        levelQuest_->parent()->setPosition(a + 220, 75);
        n = levelQuest_->parent()->isVisible() ? 1 : 0;
    }
    if (monthlyQuestIcon_ != nullptr)
    {
        monthlyQuestIcon_->setPosition(n == 1 ? a + 355 : a + 220, 75);
        n += monthlyQuestIcon_->isVisible() ? 1 : 0;
    }
    if (mergeIcon_ != nullptr)
    {
        mergeIcon_->setPosition(a + 220.0f + 135.0f * float(n), 75.0f);
        n += mergeIcon_->isVisible() ? 1 : 0;
    }
    if (adventurePassIcon_ != nullptr)
        adventurePassIcon_->setPosition(a + 220.0f + 135.0f * float(n), 75);
    const float extra = designWidth() - 1280.0f;
    // While the level-coin bonus runs, NodeLevelCoinBonus shows its icon, and both farm icons
    // stand 124 further left. At a width of 1280 the farm event icon is at 1124 - 76 = 1048
    // without the bonus and at 924 with it. The extra width is added so that they keep their
    // distance from the right edge.
    const float c = GameItemStore::getUnlimitedBoosterTimeLeft(GameItem::LevelCoinBonusTime) > 0 ? 200.0f : 76.0f;
    if (farmEventIcon_ != nullptr)
        farmEventIcon_->setPosition(1124.0f - c + extra, 73);
    // With no visible event icon the factories button takes over its place, 1048 at a width of
    // 1280 without the bonus. Otherwise it stands 155 to the left of it, at 893.
    const float d = farmEventIcon_ != nullptr && farmEventIcon_->isVisible() ? 969.0f : 1124.0f;
    if (farmFactoriesButton_ != nullptr)
        farmFactoriesButton_->setPosition(d - c + extra, 80);
}

// Runs when the map is built, when the last star has landed and when the language changes. The
// text is set before the fit, because the scale depends on the text that is measured.
void SceneMain::updateLevelLabel()
{
    if (levelLabel_ == nullptr)
        return;
    // While won stars are still waiting to land, the label shows the level just finished: with
    // level_ at 12 it reads 11. landStar then clears the count, and the next update shows 12.
    const int shown = LevelStarData::getStarsCount() != 0 ? level_ - 1 : level_;
    const LabelPlace place = labelPlace(shown, level_);
    levelLabel_->setPosition(place.position);
    LangText::setLangString(levelLabel_, std::to_string(shown));
    LangText::fitTextScale(levelLabel_, place.box);
}

// Hides the star sprites that were not won and sends the others to the chest in turn. Star i waits
// (s - i) x 0.5 seconds: with three stars, index 2 starts after 0.5, index 1 after 1.0 and index 0
// after 1.5 seconds. Index 0 is thus the last to land for every count, and landStar relies on
// that.
void SceneMain::setUpStarLanding()
{
    using eng::ui::child;
    const int s = LevelStarData::getStarsCount();
    for (int i = 0; i < 3; ++i)
    {
        eng::Node* star = child<eng::Sprite>(root_, getTableString(kStarSprite) + std::to_string(i + 1));
        stars_[size_t(i)] = star;
        if (star == nullptr)
            continue;
        star->setVisible(i < s);
        if (i >= s)
            continue;
        const eng::Vec2 from = star->position();
        eng::Vec2 to = from;
        // The chest's position is relative to its own parent, while the star moves in the root's
        // space, so the point goes through world coordinates. Without a chest the target stays the
        // star's own place; the star still finishes its actions and landStar is still called.
        if (starChest_ != nullptr && starChest_->parent() != nullptr)
            to = root_->toNode(starChest_->parent()->toWorld(starChest_->position()));
        const eng::Vec2 control = NodeStarChestIcon::getCurvePoint(from, to);
        // The three motions last 0.5 seconds each and run together, so a star started after 1.5
        // seconds lands at 2.0. The landing is reported only after the star is hidden.
        star->runAction(eng::seq(eng::delay(float(s - i) * 0.5f),
                                 eng::spawn(eng::curveTo(0.5f, control, control, to), eng::scaleTo(0.5f, 0.25f),
                                            eng::rotateBy(0.5f, 180.0f)),
                                 eng::hide(), eng::callFunc([this, i] { landStar(i); })));
    }
}

// Called once per star won, with index 0 last. The earlier stars only add themselves to the chest;
// the last one also brings the label up to date, starts the popup chain and gives the player the
// controls back.
void SceneMain::landStar(int index)
{
    playSound("twostoryOnto_twi_less");
    // The star is counted in both cases: through the icon when there is one, otherwise directly in
    // the chest's stored number.
    if (starChestIcon_ != nullptr)
        starChestIcon_->addStar();
    else
        NodeStarChestIcon::addStars(1);
    if (index != 0)
        return;
    // The last star to land: the label shows the new level and the chain runs.
    LevelStarData::starsCount = 0;
    if (playTimeline_)
        playTimeline_->play(10, 41, false);
    // The sequence runs on the scene, as the star is already hidden. The label changes 0.25
    // seconds into the play button's animation, together with the particles and the sound; the
    // chain follows about 0.42 seconds later, so no popup covers the change.
    runAction(eng::seq(eng::delay(0.25f),
                       eng::callFunc(
                           [this]
                           {
                               updateLevelLabel();
                               if (playButton_ != nullptr)
                               {
                                   if (eng::Particles* particle =
                                           addParticle(playButton_, kLandingParticle, {0.5f, 0.5f}, {75, 60}, 0.5f))
                                       particle->setLocalZ(100);
                               }
                               playSound("twostoryOnto_idl_litter");
                           }),
                       eng::delay(0.41666666f),
                       eng::callFunc(
                           [this]
                           {
                               checkStartPopups();
                               eng::Notifications::instance().post(kItemBoughtNotification);
                               setTouchBlocked(false);
                           })));
}

void SceneMain::setTouchBlocked(bool blocked)
{
    if (touchBlocker_ != nullptr)
        touchBlocker_->setEnabled(blocked);
}

bool SceneMain::isTouchBlocked() const
{
    return touchBlocker_ != nullptr && touchBlocker_->isEnabled();
}

// Shared by the play button and the touch blocker. Every phase of a touch on the button gives
// press feedback, but only its end opens the level-start popup.
void SceneMain::onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    if (widget == nullptr || widget->tag() != 0)
        return;
    pressFeedback(widget, event);
    // A press does nothing while a level-quest reward or the adventure pass is about to show, the
    // same two conditions that make checkStartPopups wait. Otherwise the level-start popup could
    // open together with theirs.
    if (event != TouchEvent::Ended || NodeLevelQuest::willReward || NodeAdventurePassIcon::isLayerPending())
        return;
    playSound("twostoryOnto_htt_zoo");
    showPlayHelpLayer();
}

// --- Popups by number and the start-popup chain ----------------------------------------------

int SceneMain::layerNameEntry(ELayers n)
{
    // Gives 0 for numbers outside the table. registerFeatures hands this function to MapScene, so
    // code below the hub can ask for a popup's name without knowing this class.
    return n >= 0 && n < kLayerCount ? kLayers[size_t(n)].nameEntry : 0;
}

// The notification carries no number, so layerToShow must be set before it is posted. The range is
// tested before the table is read, and entry 0, as in row 24, is refused together with numbers
// outside it.
void SceneMain::onShowLayer()
{
    const ELayers n = layerToShow;
    if (n < 0 || n >= kLayerCount || kLayers[size_t(n)].nameEntry == 0)
    {
        ENG_LOGW("main map: popup number %d opens nothing", n);
        return;
    }
    // Has to come before the test for a missing maker: the level-start popup's row has none,
    // because showPlayHelpLayer builds it.
    if (n == kPlayLevelLayer)
    {
        showPlayHelpLayer();
        return;
    }
    const std::string name = getTableString(kLayers[size_t(n)].nameEntry);
    if (childByName(name) != nullptr)
        return;
    if (kLayers[size_t(n)].make == nullptr)
    {
        ENG_LOGI("main map: popup %d is not in the game yet", n);
        return;
    }
    if (eng::Node* popup = kLayers[size_t(n)].make())
        addChild(popup, 0, name);
}

// Reached from the play button, from popup numbers and from the end of a quiet chain run. The name
// test keeps these ways from stacking two popups. The guide layer is handed over before the popup
// joins the scene.
void SceneMain::showPlayHelpLayer()
{
    const std::string name = getTableString(LayerPlayLevel::kChildNameEntry);
    if (childByName(name) != nullptr)
        return;
    if (LayerPlayLevel* popup = LayerPlayLevel::create(false))
    {
        popup->setGuideLayer(guide_);
        addChild(popup, 0, name);
    }
}

// Continues a chain that is waiting for a popup to close. Once a run has found nothing due the
// flag is off, and further notifications do not start the chain again.
void SceneMain::onCheckShowLayer()
{
    if (startPopupsPending_)
        checkStartPopups();
}

// The order is the priority: a run stops at the first check that is due, so one that stays due
// holds up all those below it. The lambdas capture nothing and get the map as an argument, because
// this static table is built once and serves each map created later. A check without an open step
// has already shown its guide when it answers true.
std::span<const StartCheck> SceneMain::startChecks()
{
    // The chain in order; each check is given the map it runs on.
    static const StartCheck kChecks[] = {
        {"monkey_run_restart", StartGate::Any, [](SceneMain&) { return LayerMonkeyRunEvent::isRestart; },
         [](SceneMain& map) { map.openMonkeyRunLobby(); }},
        // The welcome pack: only as the first popup of a launch visit, from level 10.
        {"welcome_pack", StartGate::Any,
         [](SceneMain& map)
         {
             // The gate is Any because AfterLevel would rule out the very launch visits that this
             // condition asks for.
             return showLayerTimes == 0 && map.level_ >= 10 && fromType == EnterLevelFromType::Launch &&
                    LayerWelcomePack::shouldShowPopup();
         },
         [](SceneMain&) { showStartPopup(26); }},
        {"merge_welcome", StartGate::Any, [](SceneMain&) { return MergeConfig::isMergeEntryOpen(); },
         [](SceneMain&) { showStartPopup(23); }},
        {"car_race_intro", StartGate::AfterLevel, [](SceneMain&) { return LayerCarRaceEvent::shouldShowIntro(); },
         [](SceneMain&)
         {
             // Marked before the popup opens. The chain runs again from the top when a popup
             // closes, and a check still due by then would be picked a second time.
             LayerCarRaceEvent::markIntroShown();
             showStartPopup(19);
         }},
        {"car_race", StartGate::AfterLevel, [](SceneMain&) { return LayerCarRaceEvent::shouldShowPopup(); },
         [](SceneMain&)
         {
             LayerCarRaceEvent::markPopupShown();
             showStartPopup(18);
         }},
        {"magical_sale", StartGate::AfterLevel,
         [](SceneMain&) { return LayerMagicalSale::getSecondsLeft() > 0 && LayerMagicalSale::shouldShowPopup(); },
         [](SceneMain&)
         {
             LayerMagicalSale::markPopupShown();
             showStartPopup(13);
         }},
        {"flower_sale", StartGate::AfterLevel, [](SceneMain&) { return LayerFlowerSale::shouldShowPopup(); },
         [](SceneMain&)
         {
             LayerFlowerSale::markPopupShown();
             showStartPopup(14);
         }},
        {"super_roulette", StartGate::AfterLevel, [](SceneMain&) { return LayerSuperRoulette::shouldShowPopup(); },
         [](SceneMain&)
         {
             LayerSuperRoulette::markPopupShown();
             showStartPopup(20);
         }},
        {"farm_guide_0", StartGate::AfterLevel, [](SceneMain& map) { return map.tryFarmGuide(0); }, {}},
        {"farm_guide_3", StartGate::AfterLevel, [](SceneMain& map) { return map.tryFarmGuide(3); }, {}},
        {"farm_guide_animation", StartGate::AfterLevel,
         [](SceneMain& map)
         {
             // With enough stars for a farm building, this is due at levels from 11 whose number
             // ends in 4 or 9, such as 14 and 19. The null test also covers the open step, which
             // uses farmMap_ without testing it.
             return map.farmMap_ != nullptr && StarBalance::getTopStarNum() >= FarmMapLayer::getBuildStarCost() &&
                    map.level_ >= 11 && map.level_ % 5 == 4;
         },
         [](SceneMain& map) { map.farmMap_->showGuideAnimation(); }},
        // The guide steps show themselves when due.
        {"level_quest_guide",
         StartGate::Any,
         [](SceneMain& map)
         {
             // Asking is showing here: the call puts the guide on screen and returns nonzero if it
             // did. It must therefore stay behind the checks that take precedence over it.
             return map.guide_ != nullptr && map.levelQuest_ != nullptr &&
                    map.guide_->tryShowLevelQuestGuide(map.levelQuest_) != 0;
         },
         {}},
        {"icon_guides",
         StartGate::Any,
         [](SceneMain& map)
         {
             // The merge icon has its own step, tried ahead of the table, since it also needs to
             // know whether the merge event has time left.
             if (map.guide_ != nullptr && map.mergeIcon_ != nullptr && map.mergeIcon_->isVisible() &&
                 map.guide_->tryShowMergeGuide0(map.mergeIcon_, LayerMergeEntry::getSecondsLeft() >= 1) != 0)
                 return true;
             // A copy, so that the two icons added for the search do not end up in eventIcons_.
             // They stand outside the grid but have rows in kIconGuides.
             std::vector<eng::Node*> icons = map.eventIcons_;
             if (map.monthlyQuestIcon_ != nullptr)
                 icons.push_back(map.monthlyQuestIcon_);
             if (map.adventurePassIcon_ != nullptr)
                 icons.push_back(map.adventurePassIcon_);
             return tryIconGuides(map.guide_, icons);
         },
         {}},
        {"asia_journey", StartGate::AfterLevel, [](SceneMain&) { return LayerAsiaJourneyEvent::shouldShowPopup(); },
         [](SceneMain&)
         {
             LayerAsiaJourneyEvent::markPopupShown();
             showStartPopup(16);
         }},
        {"wonder_deals", StartGate::AfterLevel, [](SceneMain&) { return LayerWonderDeals::shouldShowPopup(); },
         [](SceneMain&)
         {
             LayerWonderDeals::markPopupShown();
             showStartPopup(17);
         }},
        {"daily_flower", StartGate::Any, [](SceneMain&) { return LayerDailyFlower::shouldShowPopup(); },
         [](SceneMain& map)
         {
             if (LayerDailyFlower* flower = LayerDailyFlower::create())
                 map.addChild(flower);
         }},
        {"flash_sale", StartGate::Any, [](SceneMain&) { return FlashSaleManager::shouldShowPopup(); },
         [](SceneMain&) { FlashSaleManager::show(); }},
        {"treasure_wheel", StartGate::AfterLevel, [](SceneMain&) { return LayerTreasureWheelSale::shouldShowPopup(); },
         [](SceneMain&)
         {
             LayerTreasureWheelSale::markPopupShown();
             showStartPopup(12);
         }},
        {"villa_guide", StartGate::Any,
         [](SceneMain& map) { return VillaLayer::shouldShowGuide() && map.level_ >= 11; },
         [](SceneMain& map)
         {
             if (LayerVillaGuide* villaGuide = LayerVillaGuide::create())
             {
                 map.addChild(villaGuide);
                 villaGuide->show(1);
             }
         }},
        {"flower_pass_claim", StartGate::AfterLevel, [](SceneMain&) { return LayerFlowerPass::checkShowClaimForm(); },
         [](SceneMain& map)
         {
             // With the popup already open nothing is added, yet the run still counts as having
             // shown something and goes no further down the chain.
             if (map.childByName(LayerFlowerPassCycleEnd::kNodeName) != nullptr)
                 return;
             if (LayerFlowerPassCycleEnd* end = LayerFlowerPassCycleEnd::create())
                 map.addChild(end, 1, LayerFlowerPassCycleEnd::kNodeName);
         }},
        {"piggy_bank", StartGate::AfterLevel, [](SceneMain&) { return LayerPiggyBank::shouldShowPopup(); },
         [](SceneMain& map)
         {
             const std::string name = getTableString(LayerPiggyBank::kNameEntry);
             if (map.childByName(name) == nullptr)
                 if (LayerPiggyBank* piggy = LayerPiggyBank::create())
                     map.addChild(piggy, 0, name);
             // Marked whether or not a popup was added, so an open or failed one does not make the
             // check skip its mark.
             LayerPiggyBank::markPopupShown();
         }},
        {"rate_us", StartGate::AfterLevel, [](SceneMain&) { return LayerRateUs::shouldShowPopup(); },
         [](SceneMain& map)
         {
             if (LayerRateUs* rate = LayerRateUs::create())
                 map.addChild(rate);
         }},
        {"star_tournament", StartGate::AfterLevel,
         [](SceneMain&) { return LayerStarTournamentEvent::shouldShowPopup(); },
         [](SceneMain& map)
         {
             if (map.childByName(LayerStarTournamentIntro::kNodeName) == nullptr)
                 if (LayerStarTournamentIntro* intro = LayerStarTournamentIntro::create())
                     map.addChild(intro, 0, LayerStarTournamentIntro::kNodeName);
         }},
        {"merge_entry", StartGate::AfterLevel, [](SceneMain&) { return LayerMergeEntry::shouldShowEntry(); },
         [](SceneMain&) { ItemMergeMapIcon::openEntry(); }},
        {"shell", StartGate::AfterLevel, [](SceneMain&) { return LayerShellEvent::shouldShowPopup(); },
         [](SceneMain& map)
         {
             LayerShellEvent::markPopupShown();
             if (map.childByName(LayerShellEvent::kRootName) == nullptr)
                 if (LayerShellEvent* shell = LayerShellEvent::create())
                     map.addChild(shell, 1, LayerShellEvent::kRootName);
         }},
        {"monopoly", StartGate::AfterLevel, [](SceneMain&) { return LayerMonopolyEvent::shouldShowPopup(); },
         [](SceneMain& map)
         {
             LayerMonopolyEvent::markPopupShown();
             const std::string name = getTableString(LayerMonopolyEvent::kNameEntry);
             if (map.childByName(name) == nullptr)
                 if (LayerMonopolyEvent* board = LayerMonopolyEvent::create())
                     map.addChild(board, 0, name);
         }},
        {"jackpot", StartGate::AfterLevel, [](SceneMain&) { return SceneJackpot::shouldShowPopup(); },
         [](SceneMain&)
         {
             SceneJackpot::markPopupShown();
             eng::Stage::instance().replaceScene(SceneJackpot::createScene(), 0.6f);
         }},
        {"magic_pair", StartGate::AfterLevel, [](SceneMain&) { return LayerMagicPairEvent::shouldShowPopup(); },
         [](SceneMain& map)
         {
             LayerMagicPairEvent::markPopupShown();
             const std::string name = getTableString(LayerMagicPairEvent::kNameEntry);
             if (map.childByName(name) == nullptr)
                 if (LayerMagicPairEvent* pair = LayerMagicPairEvent::create())
                     map.addChild(pair, 0, name);
         }},
        {"monkey_run", StartGate::AfterLevel, [](SceneMain&) { return LayerMonkeyRunEvent::shouldShowPopup(); },
         [](SceneMain& map) { map.openMonkeyRunLobby(); }},
        {"dream_dash", StartGate::AfterLevel, [](SceneMain&) { return DreamDashLayer::shouldShowPopup(); },
         [](SceneMain&) { DreamDashLayer::openGame(); }},
        // Its check counts every call, so it is asked only when nothing above is due.
        {"watch_video_x2", StartGate::AfterLevel, [](SceneMain&) { return LayerWatchVideoX2::shouldShowPopup(); },
         [](SceneMain& map)
         {
             const std::string name = getTableString(LayerWatchVideoX2::kNameEntry);
             if (map.childByName(name) != nullptr)
                 return;
             if (LayerWatchVideoX2* offer = LayerWatchVideoX2::create())
                 map.addChild(offer, 0, name);
         }},
    };
    return kChecks;
}

// Shared by the restart check at the top of the chain and the event's normal check further down.
// The name test keeps a second lobby from opening over the first.
void SceneMain::openMonkeyRunLobby()
{
    const std::string name = getTableString(3419);
    if (childByName(name) != nullptr)
        return;
    if (LayerMonkeyRunEvent* lobby = LayerMonkeyRunEvent::create())
        addChild(lobby, 0, name);
}

// One run opens at most one thing. When that popup closes, the check notification leads through
// onCheckShowLayer to the next run, which starts again at the top of the list. This goes on until
// nothing is due or the visit's limit is reached.
void SceneMain::checkStartPopups()
{
    // A level-quest reward or the adventure pass about to show: its popup reruns the chain when
    // it closes.
    if (NodeLevelQuest::willReward || NodeAdventurePassIcon::isLayerPending())
    {
        // Only the request is noted, so that the popup about to show can restart the chain. The
        // touch blocker stays as it is, and the run is not counted against the limit.
        startPopupsPending_ = true;
        return;
    }
    setTouchBlocked(false);
    startPopupsPending_ = true;

    bool shown = false;
    // At the limit the checks are not asked at all. The run then ends like one in which nothing
    // was due, so after a win the next level's popup can still open.
    if (showLayerTimes < kMaxPopupsPerVisit)
    {
        // Every way in except a launch counts as after a level here, a return from a mini-game
        // included.
        const bool afterLevel = fromType != EnterLevelFromType::Launch;
        for (const StartCheck& check : startChecks())
        {
            if (check.gate == StartGate::AfterLevel && !afterLevel)
                continue;
            // A check without a due function never fires. Calling due may itself show a guide or
            // count a call, so it is asked only after the gate has let the check through.
            if (!check.due || !check.due(*this))
                continue;
            if (check.open)
                check.open(*this);
            shown = true;
            break;
        }
    }
    // Turning the flag off ends the chain for this visit's later notifications; finishQuietRun
    // comes after that, so the popup it may open does not restart the chain when it closes.
    if (!shown)
    {
        startPopupsPending_ = false;
        finishQuietRun();
    }
    // After a mini-game the chain gets a single run: the flag is cleared even if something was
    // shown, and nothing is counted. In other visits the flag is still on only when a check was
    // due, and that run is added to the visit's total.
    if (fromType == EnterLevelFromType::MiniGame)
        startPopupsPending_ = false;
    else if (startPopupsPending_)
        ++showLayerTimes;
}

// Called when no check was due or the limit was reached. On a launch or a return from a mini-game
// it does nothing, and the player starts the level with the play button. A missing guide layer
// counts as no guide on screen.
void SceneMain::finishQuietRun()
{
    // After a win with nothing else due and no guide on screen, the next level's start popup
    // opens by itself.
    if (fromType == EnterLevelFromType::LevelWon && (guide_ == nullptr || !guide_->isVisible()))
        showPlayHelpLayer();
}

void SceneMain::onVideoWatched()
{
    // The map answers the free-coins, double-reward and merge videos; every other request type
    // belongs to another listener.
    switch (RewardedVideo::type)
    {
    case kVideoFreeCoins:
        LayerFreeCoins::onVideoWatched(this);
        return;
    case kVideoDoubleReward:
        LayerWatchVideoX2::onVideoWatched(this);
        return;
    case kVideoMergeItem:
        LayerMergeVideoOffer::onItemVideoWatched();
        return;
    case kVideoMergeSpeedUp:
        LayerMergeVideoOffer::onChestVideoWatched();
        return;
    default:
        return;
    }
}

// Step 0 picks the first guide, and any other number the one for step 3; the chain passes only
// these two. It returns false without trying when the villa is shown, the farm map or the guide
// layer is missing, or the stars do not reach the building cost. The guide is given the farm's
// build button as its target.
bool SceneMain::tryFarmGuide(int step)
{
    if (guide_ == nullptr || farmMap_ == nullptr || VillaLayer::isShow ||
        StarBalance::getTopStarNum() < FarmMapLayer::getBuildStarCost())
        return false;
    eng::Node* build = farmMap_->buildButton();
    return (step == 0 ? guide_->tryShowFarmGuide0(build) : guide_->tryShowFarmGuide3(build)) != 0;
}

// The label is set again because both its text and its fit may depend on the language. Each of the
// three icons may be missing, depending on what was unlocked or running when the map was built.
void SceneMain::onUpdateLanguage()
{
    updateLevelLabel();
    if (flowerPassIcon_ != nullptr)
        flowerPassIcon_->updateView();
    if (monthlyQuestIcon_ != nullptr)
        monthlyQuestIcon_->updateView();
    if (mergeIcon_ != nullptr)
        mergeIcon_->updateView();
}
