// The farm map layer: the viewed chapter laid out behind the main scene, pan, pinch and glide,
// the one-second tick of crops and factory marks, the build of the next item with its advance,
// the reward chest of a reward step, the area replay and the harvest.

#include "src/farm/FarmMapLayer.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItem.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmLayerBuild.h"
#include "src/farm/FarmLayerFactory.h"
#include "src/farm/FarmLayerNotEnoughStars.h"
#include "src/farm/FarmLayerRewardPreview.h"
#include "src/farm/FarmLayerAreaCompleted2.h"
#include "src/farm/FarmLayerView.h"
#include "src/farm/NodeFarmBar.h"
#include "src/farm/NodeFarmBuildButton.h"
#include "src/farm/NodeFarmEventIcon.h"
#include "src/core/StarBalance.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/TextHash.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace
{

// String-table entries of the map's layouts and nodes.
constexpr int kLayout = 4100;
constexpr int kZoom = 4101;
constexpr int kPan = 4102;
constexpr int kPanel = 4103;
constexpr int kBuildButton = 4104;
constexpr int kPrevButton = 4105;
constexpr int kNextButton = 4106;
constexpr int kAffordable = 4107;
constexpr int kChapterLayout = 4108; // + chapter
constexpr int kItemPrefix = 4113;
constexpr int kCropPrefix = 4114; // + field
constexpr int kMarkerPrefix = 4116;
constexpr int kSpotPrefix = 4117; // + field
constexpr int kFactoryPrefix = 4119;
constexpr int kCountdown = 4120;
constexpr int kRayFast = 4121;
constexpr int kRaySlow = 4122;
constexpr int kTurnLayout = 4123;
constexpr int kRewardPlacePrefix = 4124;
constexpr int kRewardPlaces = 4125;
constexpr int kParticleChildPrefix = 4126;
constexpr int kCropIconLayout = 4127;
constexpr int kCoinLabelLayout = 4128;
constexpr int kBuildLayerName = 4130;
constexpr int kChapterNode = 4131;
constexpr int kGrapeNpc = 4132;
constexpr int kCropNodeLayout = 4133;
constexpr int kFactoryMarkLayout = 4134;
constexpr int kGrandfather = 4135;

constexpr const char* kChestName = "skeleton_map_reward";
constexpr eng::Vec2 kFarmBarPoint{612, 45};

/// Crop nodes of each chapter's two fields.
constexpr int kCropNodes[FarmMapLayer::kChapterCount][2] = {{65, 93}, {79, 88}, {158, 160}, {30, 60}, {63, 56}};

/// The planting waves of a crop step: nodes per wave and the step's duration.
struct PlantWaves
{
    int chapter;
    int step;
    std::vector<int> sizes;
    float seconds;
};

const std::vector<PlantWaves>& plantWaves()
{
    static const std::vector<PlantWaves> waves = {
        {0, 4, {14, 13, 11, 9, 7, 5, 4, 2}, 1.1333f},
        {0, 15, {13, 14, 15, 16, 17, 18}, 0.9333f},
        {1, 3, {11, 11, 10, 8, 7, 7, 7, 5, 4, 3, 3, 2, 1}, 1.6333f},
        {1, 13, {11, 11, 11, 11, 10, 9, 8, 5, 5, 4, 3}, 1.4333f},
        {2, 0, {17, 17, 16, 16, 15, 14, 13, 12, 11, 10, 9, 8}, 1.5333f},
        {2, 14, {16, 16, 16, 15, 14, 13, 12, 12, 11, 10, 9, 8, 8}, 1.6333f},
        {3, 2, {8, 7, 6, 4, 3, 2}, 0.9333f},
        {3, 14, {9, 9, 9, 8, 7, 6, 5, 4, 3}, 1.2333f},
        {4, 0, {10, 10, 9, 8, 7, 5, 5, 4, 3, 2}, 1.3333f},
        {4, 14, {11, 10, 9, 8, 6, 5, 4, 3}, 1.1333f},
    };
    return waves;
}

const PlantWaves* wavesOf(int chapter, int step)
{
    for (const PlantWaves& w : plantWaves())
        if (w.chapter == chapter && w.step == step)
            return &w;
    return nullptr;
}

/// Build steps whose length is fixed instead of their animations'.
float fixedBuildSeconds(int chapter, int step, float d)
{
    struct Fixed
    {
        int chapter, step;
        float seconds;
    };
    static constexpr Fixed kFixed[] = {{0, 2, 1.8f},  {0, 3, 1.0f}, {0, 8, 2.0f}, {0, 9, 1.0f},
                                       {1, 12, 2.0f}, {3, 3, 1.3f}, {4, 7, 1.3f}};
    for (const Fixed& f : kFixed)
        if (f.chapter == chapter && f.step == step)
            return f.seconds;
    return d;
}

constexpr const char* kParticleLayouts[FarmMapLayer::kChapterCount] = {
    "bright/cost_equality.csb", "bright/cost_template.csb", "bright/cost_road.csb", "bright/cost_wildcard.csb",
    "bright/cost_not.csb"};

float distance(eng::Vec2 a, eng::Vec2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

void playBuildSound(const std::string& path)
{
    // The build sounds are paths of their own, played straight through the audio engine.
    if (!path.empty() && isSoundOn())
        eng::Audio::instance().playEffect(path, false);
}

/// Shows an item node after `delay` s, its skeleton playing "build" once and then "idle", with the
/// build sound when one is given.
void raiseItemNode(eng::Node* part, eng::Skeleton* build, float delay, const std::string& sound)
{
    part->setVisible(false);
    eng::Ptr<eng::Skeleton> keep(build);
    part->runAction(eng::seq(eng::delay(delay), eng::show(),
                             eng::callFunc(
                                 [keep, sound]
                                 {
                                     playBuildSound(sound);
                                     keep->setAnimation(0, "build", false);
                                     keep->addAnimation(0, "idle", true);
                                 })));
}

/// The reward entry of the current chapter's list for a build step, or null.
const std::vector<int>* rewardEntry(int step)
{
    for (const std::vector<int>& entry : FarmMapLayer::m_rewardData)
        if (!entry.empty() && entry[0] == step)
            return &entry;
    return nullptr;
}

} // namespace

bool FarmMapLayer::paidBuildPending = false;
std::vector<int> FarmMapLayer::owedStepReward;

// --- build and harvest outside the layer -----------------------------------------------------------

FarmMapLayer::Advance FarmMapLayer::storeAdvance()
{
    if (m_rewardData.empty())
        loadChapterRewards();
    Advance result;
    eng::KeyValueStore::Batch batch;
    addStep(1);
    addBuiltCount(1);
    const int chapter = std::clamp(m_index, 0, kChapterCount - 1);
    const int current = std::clamp(getCurrentChapter(), 0, kChapterCount - 1);
    const int count = chapterItemSpineCount[current];
    result.step = getStep(-1);
    if (result.step == count / 2)
        result.areaDone = true;
    else if (result.step >= count)
    {
        result.chapterDone = true;
        setChapterCompleted(true);
        if (result.step == count && getCurrentChapter() <= 3)
            changeCurrentChapter(1);
    }
    for (int slot = 0; slot < kFactoryMarks; ++slot)
        if (result.step == isFactories[2 * chapter + slot])
            FarmData::setFactoryBuilt(getFactoryType(slot));
    if (const std::vector<int>* entry = rewardEntry(result.step))
        owedStepReward = *entry;
    if (!batch.commit())
        ENG_LOGE("FarmMapLayer: the advance of build step %d could not be written", result.step);
    paidBuildPending = false;
    return result;
}

void FarmMapLayer::grantOwedStepReward()
{
    if (owedStepReward.size() < 2)
    {
        owedStepReward.clear();
        return;
    }
    const std::vector<int> entry = std::move(owedStepReward);
    owedStepReward.clear();
    const int pairs = std::min(entry[1], int(entry.size() - 2) / 2);
    for (int j = 0; j < pairs; ++j)
    {
        const int item = entry[size_t(2 + 2 * j)];
        const int count = entry[size_t(3 + 2 * j)];
        if (item == int(GameItem::Coins))
            NodeCoins::addCoins(count);
        else
            GameItemStore::addCount(GameItem(item), count);
    }
    ENG_LOGI("FarmMapLayer: the reward of build step %d was paid as its popups left", entry[0]);
}

void FarmMapLayer::takeOwedPair(int item, int count)
{
    if (owedStepReward.size() < 2)
        return;
    const int pairs = std::min(owedStepReward[1], int(owedStepReward.size() - 2) / 2);
    for (int j = 0; j < pairs; ++j)
    {
        const size_t at = size_t(2 + 2 * j);
        if (owedStepReward[at] == item && owedStepReward[at + 1] == count)
        {
            owedStepReward.erase(owedStepReward.begin() + long(at), owedStepReward.begin() + long(at) + 2);
            --owedStepReward[1];
            return;
        }
    }
}

void FarmMapLayer::settleLeftChain()
{
    if (paidBuildPending)
    {
        ENG_LOGI("FarmMapLayer: a paid build is completed as the map leaves");
        storeAdvance();
    }
    grantOwedStepReward();
    FarmLayerBuild::isCompleted = false;
}

// --- the layer -------------------------------------------------------------------------------------

FarmMapLayer* FarmMapLayer::create()
{
    return eng::makeObject<FarmMapLayer>();
}

bool FarmMapLayer::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName("FarmMapLayer");
    // The map starts on the current chapter, kept inside the chapters a build can reach.
    changeCurrentChapter(0);
    cropsGrowingShown_ = markerShown_ = plantingDone_ = false;
    m_index = getCurrentChapter();

    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    root_->setName("FarmMapRoot");
    addChild(root_);
    root_->setPositionX(float(UiTheme::layoutOffsetX()));
    timeline_ = root_->runTimeline();
    timeline_->play(0, 35, false);

    zoom_ = child<eng::Node>(root_, getTableString(kZoom));
    pan_ = child<eng::Node>(zoom_, getTableString(kPan));
    chapterNode_ = child<eng::Node>(pan_, getTableString(kChapterNode));
    panel_ = child<eng::Node>(pan_, getTableString(kPanel));
    if (panel_ != nullptr)
    {
        panel_->setLocalZ(10);
        panelTimeline_ = eng::ui::Timeline::create();
        panel_->runAction(panelTimeline_.get());
        panelTimeline_->gotoFrameAndPause(0);
    }
    buildButton_ = child<eng::ui::Button>(panel_, getTableString(kBuildButton));
    prev_ = child<eng::ui::Button>(pan_, getTableString(kPrevButton));
    next_ = child<eng::ui::Button>(pan_, getTableString(kNextButton));
    wireButton(buildButton_, 1);
    wireButton(prev_, 2);
    wireButton(next_, 3);
    if (buildButton_ != nullptr)
    {
        tool_ = child<eng::ui::Image>(buildButton_, "tool");
        cost_ = child<eng::ui::Text>(child<eng::Node>(buildButton_, "star"), "Text");
    }
    affordable_ = child<eng::Node>(panel_, getTableString(kAffordable));
    if (affordable_ != nullptr)
    {
        affordableTimeline_ = eng::ui::Timeline::create();
        affordable_->runAction(affordableTimeline_.get());
        affordableTimeline_->gotoFrameAndPause(0);
        affordable_->setVisible(false);
    }

    eng::Skeleton* finger =
        eng::Skeleton::create("ear_rule/ear_buy/dq_doily_floord.skel", "ear_rule/ear_buy/dq_doily_floord.atlas", 1.2f);
    finger->setName("GuideAnimation");
    finger->setAnimation(0, "animation", true);
    finger->setRotation(-30);
    finger->setVisible(false);
    guide_ = finger;
    (panel_ != nullptr ? panel_ : this)->addChild(finger, 5);

    const eng::Size visible = eng::Stage::instance().visibleSize();
    minScale_ = std::max(visible.width / kMapWidth, visible.height / kMapHeight) * kMinScaleFactor;
    scale_ = minScale_;
    if (zoom_ != nullptr)
        zoom_->setScale(scale_);

    initChapter(true, m_index);
    setFocusToChapterEnd(-1);
    onSecondTick(0);
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, "farm_second_tick");

    // Every touch of the map, all of a phase at once: drags and pinches.
    touchListener_ = eng::Ptr<eng::TouchGroupListener>(eng::TouchGroupListener::create());
    touchListener_->began = [this](const std::vector<eng::Touch>& t) { onTouchesBegan(t); };
    touchListener_->moved = [this](const std::vector<eng::Touch>& t) { onTouchesMoved(t); };
    touchListener_->ended = [this](const std::vector<eng::Touch>& t) { onTouchesEnded(t); };
    eng::Stage::instance().touches().add(touchListener_.get(), this);

    isForbid = true;
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               updateBuildPanel(false);
                               if (getGuideStep() != 0)
                                   isForbid = false;
                           }),
                       eng::delay(5.0f / 12.0f), eng::callFunc([] { isForbid = false; })));
    return true;
}

