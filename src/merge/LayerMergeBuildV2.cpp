// The second build mode's map: one large node panned by touch and zoomed by buttons, the parts'
// widgets, the information panel, the flights into the plane quest and boss buttons, and the
// step to the next building.

#include "src/merge/LayerMergeBuildV2.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayoutNames.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBossIsland.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeBuildReward.h"
#include "src/merge/LayerMergeBuildTip.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeOverview.h"
#include "src/merge/LayerMergePlaneQuest.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeBuildV2Building.h"
#include "src/merge/NodeMergeBuildV2Step.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>

using merge_ui::at;

namespace
{
constexpr int kClouds = 6;
// One past the last frame of the dot's loop (0 to 120). A playing dot doesn't reach it, so
// updateRedDot can take this frame as the sign of a hidden dot.
constexpr int kDotHidden = 121;
constexpr const char* kOpenSound = "twostoryOnto_cra_equality";
constexpr const char* kTickKey = "merge_build_v2_tick";
constexpr const char* kHelpName = "LayerMergeBuildV2Help";
constexpr const char* kPlaneQuestName = "LayerBuildPlaneQuest";
constexpr int kBossIslandEntry = 582;

// init hands these to the buttons as tags and onButton switches on them, so the values must stay
// distinct.
enum Tag
{
    kClose = 0,
    kHelp = 1,
    kPrevious = 2,
    kNext = 3,
    kOverview = 4,
    kPlaneSwitch = 6,
    kZoomOut = 7,
    kZoomIn = 8,
    kPlaneQuest = 9,
    kBoss = 10,
};

// Map nodes are numbered from 1 and buildings from 0, so building 0 looks for the name ending in
// "1".
std::string buildingNodeName(int b)
{
    return getTableString(710) + std::to_string(b + 1);
}

/// Loops the entry's timeline on a part node over frames 0..65.
void loopPartTimeline(eng::Node* node, int entry)
{
    playNodeTimeline(node, getTableString(entry), 0, 65, true);
}
} // namespace

// --- geometry ------------------------------------------------------------------------------------

float LayerMergeBuildV2::minScaleFor(eng::Size visible)
{
    // The larger ratio makes the map cover the screen both ways. If the height needs 0.5 and the
    // width 0.6, the result is 0.6; the smaller one would leave a bare strip at the sides.
    return std::max(visible.height / kMapHeight, visible.width / kMapWidth);
}

// Limits a map position so that no edge of the map comes inside the screen. Position and result
// are in map units, before scaling, because the scale sits on the holder above the map. A map 2000
// wide on screen at scale 0.5, seen through 1280, may move (2000 - 1280) / 2 / 0.5 = 720 units
// either way.
eng::Vec2 LayerMergeBuildV2::clampPosition(eng::Vec2 p, float scale, eng::Size visible)
{
    if (scale <= 0.0f)
        return {};
    // A map narrower than the screen would give a negative limit; zero pins it to the centre
    // instead.
    const float dx = std::max(0.0f, (kMapWidth * scale - visible.width) / 2.0f / scale);
    const float dy = std::max(0.0f, (kMapHeight * scale - visible.height) / 2.0f / scale);
    return {std::min(dx, std::max(p.x, -dx)), std::min(dy, std::max(p.y, -dy))};
}

// Turns a scale back into the count of zoom steps above the minimum and places the marker 23 units
// further for each: no step gives 50, two give 96, four give 142. Comparing with 1.2 and not with
// 1 keeps rounding errors in the repeated division from counting as another step.
float LayerMergeBuildV2::zoomMarkerX(float scale, float minScale)
{
    int k = 0;
    float s = scale;
    // At most the four steps the zoom allows; the guard keeps a broken minScale from looping.
    while (minScale > 0.0f && s / minScale > 1.2f && k < 8)
    {
        ++k;
        s /= kZoomStep;
    }
    return 50.0f + 23.0f * float(k);
}

// --- creation ------------------------------------------------------------------------------------

LayerMergeBuildV2* LayerMergeBuildV2::create()
{
    return eng::makeObject<LayerMergeBuildV2>();
}

