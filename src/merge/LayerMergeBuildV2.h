#pragma once
// The second build mode (merge season 1): five buildings on one large map, built one after
// another from merge items. A plain part takes one item of a chain and level; a built plain part
// may be upgraded with two further kinds of items, and an upgraded part produces planes. When the
// current building's plain parts all stand its coins are paid and the next building opens.
//
// The statics are the mode's model (the task table, the finished flags under
// "merge_build_finishedv2", MergeConfig slots 63, 64, 66.. and 117, the build icon's task list);
// they live in LayerMergeBuildV2Model.cpp. The instance is the map layer: pan by touch, zoom by
// buttons, the parts' widgets, the information panel, the flights of planes and boss drops and
// the step to the next building.

#include "src/merge/MergeItemData.h"

#include "engine/base/Math.h"
#include "engine/input/TouchDispatch.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{
class Sprite;
} // namespace eng

namespace eng::ui
{
class BitmapText;
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeBuildLevel;
class NodeMergeBuildV2Building;
class NodeMergeBuildV2Step;

/// One plain part on the map. The nodes belong to the map's layout; the records are emptied when
/// the layer goes.
struct MergeBuildItem
{
    eng::Node* node = nullptr;                       // the part's picture
    NodeMergeBuildV2Building* buildWidget = nullptr; // none while not shown
    std::string name;                                // as in the task table, "4_3"
    bool finished = false;
    MergeItemType type = 0;
    int level = 0;
};

/// One upgrade on the map: a built plain part (base) upgraded with two kinds of items.
struct MergeBuildUpgrageItem
{
    eng::Node* node = nullptr;                       // the upgraded picture
    NodeMergeBuildV2Building* buildWidget = nullptr; // none while not shown
    ItemMergeBuildLevel* levelWidget = nullptr;      // the plane production, once done
    std::string name;                                // as in the task table, "3_4a11_4_1_12_2_1"
    bool finished = false;
    MergeItemType baseType = 0;
    int baseLevel = 0;
    bool baseBuilt = false; // the base stands and the upgrade is not done
    int count1 = 0;
    int count2 = 0;
    MergeItemType type1 = 0;
    MergeItemType type2 = 0;
    int level1 = 0;
    int level2 = 0;
};

/// A part string of the task table, parsed: a plain part (type, level) or an upgrade of the plain
/// part (type, level) with its two requirements; `None` when the string has too few fields.
struct MergeBuildPart
{
    enum class Kind
    {
        None,
        Plain,
        Upgrade,
    };
    Kind kind = Kind::None;
    MergeItemType type = 0;
    int level = 0;
    bool hasNeeds = false; // an upgrade whose six requirement fields were all there
    MergeItemType type1 = 0;
    int level1 = 0;
    int count1 = 0;
    MergeItemType type2 = 0;
    int level2 = 0;
    int count2 = 0;
};

/// A task of the build icon: records {type, level, count, building} in `a`, `b`, `c`, `d`; one
/// for a plain part, three (base, first and second requirement) for an upgrade.
using MergeBuildTask = std::vector<MergeItemIndexData>;

class LayerMergeBuildV2 : public eng::Node
{
public:
    // --- model -----------------------------------------------------------------------------------

    static constexpr int kBuildings = 5;
    /// String-table entry naming the second build mode's layer in the merge screen.
    static constexpr int kNameEntry = 6647;
    static constexpr const char* kFinishedKey = "merge_build_finishedv2";
    /// Map units; the map holder is scaled so that the map always covers the visible area.
    static constexpr float kMapWidth = 7430.0f;
    static constexpr float kMapHeight = 1736.0f;
    static constexpr float kZoomStep = 1.43f;
    static constexpr int kUpgradeSlotsPerBuilding = 10;
    static constexpr const char* kPlaneShowNotification = "merge_plane_show_change";
    /// The "+n" a flight shows on the button it lands on.
    static constexpr const char* kFlightCountName = "FlightCount";

    /// Plain parts per building.
    static constexpr std::array<int, kBuildings> counts = {11, 15, 18, 21, 20};
    static constexpr std::array<int, kBuildings> rewardCoins = {30000, 100000, 500000, 1000000, 1500000};
    /// The task table: per building its parts in order, "T_L" for a plain part and
    /// "T_La" T1_L1_C1_T2_L2_C2 for an upgrade of the plain part T_L.
    static const std::array<std::vector<std::string>, kBuildings> vvBuildPicNames;
    /// Fields read as atoi does.
    static MergeBuildPart parsePart(std::string_view name);