FarmMapLayer::~FarmMapLayer()
{
    unschedule("farm_second_tick");
    eng::Notifications::instance().removeAllObservers(this);
    if (touchListener_)
        eng::Stage::instance().touches().remove(touchListener_.get());
    // A sequence cut by the scene change: the stars it took build, its reward and its coins pay.
    settleLeftChain();
    payHarvest();
}

std::string FarmMapLayer::describe() const
{
    std::string text = "chapter " + std::to_string(m_index) + " of " + std::to_string(getCurrentChapter());
    text += " step " + std::to_string(getStep(-1));
    if (cost_ != nullptr && panel_ != nullptr && panel_->isVisible())
        text += " cost " + std::string(cost_->text());
    return text;
}

void FarmMapLayer::wireButton(eng::ui::Widget* button, int tag)
{
    if (button == nullptr)
        return;
    button->setTag(tag);
    button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
}

eng::Node* FarmMapLayer::mainScene() const
{
    return parent() != nullptr ? parent() : const_cast<FarmMapLayer*>(this);
}

int FarmMapLayer::viewed() const
{
    return std::clamp(m_index, 0, kChapterCount - 1);
}

int FarmMapLayer::itemCount() const
{
    return chapterItemSpineCount[viewed()];
}

bool FarmMapLayer::fieldBuilt(int field) const
{
    return getStep(viewed()) > isCropIndex[2 * viewed() + field];
}

eng::ui::Button* FarmMapLayer::harvestButton(int field) const
{
    return field >= 0 && field < kCropFields ? fields_[field].button : nullptr;
}

eng::ui::Button* FarmMapLayer::factoryButton(int slot) const
{
    return slot >= 0 && slot < kFactoryMarks ? marks_[slot].button : nullptr;
}

const eng::ui::Timeline* FarmMapLayer::cropTimeline(int field) const
{
    if (field < 0 || field >= kCropFields || fields_[field].timelines.empty())
        return nullptr;
    return fields_[field].timelines.front().get();
}