LayerMergeBuildV2* LayerMergeBuildV2::findIn(const eng::Node* parent)
{
    // A null parent is allowed and finds nothing, so callers needn't test it first.
    return parent != nullptr ? parent->childAs<LayerMergeBuildV2>(getTableString(kNameEntry)) : nullptr;
}

LayerMergeBuildV2* LayerMergeBuildV2::openOn(eng::Node* parent)
{
    if (parent == nullptr)
        return nullptr;
    // An open map is returned as it is; a second one would take over the shared part records from
    // it.
    if (LayerMergeBuildV2* open = findIn(parent))
        return open;
    auto* layer = create();
    farm_popup::addOnce(parent, layer, 0, getTableString(kNameEntry));
    return layer;
}

// The part records are static and shared by all maps, so they are cleared only while this layer is
// still their owner; a map opened later may have claimed them already.
LayerMergeBuildV2::~LayerMergeBuildV2()
{
    // The observers registered in init capture this layer by raw pointer and must not outlive it.
    eng::Notifications::instance().removeAllObservers(this);
    // The records point into this layer's map.
    if (partsOwner == this)
    {
        vvBuildItems.clear();
        vvBuildUpgrageItems.clear();
        partsOwner = nullptr;
        // An open hammer popup goes with its widget; the next map's widget of that id is closed.
        NodeMergeBuildV2Building::currentShowId = -1;
    }
    // Closed while the camera moved to the next building: its reward popup may open again.
    if (advancing_)
        LayerMergeBuildReward::bShow = false;
}