    /// Per building: flags 0..counts[b]-1 the plain parts, counts[b] + u upgrade u. Each list at
    /// least as long as the building's table list after a load.
    static std::vector<std::vector<bool>> finished;
    /// The map's parts per building, in the map's (the table's) order; empty while the layer is
    /// not open.
    static std::vector<std::vector<MergeBuildItem>> vvBuildItems;
    static std::vector<std::vector<MergeBuildUpgrageItem>> vvBuildUpgrageItems;
    /// The layer whose map the part lists were read from; only it empties them when it goes.
    static LayerMergeBuildV2* partsOwner;

    /// Slot 63, the building under construction (0..4 as the game writes it).
    static int index();
    /// Slot 63 held to 0..4 (logged when outside), for indexing the tables.
    static int currentBuilding();
    static void loadFinishedFlags();
    static void saveFinishedFlags();
    /// Sets flag `flag` of building b (loading the flags first when none are) and saves them.
    static void markFinished(int building, int flag);
    /// Set flags among the current building's plain parts; 0 above building 4.
    static int getBuiltCount();
    /// counts[index], 20 above building 4.
    static int getRequiredCount();
    /// 15 chains, 10 / 12 / 15 while the building index is 1 / 2 / 3.
    static int getUnlockedChainCount();
    /// Up to four open plain parts of the current building, then every upgrade of buildings
    /// 0..current whose base stands and which is not done, in building and upgrade order.
    static std::vector<MergeBuildTask> readTaskItemData();
    /// Number of upgrade strings of building b.
    static int upgradeCount(int building);
    /// Slot of upgrade u's production timer of building b.
    static int timerSlot(int building, int upgrade) { return 66 + kUpgradeSlotsPerBuilding * building + upgrade; }
    /// "merge_build_index" 0 and "merge_build_finishedv2" empty; its slots go with the config's
    /// own reset.
    static void reset();
    /// A building whose reward was collected (slot 64 written with the claim) while the step to
    /// the next one never ran (the app ended between them) becomes the next one quietly.
    static void settleCollectedBuilding();
    /// Plain parts of the current building whose build widget is shown and whose item is ready.
    static int countBuildableShown();
    /// Slot 117, the plane view switch: only 1 hides the production widgets; any other stored
    /// value (garbage included) reads as shown, so the switch always gets back to both states.
    static bool planesHidden();
    /// Flips the switch between 0 and 1.
    static void togglePlanesHidden();
    /// Garbage in the mode's slots is logged and stored as the nearest sound value: slot 63 held
    /// to 0..4, slot 64 outside 0..(slot 63 + 1) as slot 63, slot 117 other than 0 or 1 as 0.
    static void settleStoredSlots();

    // --- the map layer ----------------------------------------------------------------------------

    static LayerMergeBuildV2* create();
    /// Adds the layer to parent under entry 6647 unless one is open there; the layer or null.
    static LayerMergeBuildV2* openOn(eng::Node* parent);
    /// The open layer among parent's children, or null.
    static LayerMergeBuildV2* findIn(const eng::Node* parent);
    ~LayerMergeBuildV2() override;
    bool init() override;
    const char* typeName() const override { return "LayerMergeBuildV2"; }

    /// The panel (reward, progress, countdown, completed mark and the reward popup once), the
    /// clouds, the red dots and the plane switch.
    void updateView();
    /// Rebuilds the part lists from the map's building nodes, then places the widgets.
    void readMapParts();
    /// Creates the build widgets of the current building's plain parts and of the upgrades of
    /// reached buildings, removes the others, then refreshes the parts.
    void placeBuildWidgets();
    /// Applies the flags to the part pictures and their widgets.
    void refreshParts();
    /// Centres building b (-1: the build icon's task building, else the current one).
    void centreOnBuilding(int b);
    /// Clamps the map's position into the map and places the zoom marker.
    void clampMapPosition();
    /// Shows n planes flying from a world point into the plane quest button; the planes are
    /// granted by the caller with their cause before the flight starts.
    void flyPlanes(eng::Vec2 from, int n);
    /// Shows n boss drops flying into the boss button; granted by the caller beforehand.
    void flyBossDrops(eng::Vec2 from, int n);
    /// After a building's reward was collected: marks it collected, and for buildings 0..3 opens
    /// the next one, moves the camera there and lifts its cloud. Only a complete building moves
    /// on, and only once while the camera moves.
    void advanceBuilding();

    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Moves the map by a touch delta in design units.
    void panBy(eng::Vec2 delta);
    void zoomOut();
    void zoomIn();