eng::Node* FarmMapLayer::factoryMark(int slot) const
{
    return slot >= 0 && slot < kFactoryMarks ? marks_[slot].node : nullptr;
}

eng::Node* FarmMapLayer::itemAnchor(int item) const
{
    return item >= 0 && item < kChapterSlots ? anchors_[item] : nullptr;
}

// --- chapter layout --------------------------------------------------------------------------------

namespace
{

// The direct children of a chapter's layout by name, for the few hundred lookups of one build:
// a linear search each would compare with every sibling. A name it does not hold (a placeholder
// to make) or holds with another type goes to the plain lookup, which makes or reports it as
// before; the first of two children of one name is the one found, as there.
class ChildIndex
{
public:
    explicit ChildIndex(eng::Node* parent) : parent_(parent)
    {
        // One open-addressed table of at least twice as many slots as children, filled in one
        // pass: no sort, and most lookups compare one name.
        size_t slots = 16;
        while (slots < 2 * parent->children().size())
            slots *= 2;
        mask_ = slots - 1;
        slots_.resize(slots);
        for (const eng::Ptr<eng::Node>& child : parent->children())
        {
            Entry& slot = slots_[slotOf(child->name())];
            if (slot.second == nullptr) // a later child of a taken name is not the one found
                slot = {child->name(), child.get()};
        }
    }
    template <class T> T* get(std::string_view name) const
    {
        if (eng::Node* found = slots_[slotOf(name)].second)
            if (T* typed = dynamic_cast<T*>(found))
                return typed;
        return eng::ui::child<T>(parent_, name);
    }

private:
    // Names view the children's own, which no lookup of the build renames.
    using Entry = std::pair<std::string_view, eng::Node*>;
    /// The slot holding name, or the empty slot where it would go.
    size_t slotOf(std::string_view name) const
    {
        for (size_t at = eng::wordHash(name) & mask_;; at = (at + 1) & mask_)
            if (const Entry& slot = slots_[at]; slot.second == nullptr || slot.first == name)
                return at;
    }
    eng::Node* parent_;
    size_t mask_ = 0;
    std::vector<Entry> slots_;
};

/// The names `prefix` followed by a number in decimal, made one after another in one kept text:
/// a chapter's build looks up a few hundred numbered children in a row, and only the digits
/// change from one to the next.
class NumberedNames
{
public:
    explicit NumberedNames(std::string_view prefix) : text_(prefix), prefix_(prefix.size()) {}
    /// The name of number n; valid until the next call.
    std::string_view operator()(int n)
    {
        text_.resize(prefix_);
        appendNumber(text_, n);
        return text_;
    }

private:
    std::string text_;
    size_t prefix_;
};

} // namespace

void FarmMapLayer::initChapter(bool rebuild, int oldChapter)
{
    using eng::ui::child;
    (void)oldChapter;
    chapterItems_ = getChapterItemCount();
    loadChapterRewards();
    if (rebuild && chapterLayout_ != nullptr)
    {
        chapterLayout_->removeFromParent();
        chapterLayout_ = nullptr;
    }
    for (eng::Node*& anchor : anchors_)
        anchor = nullptr;
    itemNodes_.assign(size_t(kChapterSlots), {});
    for (CropField& field : fields_)
        field = CropField{};
    for (FactoryMark& mark : marks_)
        mark = FactoryMark{};
    chest_ = nullptr;
    if (m_index < 0 || m_index >= kChapterCount || chapterNode_ == nullptr)
        return;
    const int c = m_index;
    chapterLayout_ = eng::ui::LayoutLoader::load(getTableString(kChapterLayout + c));
    chapterLayout_->setName("ChapterRoot");
    chapterNode_->addChild(chapterLayout_);
    const ChildIndex chapterChild(chapterLayout_);
    const int step = getStep(c);
    const bool complete = isChapterCompleted();

    for (int slot = 0; slot < kFactoryMarks; ++slot)
    {
        FactoryMark& mark = marks_[slot];
        mark.node = eng::ui::findChild(chapterLayout_, getTableString(kFactoryPrefix) + std::to_string(slot + 1));
        const int item = isFactories[2 * c + slot] - 1; // the build that reaches the mark's step
        if (mark.node == nullptr && item < kChapterSlots)
        {
            // No mark in the chapter's layout: the mark's own layout stands in at the item.
            mark.node = eng::ui::LayoutLoader::load(getTableString(kFactoryMarkLayout));
            mark.node->setName(getTableString(kFactoryPrefix) + std::to_string(slot + 1));
            if (eng::Node* anchor = chapterChild.get<eng::Node>(getTableString(kItemPrefix) + std::to_string(item + 1)))
                mark.node->setPosition(anchor->position());
            chapterLayout_->addChild(mark.node, 2);
        }
        if (mark.node == nullptr)
            continue;
        mark.node->setVisible(false);
        mark.timeline = eng::ui::LayoutLoader::loadTimeline(getTableString(kFactoryMarkLayout));
        mark.node->runAction(mark.timeline.get());
        mark.timeline->play(0, 150, true);
        eng::Node* holder = child<eng::Node>(mark.node, "Node");
        mark.button = child<eng::ui::Button>(holder, "Button");
        wireButton(mark.button, 5 + slot);
        mark.countdown = child<eng::Node>(holder, getTableString(kCountdown));
        mark.countdownText = child<eng::ui::Text>(mark.countdown, "Text");
        if (eng::Node* ray = child<eng::Node>(mark.countdown, getTableString(kRayFast)))
            ray->runAction(eng::repeatForever(eng::rotateBy(10.0f, 720.0f)));
        if (eng::Node* ray = child<eng::Node>(mark.countdown, getTableString(kRaySlow)))
            ray->runAction(eng::repeatForever(eng::rotateBy(20.0f, 360.0f)));
        mark.ready = child<eng::Node>(holder, "ok");
        mark.idle = child<eng::Node>(holder, "add");
        if (step >= isFactories[2 * c + slot])
            showFactoryMark(slot, false);
    }

    const std::string chapterFolder = buildSoundFolders[c];
    NumberedNames itemName(getTableString(kItemPrefix));
    // The part's file names "<folders>/<part>.skel" and ".atlas", made in kept buffers.
    std::string skeletonFile;
    std::string atlasFile;
    for (int i = 0; i < chapterItems_ && i < kChapterSlots; ++i)
    {
        eng::Node* anchor = chapterChild.get<eng::Node>(itemName(i + 1));
        anchors_[i] = anchor;
        if (anchor == nullptr)
            continue;
        const bool built = i < step || complete;
        // The parts gain children of their own below; the item's own list stays as it is.
        const std::vector<eng::Ptr<eng::Node>>& parts = anchor->children();
        for (const eng::Ptr<eng::Node>& part : parts)
        {
            const std::string& partName = part->name();
            if (partName == "temp")
                continue;
            itemNodes_[size_t(i)].push_back(part.get());
            if (partName == "sweep")
            {
                eng::Skeleton* sweep = eng::Skeleton::create("ear_probably/ear_adverb/sweep.skel",
                                                             "ear_probably/ear_adverb/sweep.atlas", 1.5f);
                sweep->setAnimation(0, "idle", true);
                part->addChild(sweep, 0, "sweep");
                part->setVisible(i >= step);
                continue;
            }
            skeletonFile.assign("ear_probably/").append(chapterFolder).append("/");
            skeletonFile.append(chapterItemSpineName[c][i]).append("/").append(partName);
            atlasFile.assign(skeletonFile).append(".atlas");
            skeletonFile += ".skel";
            eng::Skeleton* item = eng::Skeleton::create(skeletonFile, atlasFile, 1.0f);
            item->setAnimation(0, "idle", true);
            if (partName == "cat" || partName == "cow5")
                item->setScaleX(-1.0f);
            part->addChild(item, 0, "build");
            part->setVisible(built);
            if (c == 0 && i == 10 && step > 10 && part.get() == parts.front().get())
                playCarRide(item, 6.3f);
        }
    }

    // Every crop runs a timeline of the same layout: the first is loaded, the others are its copies.
    eng::Ptr<eng::ui::Timeline> firstCrop;
    NumberedNames markerName(getTableString(kMarkerPrefix));
    for (int f = 0; f < kCropFields; ++f)
    {
        CropField& field = fields_[f];
        NumberedNames cropName(getTableString(kCropPrefix + f));
        field.nodes.reserve(size_t(kCropNodes[c][f]));
        field.timelines.reserve(size_t(kCropNodes[c][f]));
        for (int n = 1; n <= kCropNodes[c][f]; ++n)
        {
            eng::Node* crop = chapterChild.get<eng::Node>(cropName(n));
            if (crop == nullptr)
                continue;
            field.nodes.push_back(crop);
            eng::Ptr<eng::ui::Timeline> tl(firstCrop
                                               ? static_cast<eng::ui::Timeline*>(firstCrop->clone())
                                               : eng::ui::LayoutLoader::loadTimeline(getTableString(kCropNodeLayout)));
            if (!firstCrop)
                firstCrop = tl;
            crop->runAction(tl.get());
            tl->gotoFrameAndPause(0);
            field.timelines.push_back(tl);
        }
        field.marker = chapterChild.get<eng::Node>(markerName(f + 1));
        if (field.marker != nullptr)
        {
            field.markerTimeline = eng::ui::Timeline::create();
            field.marker->runAction(field.markerTimeline.get());
            field.markerTimeline->gotoFrameAndPause(0);
            field.button = child<eng::ui::Button>(field.marker, "Button");
            wireButton(field.button, 4);
            if (eng::ui::Image* image = child<eng::ui::Image>(field.button, "image"))
                image->loadTexture(getCropPictureName(FarmItemTip(2 * c + f)));
            // A field that is not built keeps its marker hidden, so its harvest cannot be reached.
            field.marker->setVisible(fieldBuilt(f) && getHarvestSecondsLeft() < 0);
            if (field.marker->isVisible())
                field.markerTimeline->play(1, 120, true);
        }
    }
    if (c == 1 && !itemNodes_[3].empty())
    {
        eng::Skeleton* npc = eng::Skeleton::create("ear_probably/ear_exit/grape/npc_man.skel",
                                                   "ear_probably/ear_exit/grape/npc_man.atlas", 1.0f);
        npc->setAnimation(0, "idle", true);
        itemNodes_[3].front()->addChild(npc, 1, getTableString(kGrapeNpc));
        npc->setVisible(step > 3);
    }
    if (c == 0)
    {
        eng::Skeleton* figure = eng::Skeleton::create("ear_probably/ear_adverb/grandfa.skel",
                                                      "ear_probably/ear_adverb/grandfa.atlas", 1.0f);
        figure->setName(getTableString(kGrandfather));
        figure->setAnimation(0, "idle", true);
        chapterLayout_->addChild(figure, 1);
    }
    if (marks_[0].shown || marks_[1].shown)
        onSecondTick(0);

    if (prev_ != nullptr)
        prev_->setVisible(c != 0);
    if (next_ != nullptr)
        next_->setVisible(c != kChapterCount - 1 && c != getCurrentChapter());
}