bool LayerMergeBuildV2::init()
{
    if (!Node::init())
        return false;
    playSound(kOpenSound);
    settleStoredSlots();
    settleCollectedBuilding();
    root_ = eng::ui::LayoutLoader::load(getTableString(6648));
    nameLayoutRoot(this, root_);
    addChild(root_);
    // The whole root moves right by this offset. The right group then moves by it once more and
    // the left group back by it, which spreads them to the screen edges: with an offset of 100 the
    // root moves 100, the right group 200 in all and the left group 0.
    const float shift = float(UiTheme::layoutOffsetX());
    root_->setPositionX(root_->positionX() + shift);
    // The map shows without a dimmer: the background node goes.
    if (eng::Node* background = at<eng::Node>(root_, 6))
        background->removeFromParent();
    root_->setBackgroundRemoved(true);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 35, false);

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::Node* panel = at<eng::Node>(root_, 41);
    mapHolder_ = at<eng::Node>(panel, 1565);
    map_ = at<eng::Node>(mapHolder_, 1566);
    eng::Node* info = at<eng::Node>(panel, 42);
    reward_ = at<eng::ui::BitmapText>(info, 6543);
    progress_ = at<eng::ui::Text>(info, 2777);
    countdown_ = at<eng::ui::Text>(info, 6546);
    completed_ = at<eng::Node>(info, 431);
    LangText::setLangStringById(at<eng::ui::Text>(info, 2960), 426);
    LangText::setLangStringById(at<eng::ui::Text>(info, 1954), 427);

    eng::Node* right = at<eng::Node>(panel, 47);
    if (right != nullptr)
        right->setPositionX(right->positionX() + shift);
    eng::ui::Button* closeButton = at<eng::ui::Button>(right, 50);
    farm_popup::wire(closeButton, kClose, handler);
    UiTheme::updateButtonCloseTheme(closeButton);
    farm_popup::wire(at<eng::ui::Button>(right, 51), kHelp, handler);
    planeSwitch_ = at<eng::ui::Button>(right, 6664);
    farm_popup::wire(planeSwitch_, kPlaneSwitch, handler);
    planeSwitchPicture_ = at<eng::Sprite>(planeSwitch_, 641);
    auto* previous = at<eng::ui::Button>(right, 1577);
    farm_popup::wire(previous, kPrevious, handler);
    previous_ = previous;
    farm_popup::wire(at<eng::ui::Button>(right, 6549), kOverview, handler);
    planeButton_ = at<eng::ui::Button>(right, 6657);
    farm_popup::wire(planeButton_, kPlaneQuest, handler);
    bossButton_ = at<eng::ui::Button>(right, 6658);
    farm_popup::wire(bossButton_, kBoss, handler);
    LangText::setLangString(at<eng::ui::Text>(at<eng::Node>(bossButton_, 641), 324), merge_ui::text(97));

    eng::Node* left = at<eng::Node>(panel, 44);
    if (left != nullptr)
        left->setPositionX(left->positionX() - shift);
    auto* next = at<eng::ui::Button>(left, 1576);
    farm_popup::wire(next, kNext, handler);
    next_ = next;

    eng::Node* zoomPanel = at<eng::Node>(at<eng::Node>(info, 6675), 6676);
    farm_popup::wire(at<eng::ui::Button>(zoomPanel, 6677), kZoomOut, handler);
    farm_popup::wire(at<eng::ui::Button>(zoomPanel, 6678), kZoomIn, handler);
    zoomMarker_ = at<eng::Node>(zoomPanel, 3399);

    planeDot_ = playNodeTimeline(planeButton_, "configuration/roll/NodeRedDot.csb", 0, 120, true);
    bossDot_ = playNodeTimeline(bossButton_, "configuration/roll/NodeRedDot.csb", 0, 120, true);
    // Both dots were started as loops above; they are parked on the hidden frame until updateView
    // decides whether they show.
    for (const auto& dot : {planeDot_, bossDot_})
        if (dot)
            dot->gotoFrameAndPause(kDotHidden);

    // Order matters from here on: the scale limits need the visible size, and clampMapPosition
    // needs the size, the minimum and the current scale.
    visible_ = eng::Stage::instance().visibleSize();
    minScale_ = minScaleFor(visible_);
    scale_ = initialScaleFor(visible_);
    applyScale();
    readMapParts();
    clampMapPosition();

    for (int k = 0; k < kClouds; ++k)
    {
        // Cloud names count from 1 as well, so index 0 has the suffix "1". A missing cloud leaves
        // a null entry.
        clouds_[size_t(k)] =
            map_ != nullptr ? map_->childByName(getTableString(6680) + std::to_string(k + 1)) : nullptr;
        if (k > 0 && clouds_[size_t(k)] != nullptr)
        {
            cloudTimelines_[size_t(k)] = playNodeTimeline(clouds_[size_t(k)], getTableString(6681), 0, 54, false);
            // Parked on the first frame, where the cloud still covers its building, until
            // liftCloud plays it.
            if (cloudTimelines_[size_t(k)])
                cloudTimelines_[size_t(k)]->gotoFrameAndPause(0);
        }
    }

    // Comes after the dots, clouds and parts are set up, because it changes the visibility or
    // frame of each.
    updateView();
    centreOnBuilding(-1);
    schedule([this](float dt) { onTick(dt); }, 1.0f, kTickKey);

    listener_ = eng::TouchListener::create();
    listener_->swallows = true;
    // Accepting each touch makes the move events arrive here, and together with swallowing it
    // keeps drags from reaching what lies below the map.
    listener_->onBegan = [](const eng::Touch&) { return true; };
    listener_->onMoved = [this](const eng::Touch& t) { panBy(t.location - t.previous); };
    listener_->onEnded = [](const eng::Touch&) {};
    listener_->anywhere = true; // the map pans wherever it is dragged
    eng::Stage::instance().touches().add(listener_.get(), this);

    // readMapParts has refreshed the parts by now, which is why refreshParts must cope with a
    // missing part list.
    createPartList(at<eng::Node>(left, 6682));
    eng::Notifications& centre = eng::Notifications::instance();
    // Plane and boss drop counts can change while the map is open, and the red dots depend on
    // them.
    centre.addObserver(this, "merge_plane_count_change", [this] { updateView(); });
    centre.addObserver(this, "merge_miss_boss_drop_count_change", [this] { updateView(); });
    return true;
}

void LayerMergeBuildV2::onTick(float)
{
    // Negative time left shows as zero. updateView calls this too, so the text is right at once
    // and not after the first second.
    if (countdown_ != nullptr)
        countdown_->setText(formatTime(std::max(0, LayerMergeEntry::getSecondsLeft())));
}

// --- pan and zoom --------------------------------------------------------------------------------

void LayerMergeBuildV2::applyScale()
{
    // The scale goes on the holder and not on the map, so the map's own position stays in unscaled
    // units, as panBy and clampPosition expect.
    if (mapHolder_ != nullptr)
        mapHolder_->setScale(scale_);
}

