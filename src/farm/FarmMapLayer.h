#pragma once
// The farm map: five chapters of build items bought one after another with stars, crop fields
// harvested every two hours, and the factories that open the farm's production side. The map's
// progress, its input lock, its harvest timer and its content tables are class statics, so the
// main scene, the tutorial, the level-won screen, the card table and the farm widgets use them
// without the layer. The layer itself is the main scene's background while the villa is not
// shown.

#include "src/farm/FarmData.h"

#include "engine/input/TouchDispatch.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng
{
class Skeleton;
namespace ui
{
class Button;
class Image;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

/// The ten crop kinds: chapter c's first crop field yields kind 2c, its second 2c + 1.
/// Unknown (-1) shows the question mark.
enum class FarmItemTip : int
{
    Unknown = -1,
};

class FarmMapLayer : public eng::Node
{
public:
    // --- content -------------------------------------------------------------------------------

    static constexpr int kChapterCount = 5;
    /// Slots per chapter in the item tables; those from the chapter's item count on hold 0 or an
    /// empty name and are never items.
    static constexpr int kChapterSlots = 32;
    static constexpr int kCropKinds = 10;

    /// Build items per chapter.
    static constexpr int chapterItemSpineCount[kChapterCount] = {24, 26, 28, 28, 28};
    /// The name of each build item: its skeleton and nodes in the chapter's layout, and part of
    /// the path of its build sound.
    static constexpr std::string_view chapterItemSpineName[kChapterCount][kChapterSlots] = {
        {"house",        "house_side", "tree_swing",       "rabbit_play",      "wheat",
         "cow_pen_side", "cow_pen",    "cow_shed",         "cow_shed_side",    "wheeled_tractor",
         "red_car",      "mini_house", "carrot_room",      "carrot_room_side", "tractor",
         "carrot",       "farmer",     "goat_room_side",   "goat_room",        "store_house",
         "shearing",     "animals",    "water_tower_base", "water_tower"},
        {"gate",           "tractor",
         "tractor_barrel", "grape",
         "grape_factory",  "grape_worker",
         "grape_machine",  "bridge",
         "frog",           "boat",
         "windmill_base",  "windmill_house",
         "windmill_top",   "tomato",
         "balloon_base",   "balloon",
         "gate_2",         "balloon_side",
         "mini_bar",       "tomato_room",
         "vegetables_car", "vegetables_car_side",
         "shop",           "shop_side",
         "long_table",     "long_table_side"},
        {"corn_field",    "pickup_truck",      "pickup_truck_side", "pickup_npc",
         "food_factory",  "food_factory_side", "roadmap",           "mini_roadmap",
         "house",         "house_porch",       "house_side",        "house_owner",
         "windmill_base", "windmill",          "pepper_field",      "egg_factory",
         "chicken_room",  "water_tower",       "pepper_store",      "pepper_store_side",
         "pepper_track",  "pepper_npc",        "railway",           "railway_fork",
         "railway_light", "railway_engine",    "railway_station",   "railway_station_side"},
        {"light_board",
         "protagonist",
         "sugarcane",
         "jeep",
         "house",
         "house_side",
         "house_tables",
         "mini_house",
         "fruits_npc",
         "fingerpost",
         "sugar",
         "sugar_side",
         "sugar_npc",
         "dance",
         "banana",
         "fruit_stand",
         "fruit_stand_side",
         "fruit_stand_guest",
         "bus_station",
         "bus_station_brand",
         "bus_station_side",
         "bus",
         "house2",
         "house_balcony",
         "house_side2",
         "church",
         "church_side",
         "church_spire"},
        {"coffee",
         "guideboard",
         "guideboard_side",
         "house",
         "house_side",
         "house_botany",
         "protagonist",
         "car",
         "coffee_factory",
         "coffee_factory_tool",
         "coffee_factory_side",
         "soccer_field",
         "soccer_field_npc",
         "ship",
         "soybean",
         "big_house_base",
         "big_house",
         "big_house_side",
         "bucket",
         "bucket_little",
         "bucket_side",
         "house2",
         "house2_side",
         "house2_door",
         "resident",
         "guideboard2",
         "tram",
         "tram_npc"},
    };
    /// Stars to build each item.
    static constexpr int buildCostStar[kChapterCount][kChapterSlots] = {
        {1, 2, 2, 3, 4, 2, 3, 3, 5, 3, 4, 4, 2, 2, 5, 3, 3, 3, 6, 4, 4, 8, 4, 4},
        {3, 3, 4, 4, 6, 4, 5, 5, 6, 6, 8, 5, 6, 3, 4, 5, 8, 5, 6, 6, 8, 5, 6, 7, 9, 6},
        {8, 5, 6, 5, 10, 5, 6, 6, 10, 8, 5, 8, 10, 6, 8, 10, 6, 8, 10, 6, 7, 8, 8, 6, 10, 8, 8, 9},
        {8, 10, 9, 6, 10, 8, 7, 8, 8, 6, 10, 6, 8, 8, 12, 14, 10, 8, 15, 10, 8, 12, 10, 15, 8, 8, 10, 12},
        {10, 8, 10, 15, 8, 10, 8, 12, 10, 15, 8, 14, 10, 12, 10, 8, 15, 10, 10, 8, 12, 15, 12, 10, 8, 10, 14, 8},
    };
    /// The tool drawn on the build button while the item is next (buildToolPicture).
    static constexpr int btnBuildTool[kChapterCount][kChapterSlots] = {
        {4, 4, 6, 5, 6, 3, 5, 4, 3, 3, 7, 4, 4, 4, 3, 6, 7, 4, 4, 4, 3, 5, 4, 4},
        {3, 3, 3, 6, 4, 7, 3, 3, 5, 3, 4, 4, 3, 6, 3, 3, 7, 7, 3, 4, 3, 7, 4, 7, 3, 7},
        {6, 3, 3, 7, 4, 4, 3, 3, 4, 3, 3, 7, 3, 3, 6, 4, 4, 4, 4, 3, 3, 7, 3, 3, 3, 3, 4, 3},
        {3, 7, 6, 3, 4, 3, 3, 4, 7, 3, 4, 3, 7, 7, 3, 7, 3, 7, 4, 3, 3, 3, 4, 3, 3, 3, 3, 3},
        {6, 3, 5, 4, 3, 3, 7, 3, 4, 3, 3, 3, 7, 3, 6, 3, 4, 3, 3, 3, 7, 4, 3, 3, 7, 3, 3, 3},
    };
    /// Per chapter c, slots 2c and 2c + 1: the item indices of its two crop fields.
    static constexpr int isCropIndex[2 * kChapterCount] = {4, 15, 3, 13, 0, 14, 2, 14, 0, 14};
    /// Per chapter c: the build steps that set up its first and second factory (32: none).
    static constexpr int isFactories[2 * kChapterCount] = {9, 20, 7, 20, 6, 17, 13, 32, 11, 32};
    /// Per chapter c, the pair (a, b) of 1-based item numbers the fitted map centres on: item a
    /// while the build step is below b, else item b.
    static constexpr int mapFocusItems[2 * kChapterCount] = {11, 21, 6, 14, 1, 22, 3, 19, 3, 15};
    /// Per chapter: reward entries (build step, pair count k, then k pairs of GameItem and count).
    static const std::vector<std::vector<int>> rewardData_1;
    static const std::vector<std::vector<int>> rewardData_2;
    static const std::vector<std::vector<int>> rewardData_3;
    static const std::vector<std::vector<int>> rewardData_4;
    static const std::vector<std::vector<int>> rewardData_5;
    /// The reward list of the current chapter, copied by loadChapterRewards; the build popups and
    /// the chest placement read only this.
    static std::vector<std::vector<int>> m_rewardData;
    /// The image of a build tool kind; kinds other than 4..7 get the common tool.
    static const char* buildToolPicture(int kind);

    /// Sprite-frame names of every item picture; slots past a chapter's items hold placeholders.
    static constexpr std::string_view itemPictures[kChapterCount][kChapterSlots] = {
        {"bright/cursor/roll_marshal.png",      "bright/cursor/roll_specification.png",
         "bright/cursor/roll_surprise.png",     "bright/cursor/roll_implementation.png",
         "bright/cursor/roll_tie.png",          "bright/cursor/roll_delegation.png",
         "bright/cursor/roll_smart.png",        "bright/cursor/roll_air.png",
         "bright/cursor/roll_linear.png",       "bright/cursor/roll_align.png",
         "bright/cursor/roll_vee.png",          "bright/cursor/roll_surfing.png",
         "bright/cursor/roll_summerresort.png", "bright/cursor/roll_satisfiability.png",
         "bright/cursor/roll_love.png",         "bright/cursor/roll_target.png",
         "bright/cursor/roll_come.png",         "bright/cursor/roll_set.png",
         "bright/cursor/roll_login.png",        "bright/cursor/roll_overhead.png",
         "bright/cursor/roll_blouse.png",       "bright/cursor/roll_cake.png",
         "bright/cursor/roll_pool.png",         "bright/cursor/roll_moving.png",
         "bright/cursor/build_1_25.png",        "bright/cursor/build_1_26.png",
         "bright/cursor/build_1_27.png",        "bright/cursor/build_1_28.png",
         "bright/cursor/build_1_29.png",        "bright/cursor/build_1_30.png",
         "bright/cursor/build_1_31.png",        "bright/cursor/build_1_32.png"},
        {"bright/laugh/roll_cryptography.png", "bright/laugh/roll_deallocate.png",  "bright/laugh/roll_slot.png",
         "bright/laugh/roll_raw.png",          "bright/laugh/roll_shopping.png",    "bright/laugh/roll_data.png",
         "bright/laugh/roll_pair.png",         "bright/laugh/roll_salesgirl.png",   "bright/laugh/roll_exception.png",
         "bright/laugh/roll_grand.png",        "bright/laugh/roll_boxing.png",      "bright/laugh/roll_rubbish.png",
         "bright/laugh/roll_unqualified.png",  "bright/laugh/roll_implicit.png",    "bright/laugh/roll_forward.png",
         "bright/laugh/roll_byte.png",         "bright/laugh/roll_machine.png",     "bright/laugh/roll_port.png",
         "bright/laugh/roll_often.png",        "bright/laugh/roll_somebody.png",    "bright/laugh/roll_cascading.png",
         "bright/laugh/roll_enemy.png",        "bright/laugh/roll_kindhearted.png", "bright/laugh/roll_fan.png",
         "bright/laugh/roll_give.png",         "bright/laugh/roll_breathe.png",     "bright/laugh/build_2_27.png",
         "bright/laugh/build_2_28.png",        "bright/laugh/build_2_29.png",       "bright/laugh/build_2_30.png",
         "bright/laugh/build_2_31.png",        "bright/laugh/build_2_32.png"},
        {"bright/better/roll_dispid.png",       "bright/better/roll_tailor.png",
         "bright/better/unde_programmer.png",   "bright/better/unde_london.png",
         "bright/better/unde_chance.png",       "bright/better/unde_traffic.png",
         "bright/better/unde_hooray.png",       "bright/better/unde_auditorium.png",
         "bright/better/unde_carve.png",        "bright/better/roll_cinema.png",
         "bright/better/roll_inspector.png",    "bright/better/roll_something.png",
         "bright/better/roll_session.png",      "bright/better/roll_er.png",
         "bright/better/roll_postfix.png",      "bright/better/roll_yourselves.png",
         "bright/better/roll_architecture.png", "bright/better/roll_offer.png",
         "bright/better/roll_pseudo.png",       "bright/better/roll_transaction.png",
         "bright/better/roll_unusual.png",      "bright/better/roll_costume.png",
         "bright/better/roll_approximate.png",  "bright/better/unde_airconditioner.png",
         "bright/better/unde_hundred.png",      "bright/better/unde_directory.png",
         "bright/better/unde_complain.png",     "bright/better/unde_evidence.png",
         "bright/better/build_3_29.png",        "bright/better/build_3_30.png",
         "bright/better/build_3_31.png",        "bright/better/build_3_32.png"},
        {"bright/trigger/unde_toronto.png",      "bright/trigger/unde_brightly.png",
         "bright/trigger/unde_teach.png",        "bright/trigger/unde_edi.png",
         "bright/trigger/unde_moscow.png",       "bright/trigger/unde_fragmentation.png",
         "bright/trigger/unde_tonight.png",      "bright/trigger/unde_cache.png",
         "bright/trigger/unde_late.png",         "bright/trigger/unde_blank.png",
         "bright/trigger/unde_palette.png",      "bright/trigger/unde_avenue.png",
         "bright/trigger/unde_grab.png",         "bright/trigger/unde_overflow.png",
         "bright/trigger/unde_rub.png",          "bright/trigger/unde_status.png",
         "bright/trigger/unde_roleplay.png",     "bright/trigger/unde_assign.png",
         "bright/trigger/unde_hierarchical.png", "bright/trigger/unde_story.png",
         "bright/trigger/unde_noisy.png",        "bright/trigger/unde_chant.png",
         "bright/trigger/unde_retrieve.png",     "bright/trigger/unde_moist.png",
         "bright/trigger/unde_part.png",         "bright/trigger/unde_guard.png",
         "bright/trigger/unde_buy.png",          "bright/trigger/unde_weigh.png",
         "bright/trigger/build_4_29.png",        "bright/trigger/build_4_30.png",
         "bright/trigger/build_4_31.png",        "bright/trigger/build_4_32.png"},
        {"bright/sweater/unde_restaurant.png",
         "bright/sweater/unde_parent.png",
         "bright/sweater/unde_firmware.png",
         "bright/sweater/unde_freeze.png",
         "bright/sweater/unde_creation.png",
         "bright/sweater/unde_russia.png",
         "bright/sweater/unde_column.png",
         "bright/sweater/unde_lose.png",
         "bright/sweater/unde_grandma.png",
         "bright/sweater/unde_yoyo.png",
         "bright/sweater/unde_parse.png",
         "bright/sweater/unde_subset.png",
         "bright/sweater/unde_workplace.png",
         "bright/sweater/unde_shared.png",
         "bright/sweater/unde_fox.png",
         "bright/sweater/unde_stl.png",
         "bright/sweater/unde_precedence.png",
         "bright/sweater/unde_you.png",
         "bright/sweater/unde_function.png",
         "bright/sweater/unde_universiade.png",
         "bright/sweater/unde_cls.png",
         "bright/sweater/unde_concurrency.png",
         "bright/sweater/unde_open.png",
         "bright/sweater/unde_clique.png",
         "bright/sweater/unde_or.png",
         "bright/sweater/unde_triangulation.png",
         "bright/sweater/unde_introspection.png",
         "bright/sweater/unde_constraint.png",
         "bright/sweater/build_5_29.png",
         "bright/sweater/build_5_30.png",
         "bright/sweater/build_5_31.png",
         "bright/sweater/build_5_32.png"},
    };
    /// The sprite sheet of each chapter's item pictures.
    static constexpr const char* itemPictureSheets[kChapterCount] = {
        "bright/cursor/roll_empty.plist", "bright/laugh/roll_improve.plist", "bright/better/unde_earlier.plist",
        "bright/trigger/unde_player.plist", "bright/sweater/unde_call.plist"};
    /// The sound folder of each chapter's build items.
    static constexpr const char* buildSoundFolders[kChapterCount] = {"ear_white", "ear_exit", "ear_single_threaded",
                                                                     "ear_dot", "ear_pattern"};

    // --- progress ------------------------------------------------------------------------------

    /// "farm_layer_config": 0 tickets, 1 current chapter, 2 farm guide step, 3..7 build step of
    /// chapters 0..4, 8..12 their completed flags, 13..17 their built counts.
    static constexpr int kConfigCount = 18;
    static constexpr int kGrowSeconds = 7200;

    /// The viewed chapter, set from the current chapter when the layer starts and by the chapter
    /// select.
    static int m_index;
    /// Input lock of the map and the farm widgets while a build, harvest or reward plays.
    static bool isForbid;
    /// Cached "farm_run_endtime"; -1 until read. Whoever writes the key sets it back to -1.
    static int farmEndTime;

    static void loadConfigs();
    static void saveConfigs();
    /// 18 zeros with 2 tickets, saved.
    static void reset();
    /// Forgets the loaded list and the session statics (viewed chapter, lock, cached end time,
    /// reward lists, a pending build, the popups' chain flags), as at start-up.
    static void unload();

    /// Slot 1, as stored (0..5 are accepted; every table lookup clamps it to 0..4).
    static int getCurrentChapter();
    /// Current chapter += d, clamped to 0..5.
    static void changeCurrentChapter(int d);
    /// Build step of a chapter; -1 is the viewed chapter.
    static int getStep(int chapter = -1);
    static int getCurrentChapterStep();
    /// Viewed chapter's build step += d, never below 0.
    static void addStep(int d);
    /// Of the viewed chapter.
    static bool isChapterCompleted();
    static void setChapterCompleted(bool completed);
    /// Items built in the current chapter.
    static int getBuiltCount();
    /// Never below 0.
    static void addBuiltCount(int d);
    /// Items of the current chapter.
    static int getChapterItemCount();
    /// Stars of the next item: the current chapter's cost at the viewed chapter's build step
    /// (0 once the chapter is complete).
    static int getBuildStarCost();
    /// Stars of a chapter's first n items.
    static int getStarCostSum(int chapter, int n);
    /// Stars of the whole current chapter.
    static int getChapterStarCost();
    static int getGuideStep();
    /// Saved on write.
    static void setGuideStep(int step);
    static int getTicketCount();
    /// Never below 0.
    static void addTickets(int d);
    static bool isInputLocked() { return isForbid; }
    /// The farm's production side is open (its first factory is built); farm cash is handed out
    /// on the card table and the level-won screen only then.
    static bool checkFactoryTask();
    /// The factory of factory mark slot 0 or 1 of the viewed chapter.
    static FarmFactoryType getFactoryType(int slot);

    /// Seconds left of the crops' growth period, -1 when it does not run (the crops are ripe).
    static int getHarvestSecondsLeft();
    /// A new growth period of two hours from now (at each harvest).
    static void startHarvestTimer();
    /// Ends the growth period now, so newly planted crops are ripe at once.
    static void setCropsRipe();

    /// Item n - 1 of the current chapter; n = 0 is the next item to build (the last once the
    /// chapter is complete). The chapter's sheet is added to the frame cache on first use.
    static eng::SpriteFrame getItemPicture(int n);
    static std::string getItemPictureName(int n);
    static const char* getCropPictureName(FarmItemTip tip);
    /// The build sound of an item of the viewed chapter; empty past its items.
    static std::string getStepSoundPath(int item);
    /// m_rewardData = the current chapter's reward list.
    static void loadChapterRewards();
    /// The crop kind the viewed chapter's harvest shows: 2 x viewed chapter when it is the
    /// current chapter or an earlier one other than chapter 0, else -1.
    static int getViewedChapterTip();
    /// The viewed chapter is earlier than the current one and the current chapter's first crop
    /// field is built.
    static bool currentChapterHasCrops();

    // --- build and harvest outside the layer ------------------------------------------------------

    /// Stars were taken for a build whose advance has not run yet (the map or the build popup
    /// holds it); whoever leaves with it still set applies the stored part of the advance.
    static bool paidBuildPending;
    /// What the stored part of an advance found.
    struct Advance
    {
        int step = 0;          // the viewed chapter's new build step
        bool areaDone = false; // the step is half the chapter
        bool chapterDone = false;
    };
    /// The stored part of the advance after a build: the step and built count, the chapter flag and
    /// the next chapter, the factory set-up; the reward entry of the new step is owed from here on.
    /// One store batch. Clears paidBuildPending.
    static Advance storeAdvance();
    /// The reward entry of m_rewardData the last advance made due and the reward list has not paid
    /// yet; empty when none.
    static std::vector<int> owedStepReward;
    /// Pays the owed step reward now (coins and items), once.
    static void grantOwedStepReward();
    /// The reward list pays one pair of the owed entry itself: it is owed no more.
    static void takeOwedPair(int item, int count);
    /// Applies a paid but unbuilt advance and pays what the chain still owes, as the map or a
    /// popup of the chain leaves before its end.
    static void settleLeftChain();

    // --- the layer -----------------------------------------------------------------------------

    /// Map size in points at scale 1.
    static constexpr float kMapWidth = 4805.5f;
    static constexpr float kMapHeight = 1200.0f;
    static constexpr float kMaxScale = 1.1f;
    static constexpr float kMinScaleFactor = 1.39f;
    static constexpr float kDamping = 0.95f;
    /// The two factory marks and the two crop fields of a chapter.
    static constexpr int kFactoryMarks = 2;
    static constexpr int kCropFields = 2;

    static FarmMapLayer* create();
    bool init() override;
    ~FarmMapLayer() override;
    const char* typeName() const override { return "FarmMapLayer"; }
    std::string describe() const override;
    void update(float dt) override;

    /// Lays out the viewed chapter; rebuild drops the old chapter's nodes first.
    void initChapter(bool rebuild, int oldChapter);
    /// Centres the map on an item of the viewed chapter; -1 is its next item.
    void setFocusToChapterEnd(int item);
    eng::Vec2 clampPosition(eng::Vec2 position) const;
    void clampCurrentPosition();
    /// Fits the whole map height or width to the screen and centres on the chapter's focus item.
    void updateScaleLimits();
    void onSecondTick(float dt);
    void showGuideAnimation();
    void hideGuideAnimation();

    void onTouchesBegan(const std::vector<eng::Touch>& touches);
    void onTouchesMoved(const std::vector<eng::Touch>& touches);
    void onTouchesEnded(const std::vector<eng::Touch>& touches);

    /// Every button of the map, by tag: 1 build, 2 and 3 previous and next chapter, 4 harvest,
    /// 5 and 6 the factory marks, any other closes.
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    /// Plays the build of the viewed chapter's next item and schedules the advance.
    void buildNextItem();
    /// Places the reward chest when the new step is a reward step; true when one was placed.
    bool showStepReward();
    void hideStepReward();
    /// Scrolls to the next item; unlock clears the input lock at the end.
    void focusNextItem(bool unlock);
    void hideCompletedAreaMarks();
    /// Replays the completed area, then the banner and the next area or chapter.
    void playChapterCompleted();
    /// Collects the ripe crops for coins.
    void harvest();
    void updateBuildPanel(bool hide);
    void playBuildParticle(int step);
    void playCarRide(eng::Skeleton* car, float delay);
    /// One crop icon from a crop spot to the farm bar; its duration.
    float flyCropIcon(FarmItemTip tip, eng::Vec2 start, int i);
    /// One crop icon from outside the screen to the farm bar; its duration.
    float flyCollectedIcon(FarmItemTip tip, bool fromLeft, bool delayed);

    /// The build button the farm tutorials point at (tag 1 of the build panel).
    eng::ui::Button* buildButton() const { return buildButton_; }
    eng::Node* buildPanel() const { return panel_; }
    eng::Node* panNode() const { return pan_; }
    eng::Node* zoomNode() const { return zoom_; }
    eng::ui::Button* chapterButton(bool next) const { return next ? next_ : prev_; }
    eng::ui::Button* harvestButton(int field) const;
    eng::ui::Button* factoryButton(int slot) const;
    eng::Node* itemAnchor(int item) const;
    /// The timeline of a crop field's first crop node (its growth frames), or null.
    const eng::ui::Timeline* cropTimeline(int field) const;
    /// A factory mark's node, null when the chapter has none in that slot.
    eng::Node* factoryMark(int slot) const;
    float currentScale() const { return scale_; }
    float minScale() const { return minScale_; }
    eng::Vec2 velocity() const { return velocity_; }
    bool isGliding() const { return gliding_; }
    /// Harvest coins not paid yet (paid when the crops land, or as the layer leaves).
    int owedHarvestCoins() const { return harvestCoins_; }

private:
    struct CropField
    {
        std::vector<eng::Node*> nodes;
        std::vector<eng::Ptr<eng::ui::Timeline>> timelines;
        eng::Node* marker = nullptr;
        eng::Ptr<eng::ui::Timeline> markerTimeline;
        eng::ui::Button* button = nullptr;
    };
    struct FactoryMark
    {
        eng::Node* node = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
        eng::ui::Button* button = nullptr;
        eng::Node* countdown = nullptr;
        eng::ui::Text* countdownText = nullptr;
        eng::Node* ready = nullptr;
        eng::Node* idle = nullptr;
        bool shown = false;
    };

    int viewed() const;
    int itemCount() const;
    bool fieldBuilt(int field) const;
    void playCropFrames(int field, int from, int to, bool loop);
    void startMarker(int field);
    void stopMarker(int field);
    void makeCropsRipeNow();
    /// Plants a crop field's nodes in waves from `start` s; the wave table's duration.
    float plantField(int field, float start, bool sound);
    /// Plays the item nodes of a step from `start` s; the longest first animation, and whether a
    /// clearing was among them.
    float replayItem(int step, float start, bool* clearing);
    void advanceAfterBuild();
    void showFactoryMark(int slot, bool animate);
    void updateFactoryMark(int slot);
    void payHarvest();
    void wireButton(eng::ui::Widget* button, int tag);
    eng::Node* mainScene() const;

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* zoom_ = nullptr;
    eng::Node* pan_ = nullptr;
    eng::Node* chapterNode_ = nullptr;
    eng::ui::LayoutRoot* chapterLayout_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Ptr<eng::ui::Timeline> panelTimeline_;
    eng::ui::Button* buildButton_ = nullptr;
    eng::ui::Image* tool_ = nullptr;
    eng::ui::Text* cost_ = nullptr;
    eng::Node* affordable_ = nullptr;
    eng::Ptr<eng::ui::Timeline> affordableTimeline_;
    eng::ui::Button* prev_ = nullptr;
    eng::ui::Button* next_ = nullptr;
    eng::Node* guide_ = nullptr;
    eng::Node* chest_ = nullptr;
    eng::Ptr<eng::TouchGroupListener> touchListener_;

    eng::Node* anchors_[kChapterSlots] = {};
    std::vector<std::vector<eng::Node*>> itemNodes_;
    CropField fields_[kCropFields];
    FactoryMark marks_[kFactoryMarks];
    int chapterItems_ = 0;

    std::vector<eng::Touch> touches_;
    bool dragging_ = false;
    bool pinching_ = false;
    eng::Vec2 pinch_[2];
    eng::Vec2 velocity_;
    bool gliding_ = false;
    float scale_ = 1.0f;
    float minScale_ = 1.0f;

    bool cropsGrowingShown_ = false;
    bool markerShown_ = false;
    bool plantingDone_ = false;
    int harvestCoins_ = 0;
};