// --- pan, pinch and glide --------------------------------------------------------------------------

eng::Vec2 FarmMapLayer::clampPosition(eng::Vec2 position) const
{
    const eng::Size visible = eng::Stage::instance().visibleSize();
    const float s = scale_ > 0 ? scale_ : 1.0f;
    const float x = std::max(0.0f, (kMapWidth * s - visible.width) / 2.0f / s);
    const float y = std::max(0.0f, (kMapHeight * s - visible.height) / 2.0f / s);
    return {std::clamp(position.x, -x, x), std::clamp(position.y, -y, y)};
}

void FarmMapLayer::clampCurrentPosition()
{
    if (pan_ != nullptr)
        pan_->setPosition(clampPosition(pan_->position()));
}

void FarmMapLayer::updateScaleLimits()
{
    const eng::Size visible = eng::Stage::instance().visibleSize();
    scale_ = std::max(visible.width / kMapWidth, visible.height / kMapHeight);
    if (zoom_ != nullptr)
        zoom_->setScale(scale_);
    const int c = viewed();
    const int a = mapFocusItems[2 * c];
    const int b = mapFocusItems[2 * c + 1];
    setFocusToChapterEnd(getStep(c) < b ? a - 1 : b - 1);
}

void FarmMapLayer::setFocusToChapterEnd(int item)
{
    const int c = viewed();
    const int base = m_index < getCurrentChapter() ? 0 : getStep(c);
    int target = item;
    if (item == -1)
        target = std::min(base, chapterItemSpineCount[c] - 1);
    eng::Node* anchor = itemAnchor(target);
    if (pan_ == nullptr || anchor == nullptr)
        return;
    pan_->setPosition(clampPosition(-anchor->position()));
}

void FarmMapLayer::onTouchesBegan(const std::vector<eng::Touch>& touches)
{
    if (isForbid)
        return;
    for (const eng::Touch& t : touches)
        touches_.push_back(t);
    if (touches_.size() == 1)
    {
        dragging_ = true;
        velocity_ = {};
    }
    else if (touches_.size() == 2)
    {
        pinch_[0] = touches_[0].location;
        pinch_[1] = touches_[1].location;
        pinching_ = true;
    }
}

void FarmMapLayer::onTouchesMoved(const std::vector<eng::Touch>& touches)
{
    if (isForbid || pan_ == nullptr)
        return;
    for (const eng::Touch& t : touches)
        for (eng::Touch& known : touches_)
            if (known.id == t.id)
                known = t;
    if (touches_.size() == 1 && !touches.empty())
    {
        const eng::Touch& t = touches.front();
        const eng::Vec2 move{(t.location.x - t.previous.x) / scale_, (t.location.y - t.previous.y) / scale_};
        pan_->setPosition(pan_->position() + move);
        velocity_ = move;
    }
    else if (touches_.size() >= 2 && pinching_)
    {
        const eng::Vec2 a = touches_[0].location;
        const eng::Vec2 b = touches_[1].location;
        const float d0 = distance(pinch_[0], pinch_[1]);
        if (d0 > 0)
        {
            scale_ = std::clamp(scale_ * distance(a, b) / d0, minScale_, kMaxScale);
            if (zoom_ != nullptr)
                zoom_->setScale(scale_);
        }
        pinch_[0] = a;
        pinch_[1] = b;
    }
    clampCurrentPosition();
}

void FarmMapLayer::onTouchesEnded(const std::vector<eng::Touch>& touches)
{
    (void)touches;
    if (isForbid)
        return;
    if (dragging_ && !gliding_)
    {
        gliding_ = true;
        scheduleUpdate();
    }
    dragging_ = false;
    pinching_ = false;
    touches_.clear();
}