void LayerMergeBuildV2::panBy(eng::Vec2 delta)
{
    if (map_ == nullptr || scale_ <= 0.0f)
        return;
    // The drag is in screen units and the position in map units. At scale 0.5 a drag of 30 moves
    // the map by 60, so the point under the finger stays under it.
    map_->setPosition(map_->position() + eng::Vec2{delta.x / scale_, delta.y / scale_});
    clampMapPosition();
}

// Brings the position back within its limits and sets the zoom marker from the current scale, so
// it has to follow every change of either.
void LayerMergeBuildV2::clampMapPosition()
{
    if (map_ != nullptr)
        map_->setPosition(clampPosition(map_->position(), scale_, visible_));
    if (zoomMarker_ != nullptr)
        zoomMarker_->setPositionX(zoomMarkerX(scale_, minScale_));
}

void LayerMergeBuildV2::zoomOut()
{
    scale_ = std::max(minScale_, scale_ / kZoomStep);
    applyScale();
    // Zooming out narrows the allowed range, so a map resting at its edge has to be pulled back or
    // the space beyond it would show.
    clampMapPosition();
}

void LayerMergeBuildV2::zoomIn()
{
    // Four steps above the minimum, the same number the marker has places for.
    const float most = minScale_ * kZoomStep * kZoomStep * kZoomStep * kZoomStep;
    scale_ = std::min(most, scale_ * kZoomStep);
    applyScale();
    clampMapPosition();
}

eng::Node* LayerMergeBuildV2::buildingNode(int b) const
{
    return map_ != nullptr ? map_->childByName(buildingNodeName(b)) : nullptr;
}

// Moves the map so that the building's node lies at the centre: a node at (300, -200) needs the
// map at (-300, 200). The clamp that follows wins, so a building near the border ends up off
// centre. With -1 the building named by ItemMergeBuildIcon::updateIndex is taken, or the current
// one if that is -1 too.
void LayerMergeBuildV2::centreOnBuilding(int b)
{
    int k = b;
    if (k == -1)
        k = ItemMergeBuildIcon::updateIndex != -1 ? ItemMergeBuildIcon::updateIndex : currentBuilding();
    if (eng::Node* node = buildingNode(k); node != nullptr && map_ != nullptr)
        map_->setPosition(-node->position());
    else
        ENG_LOGW("second build mode: no map node for building %d", k);
    clampMapPosition();
}

// --- the parts -----------------------------------------------------------------------------------

void LayerMergeBuildV2::readMapParts()
{
    // Widgets of an earlier read go with their records.
    if (partsOwner == this)
    {
        // Just the owner removes widgets here. Records left by another map are dropped below
        // without touching its nodes.
        for (auto& items : vvBuildItems)
            for (MergeBuildItem& item : items)
                removeBuildWidget(item.buildWidget);
        for (auto& upgrades : vvBuildUpgrageItems)
            for (MergeBuildUpgrageItem& up : upgrades)
            {
                removeBuildWidget(up.buildWidget);
                removeLevelWidget(up.levelWidget);
            }
    }
    vvBuildItems.clear();
    vvBuildUpgrageItems.clear();
    partsOwner = this;
    for (int b = 0; b < kBuildings; ++b)
    {
        std::vector<MergeBuildItem> items;
        std::vector<MergeBuildUpgrageItem> upgrades;
        if (eng::Node* building = buildingNode(b))
            for (const auto& child : building->children())
            {
                const std::string& name = child->name();
                const MergeBuildPart part = parsePart(name);
                if (part.kind == MergeBuildPart::Kind::Upgrade)
                {
                    MergeBuildUpgrageItem up;
                    // A plain pointer: the record stays usable only as long as the map keeps the
                    // child, so the destructor clears the records along with the layer.
                    up.node = child.get();
                    up.name = name;
                    up.baseType = part.type;
                    up.baseLevel = part.level;
                    up.type1 = part.type1;
                    up.level1 = part.level1;
                    up.count1 = part.count1;
                    up.type2 = part.type2;
                    up.level2 = part.level2;
                    up.count2 = part.count2;
                    if (part.type == 7 && part.level == 6)
                        loopPartTimeline(child.get(), 6697);
                    upgrades.push_back(std::move(up));
                }
                else if (part.kind == MergeBuildPart::Kind::Plain)
                {
                    MergeBuildItem item;
                    item.node = child.get();
                    item.name = name;
                    item.type = part.type;
                    item.level = part.level;
                    if (name == "7_6")
                        loopPartTimeline(child.get(), b == 4 ? 6697 : 6699);
                    items.push_back(std::move(item));
                }
            }
        // Pushed even when the building has no node, since the outer position in both vectors is
        // the building's number.
        vvBuildItems.push_back(std::move(items));
        vvBuildUpgrageItems.push_back(std::move(upgrades));
    }
    // Widgets wait until the records are complete: refreshParts passes record addresses to
    // showBuildWidget, and a growing vector would move the records.
    placeBuildWidgets();
}

