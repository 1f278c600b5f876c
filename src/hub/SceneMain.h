#pragma once
// The main map scene, the hub the player returns to between levels: the map background, the HUD
// counters, one icon per running event, the play button that opens the level-start popup, the
// landing of the star won in the last level, the start-popup chain and the popups any feature
// asks for by number.

#include "src/core/MapScene.h"

#include "engine/input/TouchDispatch.h"
#include "engine/scene/ShaderProgram.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class EffectGrey;
class FarmMapLayer;
class ItemMergeMapIcon;
class NodeAdventurePassIcon;
class NodeCoins;
class NodeFlowerPassIcon;
class NodeLevelQuest;
class NodeMonthlyQuestIcon;
class NodeStarChestIcon;
class NodeVillaCollect;
class NodeVillaStar;
class TutorialGuideLayer;
class VillaLayer;

/// When a check of the start-popup chain may show its popup.
enum class StartGate
{
    Any,        // on every visit
    AfterLevel, // only when the scene was entered after a level or a mini-game
};

class SceneMain;

/// One check of the start-popup chain: due decides, open shows, each on the map it runs on. A
/// check whose feature has no popup in the game yet has no due and is skipped.
struct StartCheck
{
    const char* name = "";
    StartGate gate = StartGate::Any;
    bool (*due)(SceneMain&) = nullptr;
    void (*open)(SceneMain&) = nullptr;
};

class SceneMain : public MapScene
{
public:
    /// The name of the map's layout root.
    static constexpr const char* kRootName = "MapRoot";
    static constexpr const char* kItemBoughtNotification = "msg_item_bought";
    /// The most popups the chain shows in one visit.
    static constexpr int kMaxPopupsPerVisit = 3;
    static constexpr int kLayerCount = 27;
    /// Releasing this key opens the backpack. It is the key code as the platform hands it over;
    /// platform mapping: the Java side passes Android's KeyEvent codes on unchanged, and Android's
    /// 124 is KEYCODE_INSERT (the desktop host sends it with `press 124`).
    static constexpr int kBackpackKeyCode = 124;
    static constexpr const char* kMapVertexShader = "song/twostoryOnto_soa_across.vsh";
    static constexpr const char* kMapFragmentShader = "song/twostoryOnto_can_flood.fsh";

    /// The scene while it exists; null once it is gone.
    static SceneMain* instance;
    /// Runs of the chain that showed something in this visit.
    static int showLayerTimes;

    static SceneMain* createScene();
    /// Adds the monkey-run lobby under its name (string-table entry 3419) unless it is open.
    void openMonkeyRunLobby();
    bool init() override;
    ~SceneMain() override;
    const char* typeName() const override { return "SceneMain"; }

    void showPlayHelpLayer() override;
    /// The start-popup chain: shows the first due popup, at most three per visit.
    void checkStartPopups();
    void onShowLayer();
    void onCheckShowLayer();
    /// The string-table entry a popup number is added under; 0 for a number without a popup.
    static int layerNameEntry(ELayers n);

    void setTouchBlocked(bool blocked) override;
    bool isTouchBlocked() const override;
    void layoutBottomIcons() override;
    void updateLevelLabel();
    void onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onVideoWatched();
    void onUpdateLanguage();

    int level() const { return level_; }
    eng::ui::Button* playButton() const { return playButton_; }
    eng::ui::Text* levelLabel() const { return levelLabel_; }
    eng::Node* leftPanel() const { return leftPanel_; }
    eng::Node* rightPanel() const { return rightPanel_; }
    eng::Node* bottomPanel() const { return bottomPanel_; }
    FarmMapLayer* farmMap() const { return farmMap_; }
    /// The villa, the background in place of the farm map while VillaLayer::isShow.
    VillaLayer* villa() const { return villa_; }
    NodeVillaStar* villaStar() const override { return villaStar_; }
    NodeVillaCollect* villaCollect() const override { return villaCollect_; }
    VillaBase* mapVilla() const override;
    EffectGrey* greyEffect() override;
    TutorialGuideLayer* guideLayer() const { return guide_; }
    ItemMergeMapIcon* mergeIcon() const { return mergeIcon_; }
    /// The kinds of event icon the map makes (its icon table): one for each event of the grid and
    /// the monkey run's after them. With every event running, the map shows this many.
    static constexpr size_t kEventIconKinds = 25;
    /// The event icons in creation order.
    const std::vector<eng::Node*>& eventIcons() const { return eventIcons_; }
    void placeIconInGrid() override;
    NodeFlowerPassIcon* flowerPassIcon() const { return flowerPassIcon_; }
    NodeMonthlyQuestIcon* monthlyQuestIcon() const { return monthlyQuestIcon_; }
    NodeAdventurePassIcon* adventurePassIcon() const { return adventurePassIcon_; }
    /// The map's shader program, built from its vertex and fragment files. Nothing the map's first
    /// frame shows uses it, so it is built on the frame after that, or at this first ask.
    eng::ShaderProgram* mapShader() const;

private:
    void buildEventIcons();
    /// The villa or the farm map as the background, with their widgets.
    void buildBackground();
    void buildFarm();
    void buildVilla();
    void buildTopIcons();
    void setUpStarLanding();
    void landStar(int index);
    /// The start-popup chain's checks, in the order they are asked.
    static std::span<const StartCheck> startChecks();
    /// The chain's final step for a run that showed nothing.
    void finishQuietRun();
    /// The farm map's guide step 0 or 3 on its build button, when the stars pay its build.
    bool tryFarmGuide(int step);

    int level_ = 1;
    bool startPopupsPending_ = false;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> rootTimeline_;
    eng::Ptr<eng::ui::Timeline> playTimeline_;
    eng::Node* leftPanel_ = nullptr;
    eng::Node* rightPanel_ = nullptr;
    eng::Node* bottomPanel_ = nullptr;
    eng::ui::Button* playButton_ = nullptr;
    eng::ui::Text* levelLabel_ = nullptr;
    eng::ui::Widget* touchBlocker_ = nullptr;
    std::array<eng::Node*, 3> stars_{};
    eng::Node* starChest_ = nullptr;
    NodeStarChestIcon* starChestIcon_ = nullptr;
    std::vector<eng::Node*> topIcons_;
    FarmMapLayer* farmMap_ = nullptr;
    VillaLayer* villa_ = nullptr;
    NodeVillaStar* villaStar_ = nullptr;
    NodeVillaCollect* villaCollect_ = nullptr;
    eng::Ptr<eng::TouchListener> villaTouches_;
    eng::Ptr<EffectGrey> grey_;
    TutorialGuideLayer* guide_ = nullptr;
    NodeCoins* coins_ = nullptr;
    NodeLevelQuest* levelQuest_ = nullptr;
    eng::Node* farmBuildButton_ = nullptr;
    eng::Node* farmMapButton_ = nullptr;
    eng::Node* farmEventIcon_ = nullptr;
    eng::Node* farmFactoriesButton_ = nullptr;
    NodeFlowerPassIcon* flowerPassIcon_ = nullptr;
    NodeMonthlyQuestIcon* monthlyQuestIcon_ = nullptr;
    ItemMergeMapIcon* mergeIcon_ = nullptr;
    NodeAdventurePassIcon* adventurePassIcon_ = nullptr;
    std::vector<eng::Node*> eventIcons_;
    /// The event icons in their placement order (a subset of eventIcons_ order).
    std::vector<eng::Node*> gridOrder_;
    mutable eng::Ptr<eng::ShaderProgram> mapShader_;
};