void FarmMapLayer::update(float dt)
{
    (void)dt;
    if (dragging_ || pan_ == nullptr)
        return;
    pan_->setPosition(pan_->position() + velocity_);
    velocity_ = velocity_ * kDamping;
    clampCurrentPosition();
    if (std::hypot(velocity_.x, velocity_.y) < 0.1f)
    {
        unscheduleUpdate();
        gliding_ = false;
        velocity_ = {};
    }
}

// --- one-second tick -------------------------------------------------------------------------------

void FarmMapLayer::playCropFrames(int field, int from, int to, bool loop)
{
    for (const eng::Ptr<eng::ui::Timeline>& tl : fields_[field].timelines)
        tl->play(from, to, loop);
}

void FarmMapLayer::startMarker(int field)
{
    CropField& f = fields_[field];
    if (f.marker == nullptr)
        return;
    f.marker->setVisible(true);
    f.markerTimeline->play(1, 120, true);
}

void FarmMapLayer::stopMarker(int field)
{
    CropField& f = fields_[field];
    if (f.marker == nullptr)
        return;
    f.markerTimeline->gotoFrameAndPause(0);
    f.marker->setVisible(false);
}

void FarmMapLayer::onSecondTick(float dt)
{
    (void)dt;
    const int c = viewed();
    const int left = getHarvestSecondsLeft();
    if (fieldBuilt(0) && left < 3600)
    {
        if (!cropsGrowingShown_)
        {
            cropsGrowingShown_ = true;
            playCropFrames(0, 70, 90, false);
            if (fieldBuilt(1))
                playCropFrames(1, 70, 90, false);
        }
        else if (left == -1 && !markerShown_)
        {
            markerShown_ = true;
            for (int f = 0; f < kCropFields; ++f)
                if (fieldBuilt(f))
                {
                    playCropFrames(f, 90, 107, false);
                    startMarker(f);
                }
        }
    }
    for (int slot = 0; slot < kFactoryMarks; ++slot)
        if (marks_[slot].shown)
            updateFactoryMark(slot);

    // The first tick runs before the map is on its scene: the guide waits for a tick that can
    // place it over the mark.
    if (marks_[0].shown && getGuideStep() == 4 && getStep(c) == isFactories[2 * c] && isRunning())
    {
        if (NodeFarmBar* bar = dynamic_cast<NodeFarmBar*>(mainScene()->seekByName("NodeFarmBar")))
            bar->collectEffect();
        if (TutorialGuideLayer::instance != nullptr)
            TutorialGuideLayer::instance->tryShowFarmGuide4(marks_[0].button, marks_[0].idle);
        if (auto* scene = dynamic_cast<MapScene*>(mainScene()))
            scene->placeIconInGrid();
    }
}

void FarmMapLayer::showFactoryMark(int slot, bool animate)
{
    FactoryMark& mark = marks_[slot];
    mark.shown = true;
    if (mark.node == nullptr)
        return;
    mark.node->setVisible(true);
    if (mark.button != nullptr)
        mark.button->setEnabled(true);
    if (animate && mark.timeline)
        mark.timeline->play(0, 150, true);
}

void FarmMapLayer::updateFactoryMark(int slot)
{
    FactoryMark& mark = marks_[slot];
    for (eng::Node* sign : {mark.ready, mark.countdown, mark.idle})
        if (sign != nullptr)
            sign->setVisible(false);
    const FarmFactoryType f = getFactoryType(slot);
    const FarmProductType head = FarmData::queueProduct(f, 0);
    if (head == FarmProductType::None || FarmData::firstFreeOutputSlot(f) == -1)
    {
        if (mark.idle != nullptr)
            mark.idle->setVisible(true);
        return;
    }
    const int t = FarmData::productTime(head);
    const int start = FarmData::productionStartTime(f);
    const int now = getGameTime();
    if (now - start < t)
    {
        if (mark.countdown != nullptr)
            mark.countdown->setVisible(true);
        if (mark.countdownText != nullptr)
            mark.countdownText->setText(formatTime(start + t - now));
    }
    else if (mark.ready != nullptr)
        mark.ready->setVisible(true);
}

// --- buttons ---------------------------------------------------------------------------------------

void FarmMapLayer::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (sender == nullptr || isForbid)
        return;
    const int tag = sender->tag();
    if (tag != 5 && tag != 6)
        pressFeedback(sender, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    switch (tag)
    {
    case 1:
    {
        const int stars = StarBalance::getTopStarNum();
        const int cost = getBuildStarCost();
        if (stars < cost)
        {
            if (mainScene()->childByName("FarmLayerNotEnoughStars") == nullptr)
                if (FarmLayerNotEnoughStars* popup = FarmLayerNotEnoughStars::create())
                    mainScene()->addChild(popup, 0, "FarmLayerNotEnoughStars");
            return;
        }
        hideGuideAnimation();
        paidBuildPending = true;
        StarBalance::setTopStarNum(stars - cost);
        eng::Notifications::instance().post("farm_star_count_changed");
        if (buildButton_ != nullptr)
            buildButton_->setEnabled(false);
        buildNextItem();
        return;
    }
    case 2:
    case 3:
    {
        eng::ui::LayoutRoot* overlay = eng::ui::LayoutLoader::load(getTableString(kTurnLayout));
        overlay->setPositionX(float(UiTheme::layoutOffsetX()) - 80.0f);
        mainScene()->addChild(overlay, 5);
        eng::Ptr<eng::ui::Timeline> turn(overlay->runTimeline());
        turn->play(0, 35, false);
        eng::ui::Button* button = dynamic_cast<eng::ui::Button*>(sender);
        if (button != nullptr)
            button->setEnabled(false);
        eng::Ptr<eng::Node> keep(overlay);
        runAction(eng::seq(eng::delay(0.5833f), eng::callFunc(
                                                    [this, tag, button, keep, turn]
                                                    {
                                                        const int old = m_index;
                                                        // Only chapters that are open and exist.
                                                        const int last = std::clamp(getCurrentChapter(), 0, 4);
                                                        const int c = std::clamp(m_index, 0, last);
                                                        m_index = tag == 2 ? std::max(c, 1) - 1 : std::min(c + 1, last);
                                                        if (button != nullptr)
                                                            button->setEnabled(true);
                                                        initChapter(true, old);
                                                        updateBuildPanel(false);
                                                        setFocusToChapterEnd(-1);
                                                        turn->play(45, 65, false);
                                                        keep->runAction(
                                                            eng::seq(eng::delay(20.0f / 60.0f), eng::removeSelf()));
                                                    })));
        return;
    }
    case 4:
        harvest();
        return;
    case 5:
    case 6:
    {
        FarmLayerFactory::factoryType = getFactoryType(tag - 5);
        if (mainScene()->childByName(FarmLayerFactory::nodeName()) == nullptr)
            if (FarmLayerFactory* factory = FarmLayerFactory::create())
                mainScene()->addChild(factory, 0, FarmLayerFactory::nodeName());
        return;
    }
    default:
        if (timeline_)
            timeline_->play(80, 100, false);
        runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
        playSound("twostoryOnto_thi_tall");
        return;
    }
}

void FarmMapLayer::showGuideAnimation()
{
    if (guide_ != nullptr)
        guide_->setVisible(true);
}

void FarmMapLayer::hideGuideAnimation()
{
    if (guide_ != nullptr)
        guide_->setVisible(false);
}

// --- building --------------------------------------------------------------------------------------