    /// Scales of a visible area: the least that covers it and the one the layer opens with.
    static float minScaleFor(eng::Size visible);
    static float initialScaleFor(eng::Size visible) { return minScaleFor(visible) * kZoomStep * kZoomStep * 1.1f; }
    /// The position (x, y) held inside the map at a scale, for a visible area.
    static eng::Vec2 clampPosition(eng::Vec2 p, float scale, eng::Size visible);
    /// The zoom marker's x for a scale.
    static float zoomMarkerX(float scale, float minScale);

    float scale() const { return scale_; }
    float minScale() const { return minScale_; }
    eng::ui::LayoutRoot* root() const { return root_; }
    eng::Node* mapHolder() const { return mapHolder_; }
    eng::Node* map() const { return map_; }
    eng::Node* cloud(int k) const { return clouds_[size_t(k)]; }
    /// The map's node of building b (entry 710 and b + 1).
    eng::Node* buildingNode(int b) const;
    eng::Node* completedMark() const { return completed_; }
    eng::Node* zoomMarker() const { return zoomMarker_; }
    eng::ui::BitmapText* rewardText() const { return reward_; }
    eng::ui::Text* progressText() const { return progress_; }
    eng::ui::Button* planeQuestButton() const { return planeButton_; }
    eng::ui::Button* planeSwitchButton() const { return planeSwitch_; }
    eng::Sprite* planeSwitchPicture() const { return planeSwitchPicture_; }
    eng::ui::Timeline* cloudTimeline(int k) const { return cloudTimelines_[size_t(k)].get(); }
    NodeMergeBuildV2Step* partList() const { return partList_; }

private:
    void applyScale();
    void onTick(float dt);
    void close();
    void openRewardPopupOnce(int building);
    void updateRedDot(eng::ui::Timeline* dot, bool show);
    void fly(eng::Vec2 from, int n, eng::Node* target, const char* frame, int labelEntry);
    void liftCloud(int k);
    // The widgets of the parts, made at a part node's position in its parent.
    NodeMergeBuildV2Building* createBuildWidget(eng::Node* partNode, int id);
    static void removeBuildWidget(NodeMergeBuildV2Building*& widget);
    static void showBuildWidget(NodeMergeBuildV2Building* widget, MergeBuildItem* item, MergeBuildUpgrageItem* upgrade,
                                int building, bool shown);
    static bool isWidgetShown(const NodeMergeBuildV2Building* widget);
    ItemMergeBuildLevel* createLevelWidget(eng::Node* partNode, int building, int upgrade);
    static void removeLevelWidget(ItemMergeBuildLevel*& widget);
    void createPartList(eng::Node* anchor);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* mapHolder_ = nullptr;
    eng::Node* map_ = nullptr;
    std::array<eng::Node*, 6> clouds_{};
    std::array<eng::Ptr<eng::ui::Timeline>, 6> cloudTimelines_{};
    float scale_ = 1.0f;
    float minScale_ = 1.0f;
    eng::Size visible_{1280.0f, 720.0f};
    eng::ui::BitmapText* reward_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::Node* completed_ = nullptr;
    eng::ui::Button* planeSwitch_ = nullptr;
    eng::Sprite* planeSwitchPicture_ = nullptr;
    eng::Node* previous_ = nullptr;
    eng::Node* next_ = nullptr;
    eng::ui::Button* planeButton_ = nullptr;
    eng::ui::Button* bossButton_ = nullptr;
    eng::Ptr<eng::ui::Timeline> planeDot_;
    eng::Ptr<eng::ui::Timeline> bossDot_;
    eng::Node* zoomMarker_ = nullptr;
    NodeMergeBuildV2Step* partList_ = nullptr;
    eng::Ptr<eng::TouchListener> listener_;
    bool closing_ = false;
    bool advancing_ = false; // the camera is moving to the next building
};