// Brings the widgets in line with the current building. Plain parts carry one just in the current
// building, while upgrades carry one in earlier buildings too, as those can still be upgraded
// after the map has moved on. It may run repeatedly, since an existing widget is kept.
void LayerMergeBuildV2::placeBuildWidgets()
{
    const int c = index();
    for (int b = 0; b < int(vvBuildItems.size()); ++b)
    {
        auto& items = vvBuildItems[size_t(b)];
        for (int j = 0; j < int(items.size()); ++j)
        {
            MergeBuildItem& item = items[size_t(j)];
            if (b == c && item.buildWidget == nullptr)
                item.buildWidget = createBuildWidget(item.node, b * 30 + j);
            else if (b != c && item.buildWidget != nullptr)
                removeBuildWidget(item.buildWidget);
        }
        auto& upgrades = vvBuildUpgrageItems[size_t(b)];
        for (int u = 0; u < int(upgrades.size()); ++u)
        {
            MergeBuildUpgrageItem& up = upgrades[size_t(u)];
            if (b <= c && up.buildWidget == nullptr)
                up.buildWidget = createBuildWidget(up.node, b * 30 + u);
            else if (b > c && up.buildWidget != nullptr)
                removeBuildWidget(up.buildWidget);
        }
    }
    refreshParts();
}

// Carries the stored flags over to the records, widgets and nodes. Buildings before the current
// one show their finished parts, later ones show none, and the current one also offers what can be
// built next. The plain parts of a building are handled before its upgrades, which depend on them.
void LayerMergeBuildV2::refreshParts()
{
    loadFinishedFlags();
    const int c = index();
    for (int b = 0; b < int(vvBuildItems.size()); ++b)
    {
        const std::vector<bool>& flags = finished[size_t(b)];
        // A flag row may be shorter than the list of parts; whatever lies beyond its end counts as
        // not finished.
        const auto flag = [&flags](int i) { return i >= 0 && size_t(i) < flags.size() && flags[size_t(i)]; };
        auto& items = vvBuildItems[size_t(b)];
        int unbuilt = 0;
        for (int j = 0; j < int(items.size()); ++j)
        {
            MergeBuildItem& item = items[size_t(j)];
            item.finished = flag(j);
            if (b == c)
            {
                // The first four unbuilt parts, as many as the task list opens.
                if (item.buildWidget != nullptr)
                    showBuildWidget(item.buildWidget, &item, nullptr, b, !item.finished && unbuilt < 4);
                merge_ui::setShown(item.node, item.finished);
            }
            else
                merge_ui::setShown(item.node, b < c && item.finished);
            if (!item.finished)
                ++unbuilt;
        }
        auto& upgrades = vvBuildUpgrageItems[size_t(b)];
        // Upgrade flags follow the plain ones in the same row: with 10 plain parts, upgrade 2 has
        // flag 12.
        const int k = b < kBuildings ? counts[size_t(b)] : 0;
        for (int u = 0; u < int(upgrades.size()); ++u)
        {
            MergeBuildUpgrageItem& up = upgrades[size_t(u)];
            up.finished = flag(k + u);
            // An upgrade is on offer from the moment its base part is finished until it is
            // finished itself. The test reads the finished marks that the loop above has just set.
            up.baseBuilt = !up.finished && std::any_of(items.begin(), items.end(),
                                                       [&up](const MergeBuildItem& item) {
                                                           return item.finished && item.type == up.baseType &&
                                                                  item.level == up.baseLevel;
                                                       });
            // The level widget exists exactly as long as the upgrade is finished, so both
            // directions are handled and an existing one is left alone.
            if (!up.finished && up.levelWidget != nullptr)
                removeLevelWidget(up.levelWidget);
            else if (up.finished && up.levelWidget == nullptr)
                up.levelWidget = createLevelWidget(up.node, b, u);
            // Upgrades are not held to the limit of four that applies to plain parts.
            if (b <= c && up.buildWidget != nullptr)
                showBuildWidget(up.buildWidget, nullptr, &up, b, up.baseBuilt);
            merge_ui::setShown(up.node, b <= c && up.finished);
            // The upgraded node takes the place of its base part. Hiding the base has to come
            // after the plain loop, which has just shown it as finished.
            if (up.finished)
                for (MergeBuildItem& item : items)
                    if (item.type == up.baseType && item.level == up.baseLevel)
                        merge_ui::setShown(item.node, false);
        }
    }
    // The part list ticks what was built and follows the map to the next building.
    if (partList_ != nullptr)
        partList_->updateView();
}