float FarmMapLayer::plantField(int field, float start, bool sound)
{
    const int c = viewed();
    const int step = isCropIndex[2 * c + field];
    const PlantWaves* waves = wavesOf(c, step);
    if (sound)
        playBuildSound(getStepSoundPath(step));
    // The field's own item nodes show as its planting starts, as they show once it is built, so a
    // field planted now looks as it will after the next launch.
    if (step >= 0 && step < int(itemNodes_.size()))
        for (eng::Node* part : itemNodes_[size_t(step)])
            if (auto* build = dynamic_cast<eng::Skeleton*>(part->childByName("build")))
                raiseItemNode(part, build, start + 1.0f / 6.0f, {}); // the field's sound played above
    CropField& f = fields_[field];
    const int count = int(f.nodes.size());
    int wave = 0;
    int inWave = 0;
    for (int j = 0; j < count; ++j)
    {
        if (waves != nullptr && wave < int(waves->sizes.size()) && inWave >= waves->sizes[size_t(wave)])
        {
            ++wave;
            inWave = 0;
        }
        ++inWave;
        eng::Ptr<eng::ui::Timeline> tl = f.timelines[size_t(j)];
        const bool last = j == count - 1;
        f.nodes[size_t(j)]->runAction(eng::seq(eng::delay(start + 1.0f / 6.0f + 0.1f * float(wave)),
                                               eng::callFunc([tl] { tl->play(0, 20, false); }), eng::delay(1.0f / 3.0f),
                                               eng::callFunc(
                                                   [this, field, last]
                                                   {
                                                       if (!last)
                                                           return;
                                                       makeCropsRipeNow();
                                                       startMarker(field);
                                                       if (field == 1)
                                                       {
                                                           startMarker(0);
                                                           playCropFrames(0, 90, 107, false);
                                                       }
                                                       if (auto* icon = dynamic_cast<NodeFarmEventIcon*>(
                                                               mainScene()->seekByName("NodeFarmEventIcon")))
                                                           icon->show();
                                                   })));
    }
    if (count == 0)
    {
        // A field without nodes still ripens and shows its marker at the end of its planting.
        runAction(eng::seq(eng::delay(start + 0.5f), eng::callFunc(
                                                         [this, field]
                                                         {
                                                             makeCropsRipeNow();
                                                             startMarker(field);
                                                             if (auto* icon = dynamic_cast<NodeFarmEventIcon*>(
                                                                     mainScene()->seekByName("NodeFarmEventIcon")))
                                                                 icon->show();
                                                         })));
    }
    return waves != nullptr ? waves->seconds : 0.0f;
}

void FarmMapLayer::makeCropsRipeNow()
{
    setCropsRipe();
    onSecondTick(0);
}

float FarmMapLayer::replayItem(int step, float start, bool* clearing)
{
    const int c = viewed();
    if (step < 0 || step >= int(itemNodes_.size()))
        return 0.0f;
    const std::vector<eng::Node*>& parts = itemNodes_[size_t(step)];
    bool anyClearing = false;
    for (eng::Node* part : parts)
        if (part->childByName("sweep") != nullptr)
            anyClearing = true;
    if (clearing != nullptr)
        *clearing = anyClearing;
    const float f = anyClearing ? 1.7f : 0.0f;
    const std::string sound = getStepSoundPath(step);
    float d = 0.0f;
    for (eng::Node* part : parts)
    {
        if (eng::Node* sweep = part->childByName("sweep"))
        {
            eng::Ptr<eng::Node> keep(sweep);
            part->runAction(eng::seq(eng::delay(start + 1.0f / 6.0f),
                                     eng::callFunc(
                                         [keep]
                                         {
                                             keep->parent()->setVisible(true);
                                             playSound("twostoryOnto_nei_national");
                                             if (auto* s = dynamic_cast<eng::Skeleton*>(keep.get()))
                                                 s->setAnimation(0, "animation", false);
                                         }),
                                     eng::delay(f), eng::hide()));
            continue;
        }
        auto* build = dynamic_cast<eng::Skeleton*>(part->childByName("build"));
        if (build == nullptr)
            continue;
        d = std::max(d, eng::Skeleton::animationLength(build->skeletonFile(), "build"));
        raiseItemNode(part, build, start + 1.0f / 6.0f + f, sound);
        if (c == 0 && step == 10 && part == parts.front())
            playCarRide(build, start + f + 1.0f / 6.0f + 6.7f);
    }
    return d;
}

void FarmMapLayer::buildNextItem()
{
    const int c = viewed();
    const int k = getStep(c);
    if (panelTimeline_)
        panelTimeline_->play(50, 60, false);
    float d = 0.0f;
    bool clearing = false;
    int cropField = -1;
    for (int f = 0; f < kCropFields; ++f)
        if (isCropIndex[2 * c + f] == k)
            cropField = f;
    if (cropField >= 0)
    {
        plantingDone_ = true;
        markerShown_ = true;
        d = plantField(cropField, 0.0f, true);
        if (c == 1 && k == 3 && !itemNodes_[3].empty())
            if (eng::Node* npc = itemNodes_[3].front()->childByName(getTableString(kGrapeNpc)))
                npc->runAction(eng::seq(eng::delay(1.0f / 6.0f), eng::show()));
    }
    else
        d = replayItem(k, 0.0f, &clearing);
    d = fixedBuildSeconds(c, k, d);
    const float f = clearing ? 1.7f : 0.0f;
    const float l = d > 0.2f ? 0.2f : 0.0f;
    isForbid = true;
    runAction(eng::seq(eng::delay(std::max(0.0f, d + f - l)), eng::callFunc([this, k] { playBuildParticle(k); }),
                       eng::delay(0.6667f + l), eng::callFunc([this] { advanceAfterBuild(); })));
}

void FarmMapLayer::playBuildParticle(int step)
{
    const int c = viewed();
    eng::Node* anchor = itemAnchor(step);
    if (anchor == nullptr)
        return;
    eng::ui::LayoutRoot* fx = eng::ui::LayoutLoader::load(kParticleLayouts[c]);
    anchor->addChild(fx, 5);
    const std::string prefix = getTableString(kParticleChildPrefix);
    for (int n = 1; n <= kChapterSlots; ++n)
        if (eng::Node* part = eng::ui::findChild(fx, prefix + std::to_string(n)))
            part->setVisible(n == step + 1);
    fx->runAction(eng::seq(eng::delay(3.0f), eng::removeSelf()));
}

void FarmMapLayer::playCarRide(eng::Skeleton* car, float delay)
{
    if (car == nullptr)
        return;
    eng::Ptr<eng::Skeleton> keep(car);
    auto ride = [keep]
    {
        keep->setAnimation(0, "step", false);
        keep->addAnimation(0, "idle", true);
    };
    // A ride started again (the area's replay) takes the place of the running one.
    constexpr int kRideTag = 1;
    car->stopActionByTag(kRideTag);
    eng::Ptr<eng::Action> rides = eng::seq(eng::delay(delay), eng::callFunc(ride),
                                           eng::repeatForever(eng::seq(eng::delay(16.66f), eng::callFunc(ride))));
    rides->setTag(kRideTag);
    car->runAction(rides.get());
}

void FarmMapLayer::advanceAfterBuild()
{
    const int c = viewed();
    const Advance a = storeAdvance();
    if (a.areaDone || a.chapterDone)
    {
        FarmLayerBuild::isCompleted = true;
        if (FarmLayerBuild* popup = FarmLayerBuild::create())
            mainScene()->addChild(popup, 0, getTableString(kBuildLayerName));
        isForbid = false;
    }
    else
    {
        const bool placed = showStepReward();
        if (getGuideStep() == 4 && a.step == isFactories[2 * c])
            isForbid = false;
        else if (!placed)
            focusNextItem(true);
    }
    if (buildButton_ != nullptr)
        buildButton_->setEnabled(true);
    if (getGuideStep() == 1 && TutorialGuideLayer::instance != nullptr)
        TutorialGuideLayer::instance->tryShowFarmGuide1(buildButton_);
    for (int slot = 0; slot < kFactoryMarks; ++slot)
        if (a.step == isFactories[2 * c + slot])
            showFactoryMark(slot, true);
}

bool FarmMapLayer::showStepReward()
{
    const int step = getStep(viewed());
    const std::vector<int>* entry = rewardEntry(step);
    auto* buildWidget = dynamic_cast<NodeFarmBuildButton*>(mainScene()->seekByName("NodeFarmBuildButton"));
    if (entry == nullptr)
    {
        updateBuildPanel(false);
        if (buildWidget != nullptr)
            buildWidget->updateView();
        return false;
    }
    eng::Node* places = eng::ui::child<eng::Node>(chapterLayout_, getTableString(kRewardPlaces));
    eng::Node* place = eng::ui::child<eng::Node>(places, getTableString(kRewardPlacePrefix) + std::to_string(step));
    if (place == nullptr)
        return false;
    playSound("twostoryOnto_bui_hardly");
    eng::Skeleton* chest = eng::Skeleton::create("ear_probably/ear_adverb/map_reward.skel",
                                                 "ear_probably/ear_adverb/map_reward.atlas", 1.0f);
    chest->setAnimation(0, "appear", false);
    chest->addAnimation(0, "idle", true);
    place->addChild(chest, 0, kChestName);
    chest_ = chest;
    runAction(eng::seq(eng::delay(1.8f), eng::callFunc(
                                             [this]
                                             {
                                                 if (FarmLayerRewardPreview* list = FarmLayerRewardPreview::create())
                                                     mainScene()->addChild(list, 0, "LayerAwesome");
                                                 isForbid = false;
                                             })));
    return true;
}

void FarmMapLayer::hideStepReward()
{
    auto refresh = [this]
    {
        updateBuildPanel(false);
        if (auto* b = dynamic_cast<NodeFarmBuildButton*>(mainScene()->seekByName("NodeFarmBuildButton")))
            b->updateView();
    };
    if (chest_ == nullptr)
    {
        refresh();
        return;
    }
    if (auto* chest = dynamic_cast<eng::Skeleton*>(chest_))
        chest->setAnimation(0, "disappear", false);
    eng::Node* chest = chest_;
    chest_ = nullptr;
    chest->runAction(eng::seq(eng::delay(0.3f), eng::callFunc(refresh), eng::removeSelf()));
}

void FarmMapLayer::focusNextItem(bool unlock)
{
    auto done = [this, unlock]
    {
        if (unlock)
            isForbid = false;
        if (NodeFarmBar* bar = dynamic_cast<NodeFarmBar*>(mainScene()->seekByName("NodeFarmBar")))
            bar->collectEffect();
    };
    const int c = viewed();
    const int item = std::min(getStep(c), chapterItemSpineCount[c] - 1);
    eng::Node* anchor = itemAnchor(item);
    if (pan_ == nullptr || anchor == nullptr)
    {
        done();
        return;
    }
    const eng::Vec2 target = clampPosition(-anchor->position());
    const float dist = distance(pan_->position(), target);
    if (dist <= 300.0f)
    {
        done();
        return;
    }
    pan_->runAction(eng::seq(eng::moveTo(dist / 1280.0f, target), eng::callFunc(done)));
}

void FarmMapLayer::hideCompletedAreaMarks()
{
    const int c = viewed();
    const int half = chapterItemSpineCount[c] / 2;
    const bool firstArea = getStep(c) == half;
    for (int i = 0; i < chapterItems_; ++i)
    {
        if (anchors_[i] == nullptr || (firstArea ? i >= half : i < half))
            continue;
        bool crop = false;
        for (int f = 0; f < kCropFields; ++f)
            if (isCropIndex[2 * c + f] == i)
            {
                crop = true;
                for (const eng::Ptr<eng::ui::Timeline>& tl : fields_[f].timelines)
                    tl->gotoFrameAndPause(0);
            }
        if (!crop)
            anchors_[i]->setVisible(false);
    }
    for (int f = 0; f < kCropFields; ++f)
        stopMarker(f);
    FactoryMark& mark = marks_[firstArea ? 0 : 1];
    if (mark.node != nullptr)
        mark.node->setVisible(false);
    if (mark.button != nullptr)
        mark.button->setEnabled(false);
    mark.shown = false;
    unschedule("farm_second_tick");
}

void FarmMapLayer::playChapterCompleted()
{
    const int c = viewed();
    const int half = chapterItemSpineCount[c] / 2;
    const int n = getStep(c);
    const bool firstArea = n == half;
    const int from = firstArea ? 0 : half;
    const int to = firstArea ? half : n;
    isForbid = true;
    float u = 0.0f;
    for (int i = from; i < to; ++i)
    {
        int cropField = -1;
        for (int f = 0; f < kCropFields; ++f)
            if (isCropIndex[2 * c + f] == i)
                cropField = f;
        if (cropField >= 0)
        {
            u += plantField(cropField, u, true);
            continue;
        }
        if (anchors_[i] != nullptr)
            anchors_[i]->setVisible(true);
        replayItem(i, u, nullptr);
        u += firstArea ? 0.8f : 1.0f;
    }
    runAction(eng::seq(eng::delay(u),
                       eng::callFunc(
                           [this, firstArea]
                           {
                               cropsGrowingShown_ = markerShown_ = true;
                               setCropsRipe();
                               if (auto* icon =
                                       dynamic_cast<NodeFarmEventIcon*>(mainScene()->seekByName("NodeFarmEventIcon")))
                                   icon->show();
                               for (int f = 0; f < kCropFields; ++f)
                                   if (fieldBuilt(f))
                                   {
                                       startMarker(f);
                                       playCropFrames(f, 90, 107, false);
                                   }
                               if (FarmLayerAreaCompleted2* banner = FarmLayerAreaCompleted2::create())
                                   mainScene()->addChild(banner, 0, "FarmLayerAreaCompleted_2");
                               (void)firstArea;
                           }),
                       eng::delay(1.0f),
                       eng::callFunc(
                           [this, firstArea]
                           {
                               showFactoryMark(firstArea ? 0 : 1, true);
                               if (firstArea)
                                   focusNextItem(true);
                               else
                                   runAction(eng::seq(eng::delay(0.4167f),
                                                      eng::callFunc(
                                                          [this]
                                                          {
                                                              isForbid = false;
                                                              FarmLayerView::bOpenNewMap = true;
                                                              if (mainScene()->childByName("FarmLayerView") == nullptr)
                                                                  if (FarmLayerView* view = FarmLayerView::create())
                                                                      mainScene()->addChild(view, 0, "FarmLayerView");
                                                          })));
                               if (!isScheduled("farm_second_tick"))
                                   schedule([this](float dt) { onSecondTick(dt); }, 1.0f, "farm_second_tick");
                               updateBuildPanel(false);
                           })));
}