// --- the panel -----------------------------------------------------------------------------------

void LayerMergeBuildV2::updateView()
{
    const int c = currentBuilding();
    const int built = getBuiltCount();
    if (reward_ != nullptr)
        reward_->setString(LangText::formatThousands(rewardCoins[size_t(c)]));
    if (progress_ != nullptr)
        progress_->setText(std::to_string(built) + "/" + std::to_string(counts[size_t(c)]));
    merge_ui::setShown(previous_, false);
    merge_ui::setShown(next_, false);
    onTick(0);

    if (built < counts[size_t(c)])
        merge_ui::setShown(completed_, false);
    else if (MergeConfig::get(EMergeConfig::BuildV2Collected) - 1 < c)
    {
        merge_ui::setShown(completed_, true);
        eng::Ptr<LayerMergeBuildV2> self(this);
        // Each call of updateView in this state queues another opening; openRewardPopupOnce lets
        // one of them through. The building is captured now, so the coins belong to the one just
        // completed.
        runAfterDelay(
            this, [self, c] { self->openRewardPopupOnce(c); }, 1.0f / 3.0f);
    }

    // Cloud k covers building k until it is reached: at building 2, clouds 1 and 2 are hidden and
    // 3 and 4 shown.
    for (int k = 1; k <= 4; ++k)
        merge_ui::setShown(clouds_[size_t(k)], c < k);
    // The last cloud shares the fate of cloud 4, just as liftCloud lifts the two together.
    merge_ui::setShown(clouds_[5], clouds_[4] != nullptr ? clouds_[4]->isVisible() : c < 4);
    merge_ui::setShown(clouds_[0], false);

    updateRedDot(planeDot_.get(), LayerMergePlaneQuest::checkShowClaimForm());
    updateRedDot(bossDot_.get(), LayerMergeBossIsland::checkShowClaimForm());
    if (planeSwitchPicture_ != nullptr)
        planeSwitchPicture_->setFrame(planesHidden() ? "configuration/undersea/button_plane_gray.png"
                                                     : "configuration/undersea/button_plane_pink.png");
}

void LayerMergeBuildV2::openRewardPopupOnce(int building)
{
    eng::Node* shell = parent();
    const std::string name = getTableString(LayerMergeBuild::kRewardNameEntry);
    // The name check stops a second popup while one is open; bShow also stops it after the claim,
    // until the map has reached the next building.
    if (shell == nullptr || shell->childByName(name) != nullptr || LayerMergeBuildReward::bShow)
        return;
    LayerMergeBuildReward::bShow = true;
    // Must be set before create, because the popup copies the amount in its init.
    LayerMergeBuildReward::rewardCoins = rewardCoins[size_t(std::clamp(building, 0, kBuildings - 1))];
    shell->addChild(LayerMergeBuildReward::create(), 0, name);
}

void LayerMergeBuildV2::updateRedDot(eng::ui::Timeline* dot, bool show)
{
    if (dot == nullptr)
        return;
    if (show)
    {
        // Starts the loop from the hidden frame alone. A dot that is already playing goes on, or
        // each refresh of the view would throw it back to frame 0.
        if (dot->currentFrame() == kDotHidden)
            dot->play(0, 120, true);
    }
    else
        dot->gotoFrameAndPause(kDotHidden);
}