void FarmMapLayer::updateBuildPanel(bool hide)
{
    if (panel_ == nullptr)
        return;
    if (hide)
    {
        if (panelTimeline_)
            panelTimeline_->play(50, 60, false);
        return;
    }
    const int c = viewed();
    if (isChapterCompleted() || m_index != std::clamp(getCurrentChapter(), 0, 4))
    {
        panel_->setVisible(false);
        return;
    }
    playSound("twostoryOnto_met_rainfall");
    const int step = std::clamp(getStep(c), 0, chapterItemSpineCount[c] - 1);
    if (eng::Node* anchor = itemAnchor(step))
        panel_->setPosition(anchor->position());
    panel_->setVisible(true);
    if (panelTimeline_)
        panelTimeline_->play(0, 25, false);
    if (tool_ != nullptr)
        tool_->loadTexture(buildToolPicture(btnBuildTool[c][step]));
    const int cost = getBuildStarCost();
    if (cost_ != nullptr)
        cost_->setText(std::to_string(cost));
    if (affordable_ != nullptr)
    {
        affordable_->stopAllActions();
        affordable_->setVisible(false);
        if (StarBalance::getTopStarNum() >= cost)
        {
            affordable_->setVisible(true);
            eng::Ptr<eng::ui::Timeline> tl = affordableTimeline_;
            affordable_->runAction(eng::seq(eng::delay(0.4167f), eng::callFunc([tl] { tl->play(0, 75, true); })));
        }
    }
}

// --- harvest ---------------------------------------------------------------------------------------

float FarmMapLayer::flyCropIcon(FarmItemTip tip, eng::Vec2 start, int i)
{
    eng::ui::LayoutRoot* icon = eng::ui::LayoutLoader::load(getTableString(kCropIconLayout));
    if (eng::ui::Image* image = eng::ui::child<eng::ui::Image>(icon, "image"))
        image->loadTexture(getCropPictureName(tip));
    icon->setPosition(start);
    icon->setVisible(false);
    mainScene()->addChild(icon, 20);
    const float wait = 0.8333f + 0.1f * float(i);
    const float fly = distance(start, kFarmBarPoint) / 1800.0f;
    icon->runAction(eng::seq(eng::delay(wait), eng::show(), eng::scaleTo(0.1f, 1.2f), eng::moveTo(fly, kFarmBarPoint),
                             eng::scaleTo(0.1f, 0.2f), eng::hide(), eng::removeSelf()));
    return wait + 0.1f + fly + 0.1f;
}

float FarmMapLayer::flyCollectedIcon(FarmItemTip tip, bool fromLeft, bool delayed)
{
    eng::ui::LayoutRoot* icon = eng::ui::LayoutLoader::load(getTableString(kCropIconLayout));
    if (eng::ui::Image* image = eng::ui::child<eng::ui::Image>(icon, "image"))
        image->loadTexture(getCropPictureName(tip));
    const int r = randomInt();
    const int r2 = randomInt();
    eng::Vec2 start;
    float wait = 0.0f;
    float fly = 0.0f;
    eng::Ptr<eng::Action> move;
    if (fromLeft)
    {
        start = {-float(r % 1080) - 200.0f, float(r2 % 300)};
        wait = delayed ? 0.8333f : 0.0f;
        fly = distance(start, kFarmBarPoint) / 900.0f;
        move = eng::curveTo(fly, GameItemStore::getFlyControlPoint(start, kFarmBarPoint),
                            GameItemStore::getFlyControlPoint(start, kFarmBarPoint), kFarmBarPoint);
    }
    else
    {
        start = {1280.0f + float(r % 1280), float(r2 % 720) - 150.0f};
        wait = 0.8333f;
        fly = distance(start, kFarmBarPoint) / 1600.0f;
        move = eng::moveTo(fly, kFarmBarPoint);
    }
    icon->setPosition(start);
    icon->setVisible(false);
    mainScene()->addChild(icon, 20);
    icon->runAction(eng::seq(eng::delay(wait), eng::show(), eng::scaleTo(0.1f, 1.2f), move, eng::scaleTo(0.1f, 0.2f),
                             eng::removeSelf()));
    return wait + 0.1f + fly + 0.1f;
}

void FarmMapLayer::harvest()
{
    isForbid = false;
    const int c = viewed();
    float t = 0.0f;
    const bool second = fieldBuilt(1);
    if (fieldBuilt(0))
    {
        isForbid = true;
        for (int f = 0; f < kCropFields; ++f)
        {
            if (f == 1 && !second)
                break;
            playCropFrames(f, 40, 66, false);
            const int spots = (f == 0 || c == 0) ? 14 : 10;
            int order[14] = {};
            pickDistinctRandom(order, spots, spots + 1);
            const std::string prefix = getTableString(kSpotPrefix + f);
            for (int i = 0; i < spots; ++i)
            {
                eng::Node* spot = eng::ui::child<eng::Node>(chapterLayout_, prefix + std::to_string(order[i]));
                if (spot == nullptr)
                    continue;
                spot->setVisible(false);
                spot->runAction(eng::seq(eng::show(), eng::delay(0.8333f + 0.1f * float(i)), eng::hide()));
                if (f == 1)
                {
                    eng::Ptr<eng::ui::Timeline> tl(eng::ui::Timeline::create());
                    spot->runAction(tl.get());
                    tl->play(0, 50, false);
                }
                const eng::Vec2 start = mainScene()->toNode(spot->toWorld({0, 0}));
                t = std::max(t, flyCropIcon(FarmItemTip(2 * c + f), start, i));
            }
            stopMarker(f);
        }
    }
    const int current = getCurrentChapter();
    if (current != 0)
    {
        bool flew = false;
        if (m_index == current || (m_index < current && m_index != 0))
        {
            for (int i = 0; i < 40 && c > 0; ++i)
                t = std::max(t, flyCollectedIcon(FarmItemTip(randomInt() % (2 * c)), true, t > 0));
            flew = c > 0;
        }
        if (currentChapterHasCrops())
        {
            for (int i = 0; i < 40; ++i)
                t = std::max(t, flyCollectedIcon(FarmItemTip(randomInt() % kCropKinds), false, false));
            flew = true;
        }
        if (flew)
            isForbid = true;
    }
    if (isForbid)
    {
        playSound("twostoryOnto_bit_setter");
        cropsGrowingShown_ = markerShown_ = false;
        startHarvestTimer();
        onSecondTick(0);
        if (auto* icon = dynamic_cast<NodeFarmEventIcon*>(mainScene()->seekByName("NodeFarmEventIcon")))
            icon->startCountdown();
    }
    // The coins are owed from now on: paid when the crops land, or as the layer leaves.
    harvestCoins_ += 2000 + 400 * c + (second ? 200 : 0);
    runAction(eng::seq(eng::delay(t), eng::callFunc([this] { payHarvest(); })));
}

void FarmMapLayer::payHarvest()
{
    if (harvestCoins_ <= 0)
        return;
    const int coins = harvestCoins_;
    harvestCoins_ = 0;
    NodeCoins::addCoins(coins);
    isForbid = false;
    if (!isRunning())
        return;
    eng::ui::LayoutRoot* label = eng::ui::LayoutLoader::load(getTableString(kCoinLabelLayout));
    if (eng::ui::Text* text = eng::ui::child<eng::ui::Text>(label, "Text"))
    {
        std::string shown = "+";
        shown += LangText::formatThousands(coins);
        text->setText(shown);
    }
    label->setPosition(NodeCoins::endPos + eng::Vec2{160, 10});
    label->setScale(0.6f);
    mainScene()->addChild(label, 20);
    eng::Ptr<eng::ui::Timeline> tl(label->runTimeline());
    tl->play(0, 70, false);
    label->runAction(eng::seq(eng::delay(1.1667f), eng::removeSelf()));
}