// --- buttons -------------------------------------------------------------------------------------

void LayerMergeBuildV2::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Once closing has begun, presses no longer act, so no popup opens from a map that is about to
    // go.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    switch (widget->tag())
    {
    case kClose:
        close();
        break;
    case kHelp:
        farm_popup::addOnce(parent(), LayerMergeBuildTip::create(), 0, kHelpName);
        break;
    case kOverview:
        farm_popup::addOnce(parent(), LayerMergeOverview::create(), 0, LayerMergeOverview::kNodeName);
        break;
    case kPlaneSwitch:
        // The view is refreshed for the switch's own picture, and the notification tells whoever
        // else observes the setting.
        togglePlanesHidden();
        updateView();
        eng::Notifications::instance().post(kPlaneShowNotification);
        break;
    case kZoomOut:
        zoomOut();
        break;
    case kZoomIn:
        zoomIn();
        break;
    case kPlaneQuest:
        farm_popup::addOnce(parent(), LayerMergePlaneQuest::create(), 0, kPlaneQuestName);
        break;
    case kBoss:
        // Unlike the other popups this one is attached to the running scene and not to the map's
        // parent.
        if (eng::Scene* scene = eng::Stage::instance().runningScene())
            farm_popup::addOnce(scene, LayerMergeBossIsland::create(), 0, getTableString(kBossIslandEntry));
        break;
    default: // the arrows stay hidden
        break;
    }
}

void LayerMergeBuildV2::close()
{
    closing_ = true;
    if (timeline_)
        timeline_->play(80, 100, false);
    playSound(kOpenSound);
    eng::Ptr<LayerMergeBuildV2> self(this);
    // The delay covers the 20 closing frames at 60 frames per second. The board is asked to show
    // added items just before the map is removed, and not at all when there is no board.
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [self]
                           {
                               if (LayerMergeBoard::instance != nullptr)
                                   LayerMergeBoard::instance->showAddItems();
                           }),
                       eng::removeSelf()));
}

// --- flights -------------------------------------------------------------------------------------

void LayerMergeBuildV2::flyPlanes(eng::Vec2 from, int n)
{
    fly(from, n, planeButton_, "configuration/undersea/BuildAirplaneQuest/plane.png", 6691);
}

void LayerMergeBuildV2::flyBossDrops(eng::Vec2 from, int n)
{
    fly(from, n, bossButton_, "configuration/undersea/BuildPassQuest/DorpItem.png", 6685);
}

// Lets a picture jump from a world position to the middle of a button and shows the gained number
// on landing. Without a layout or button there is no flight, and since the view is refreshed on
// landing, nothing is refreshed in that case either.
void LayerMergeBuildV2::fly(eng::Vec2 from, int n, eng::Node* target, const char* frame, int labelEntry)
{
    if (root_ == nullptr || target == nullptr)
        return;
    const eng::Size size = target->contentSize();
    // The button sits in a nested, shifted group, so its centre goes through world coordinates
    // into the space of the root, where the picture is placed.
    const eng::Vec2 end = root_->toNode(target->toWorld({size.width / 2.0f, size.height / 2.0f}));
    eng::Sprite* sprite = eng::Sprite::createWithFrameName(frame);
    sprite->setVisible(false);
    sprite->setPosition(root_->toNode(from));
    root_->addChild(sprite, 100);
    // The landing callback runs more than a second later; these references keep the layer and the
    // button valid until then.
    eng::Ptr<LayerMergeBuildV2> self(this);
    eng::Ptr<eng::Node> button(target);
    sprite->runAction(eng::seq(
        eng::delay(0.1f), eng::show(),
        eng::spawn(eng::jumpTo(1.0f, end, 300.0f, 1), eng::ease(eng::scaleTo(1.0f, 0.3f), eng::Easing::SineIn)),
        eng::callFunc(
            [self, button, n, labelEntry]
            {
                playSound("twostoryOnto_rou_there");
                // Twelve frames at 60 per second are 0.2 seconds, so the last argument comes out
                // at practically zero.
                playCsbEffect(button.get(), getTableString(766), {60.0f, 50.0f}, 12, 0.2f - 12.0f / 60.0f);
                if (eng::Node* label =
                        playCsbEffect(button.get(), getTableString(labelEntry), {60.0f, 50.0f}, 60, 0.0f))
                {
                    label->setName(kFlightCountName);
                    LangText::setLangString(at<eng::ui::Text>(at<eng::Node>(label, 41), 254), "+" + std::to_string(n));
                }
                // Waits for the landing so that the red dot appears as the picture arrives.
                self->updateView();
            }),
        eng::removeSelf()));
}

// --- the next building ---------------------------------------------------------------------------

void LayerMergeBuildV2::advanceBuilding()
{
    // Read before the stored building changes; everything below counts from the building being
    // left.
    const int b = currentBuilding();
    loadFinishedFlags();
    if (advancing_ || getBuiltCount() < counts[size_t(b)])
    {
        ENG_LOGW("second build mode: building %d is not complete or moves on already", b);
        return;
    }
    MergeConfig::set(EMergeConfig::BuildV2Collected, b + 1);
    if (eng::Node* node = buildingNode(b))
    {
        const eng::Size size = node->contentSize();
        if (eng::Node* effect = playCsbEffect(node, "configuration/LayerMergeBuildBigFinishEffect.csb",
                                              {size.width / 2.0f, size.height / 2.0f}, 45, 0.0f))
            effect->setScale(1.5f);
    }
    // After the last building there is nowhere to go, so it stays current and is just marked as
    // collected.
    if (b >= kBuildings - 1)
        return;
    // Stored before the camera moves, so closing the map during the animation doesn't lose the
    // step.
    MergeConfig::set(EMergeConfig::BuildV2Current, b + 1);
    if (map_ == nullptr)
        return;
    eng::Node* next = buildingNode(b + 1);
    // Clamped in advance, so the move ends exactly where clampMapPosition would put the map and
    // there is no jump at the end. Without a node for the next building the target is the present
    // position.
    const eng::Vec2 target = clampPosition(next != nullptr ? -next->position() : map_->position(), scale_, visible_);
    eng::Ptr<LayerMergeBuildV2> self(this);
    const int cloud = b + 1;
    advancing_ = true;
    map_->runAction(eng::seq(eng::delay(0.7f), eng::moveTo(1.2f, target),
                             eng::callFunc(
                                 [self, cloud]
                                 {
                                     self->clampMapPosition();
                                     self->liftCloud(cloud);
                                 }),
                             eng::delay(0.9f),
                             eng::callFunc(
                                 [self]
                                 {
                                     self->advancing_ = false;
                                     // Cleared now that the move is over, so the next building can
                                     // open a reward popup of its own.
                                     LayerMergeBuildReward::bShow = false;
                                     loadFinishedFlags();
                                     // The ready items are worked out afresh before the widgets
                                     // are placed, as the new building needs other items.
                                     ItemMergeBuildIcon::clearReadyItems();
                                     ItemMergeBuildIcon::refreshReadyItems();
                                     // Swaps the plain widgets of the old building for those of
                                     // the new one; updateView then brings the panel and the
                                     // clouds up to date.
                                     self->placeBuildWidgets();
                                     self->updateView();
                                 })));
}

void LayerMergeBuildV2::liftCloud(int k)
{
    // For cloud 4 the list is 4 and 5; for the others the second value is -1, which the range test
    // below drops together with clouds that have no timeline.
    for (int c : {k, k == 4 ? 5 : -1})
        if (c > 0 && c < kClouds && cloudTimelines_[size_t(c)])
            cloudTimelines_[size_t(c)]->play(0, 54, false);
}

// --- widgets -------------------------------------------------------------------------------------

int LayerMergeBuildV2::countBuildableShown()
{
    const int b = index();
    // With no map open the records are empty, and the size test then gives 0 instead of reading
    // past them.
    if (b < 0 || b >= kBuildings || size_t(b) >= vvBuildItems.size())
        return 0;
    int n = 0;
    // Counts plain parts of the current building whose widget is on show and for which at least
    // one item is ready. Upgrades are not included.
    for (const MergeBuildItem& item : vvBuildItems[size_t(b)])
        if (item.buildWidget != nullptr && isWidgetShown(item.buildWidget) &&
            ItemMergeBuildIcon::hasReadyCount(item.type, item.level, 1))
            ++n;
    return n;
}
