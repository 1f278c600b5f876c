/*
 * Shows a picture advertising one of the games in a fixed table, scaled to cover the screen, and
 * opens that game's store page on a tap. The table is copied into static lists shared by all
 * instances, normally after the first frame, or in showAd if an ad is wanted sooner. showAd reads
 * the stored display counts, the new layer picks its picture and raises that picture's count in
 * memory, and leaving the scene writes the counts back. A remote value chooses the picture, with
 * the first one present in the resources as the fallback.
 */
#include "src/core/LayerHouseAd.h"

#include "src/core/AdDisplayCounts.h"
#include "src/core/JavaCalls.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/UrlOpener.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <climits>
#include <iterator>

// The three containers describe the same pictures. The list keeps the order of kAds, because the
// remote value is a position in it, while the two maps are keyed by picture path and therefore
// sorted. Code that changes one has to keep the others in step, as addAdResource does.
std::vector<std::string> LayerHouseAd::s_adImageList;
std::map<std::string, std::string> LayerHouseAd::s_adUrls;
std::map<std::string, int> LayerHouseAd::s_adDisplayCounts;
// True from the moment a deferred load is queued until loadResources starts, whoever calls it.
bool LayerHouseAd::s_loadPending = false;

namespace
{

// One row of the table. The pointers refer to string literals, which live as long as the program,
// so rows can be pointed to freely. The image path doubles as the key of both maps.
struct AdRow
{
    const char* image;
    const char* packageId;
};

// The advertised games: promotional picture and store package identifier.
constexpr AdRow kAds[] = {
    {"house_ads/merry_words.jpg", "com.example.merrywords"},
    {"house_ads/cozy_garden.jpg", "com.example.cozygarden"},
    {"house_ads/crystal_kitchen.jpg", "com.example.crystalkitchen"},
    {"house_ads/crystal_tiles.jpg", "com.example.crystaltiles"},
    {"house_ads/quiet_jewels.jpg", "com.example.quietjewels"},
    {"house_ads/brave_kitchen.jpg", "com.example.bravekitchen"},
    {"house_ads/lucky_jewels.jpg", "com.example.luckyjewels"},
    {"house_ads/tiny_island.jpg", "com.example.tinyisland"},
    {"house_ads/silver_island.jpg", "com.example.silverisland"},
    {"house_ads/sunny_bubbles.jpg", "com.example.sunnybubbles"},
    {"house_ads/frosty_kitchen.jpg", "com.example.frostykitchen"},
    {"house_ads/sunny_island.jpg", "com.example.sunnyisland"},
    {"house_ads/tiny_garden.jpg", "com.example.tinygarden"},
    {"house_ads/clever_words.jpg", "com.example.cleverwords"},
    {"house_ads/tiny_words.jpg", "com.example.tinywords"},
    {"house_ads/jolly_kitchen.jpg", "com.example.jollykitchen"},
    {"house_ads/silver_words.jpg", "com.example.silverwords"},
    {"house_ads/tiny_tiles.jpg", "com.example.tinytiles"},
    {"house_ads/wild_tiles.jpg", "com.example.wildtiles"},
    {"house_ads/velvet_words.jpg", "com.example.velvetwords"},
    {"house_ads/royal_words.jpg", "com.example.royalwords"},
    {"house_ads/sunny_garden.jpg", "com.example.sunnygarden"},
    {"house_ads/frosty_garden.jpg", "com.example.frostygarden"},
    {"house_ads/velvet_island.jpg", "com.example.velvetisland"},
    {"house_ads/clever_tiles.jpg", "com.example.clevertiles"},
    {"house_ads/brave_farm.jpg", "com.example.bravefarm"},
    {"house_ads/cozy_jewels.jpg", "com.example.cozyjewels"},
    {"house_ads/sunny_jewels.jpg", "com.example.sunnyjewels"},
    {"house_ads/cozy_bubbles.jpg", "com.example.cozybubbles"},
    {"house_ads/merry_castle.jpg", "com.example.merrycastle"},
    {"house_ads/candy_words.jpg", "com.example.candywords"},
    {"house_ads/bright_kitchen.jpg", "com.example.brightkitchen"},
    {"house_ads/candy_kitchen.jpg", "com.example.candykitchen"},
    {"house_ads/silver_farm.jpg", "com.example.silverfarm"},
    {"house_ads/misty_jewels.jpg", "com.example.mistyjewels"},
    {"house_ads/crystal_bubbles.jpg", "com.example.crystalbubbles"},
    {"house_ads/misty_kitchen.jpg", "com.example.mistykitchen"},
    {"house_ads/velvet_tiles.jpg", "com.example.velvettiles"},
    {"house_ads/royal_garden.jpg", "com.example.royalgarden"},
    {"house_ads/cozy_kitchen.jpg", "com.example.cozykitchen"},
    {"house_ads/sunny_farm.jpg", "com.example.sunnyfarm"},
    {"house_ads/cozy_words.jpg", "com.example.cozywords"},
    {"house_ads/royal_island.jpg", "com.example.royalisland"},
    {"house_ads/wild_words.jpg", "com.example.wildwords"},
    {"house_ads/magic_tiles.jpg", "com.example.magictiles"},
    {"house_ads/golden_jewels.jpg", "com.example.goldenjewels"},
    {"house_ads/candy_tiles.jpg", "com.example.candytiles"},
    {"house_ads/bright_words.jpg", "com.example.brightwords"},
    {"house_ads/misty_farm.jpg", "com.example.mistyfarm"},
    {"house_ads/rapid_garden.jpg", "com.example.rapidgarden"},
    {"house_ads/misty_bubbles.jpg", "com.example.mistybubbles"},
    {"house_ads/velvet_bubbles.jpg", "com.example.velvetbubbles"},
    {"house_ads/rapid_island.jpg", "com.example.rapidisland"},
    {"house_ads/clever_farm.jpg", "com.example.cleverfarm"},
    {"house_ads/bright_castle.jpg", "com.example.brightcastle"},
    {"house_ads/bright_bubbles.jpg", "com.example.brightbubbles"},
    {"house_ads/happy_garden.jpg", "com.example.happygarden"},
    {"house_ads/golden_farm.jpg", "com.example.goldenfarm"},
    {"house_ads/bright_island.jpg", "com.example.brightisland"},
    {"house_ads/golden_garden.jpg", "com.example.goldengarden"},
    {"house_ads/wild_garden.jpg", "com.example.wildgarden"},
    {"house_ads/velvet_farm.jpg", "com.example.velvetfarm"},
    {"house_ads/tiny_castle.jpg", "com.example.tinycastle"},
    {"house_ads/magic_island.jpg", "com.example.magicisland"},
    {"house_ads/silver_bubbles.jpg", "com.example.silverbubbles"},
    {"house_ads/frosty_jewels.jpg", "com.example.frostyjewels"},
    {"house_ads/lucky_garden.jpg", "com.example.luckygarden"},
    {"house_ads/brave_bubbles.jpg", "com.example.bravebubbles"},
    {"house_ads/cozy_island.jpg", "com.example.cozyisland"},
    {"house_ads/magic_words.jpg", "com.example.magicwords"},
    {"house_ads/bright_tiles.jpg", "com.example.brighttiles"},
    {"house_ads/rapid_castle.jpg", "com.example.rapidcastle"},
    {"house_ads/silver_tiles.jpg", "com.example.silvertiles"},
    {"house_ads/tiny_farm.jpg", "com.example.tinyfarm"},
    {"house_ads/misty_words.jpg", "com.example.mistywords"},
    {"house_ads/golden_castle.jpg", "com.example.goldencastle"},
    {"house_ads/velvet_kitchen.jpg", "com.example.velvetkitchen"},
    {"house_ads/quiet_farm.jpg", "com.example.quietfarm"},
    {"house_ads/magic_farm.jpg", "com.example.magicfarm"},
    {"house_ads/happy_words.jpg", "com.example.happywords"},
    {"house_ads/sunny_tiles.jpg", "com.example.sunnytiles"},
    {"house_ads/misty_garden.jpg", "com.example.mistygarden"},
    {"house_ads/magic_jewels.jpg", "com.example.magicjewels"},
    {"house_ads/frosty_words.jpg", "com.example.frostywords"},
    {"house_ads/frosty_island.jpg", "com.example.frostyisland"},
    {"house_ads/misty_island.jpg", "com.example.mistyisland"},
    {"house_ads/crystal_castle.jpg", "com.example.crystalcastle"},
    {"house_ads/royal_bubbles.jpg", "com.example.royalbubbles"},
    {"house_ads/sunny_kitchen.jpg", "com.example.sunnykitchen"},
    {"house_ads/crystal_words.jpg", "com.example.crystalwords"},
    {"house_ads/clever_bubbles.jpg", "com.example.cleverbubbles"},
    {"house_ads/silver_castle.jpg", "com.example.silvercastle"},
    {"house_ads/happy_island.jpg", "com.example.happyisland"},
    {"house_ads/wild_castle.jpg", "com.example.wildcastle"},
    {"house_ads/wild_farm.jpg", "com.example.wildfarm"},
    {"house_ads/sunny_castle.jpg", "com.example.sunnycastle"},
    {"house_ads/happy_jewels.jpg", "com.example.happyjewels"},
    {"house_ads/clever_island.jpg", "com.example.cleverisland"},
    {"house_ads/merry_island.jpg", "com.example.merryisland"},
    {"house_ads/merry_tiles.jpg", "com.example.merrytiles"},
    {"house_ads/royal_castle.jpg", "com.example.royalcastle"},
    {"house_ads/silver_kitchen.jpg", "com.example.silverkitchen"},
    {"house_ads/candy_island.jpg", "com.example.candyisland"},
    {"house_ads/royal_jewels.jpg", "com.example.royaljewels"},
    {"house_ads/wild_bubbles.jpg", "com.example.wildbubbles"},
    {"house_ads/brave_garden.jpg", "com.example.bravegarden"},
    {"house_ads/cozy_castle.jpg", "com.example.cozycastle"},
    {"house_ads/golden_kitchen.jpg", "com.example.goldenkitchen"},
    {"house_ads/frosty_bubbles.jpg", "com.example.frostybubbles"},
    {"house_ads/silver_jewels.jpg", "com.example.silverjewels"},
};

// A stored display count this large is kept, not increased further.
constexpr int kMaxDisplayCount = INT_MAX;

} // namespace

namespace
{

/// The advertised games' rows in the order of their pictures' names, which is the order of the
/// ads' map.
const std::vector<const AdRow*>& adsByImage()
{
    // Sorted once, on the first call, and kept. The vector holds pointers into kAds, which has
    // static storage, so they stay valid.
    static const std::vector<const AdRow*> sorted = []
    {
        std::vector<const AdRow*> rows;
        for (const AdRow& row : kAds)
            rows.push_back(&row);
        // The views compare characters; comparing the raw pointers would order the rows by
        // address. The result matches the order of a map keyed by std::string: kAds begins with
        // merry_words, but brave_bubbles comes first here.
        std::sort(rows.begin(), rows.end(),
                  [](const AdRow* a, const AdRow* b)
                  { return std::string_view(a->image) < std::string_view(b->image); });
        return rows;
    }();
    return sorted;
}

/// Whether the lists hold the advertised games alone, as an earlier launch of the process left them.
bool holdsTheAdsAlone()
{
    // Equal sizes are required before anything is walked, so neither the index nor the map
    // iterator below can run past an end. A picture listed twice in kAds would leave the maps
    // smaller than the table, and this check would then fail on each load.
    const size_t ads = std::size(kAds);
    if (LayerHouseAd::s_adImageList.size() != ads || LayerHouseAd::s_adUrls.size() != ads ||
        LayerHouseAd::s_adDisplayCounts.size() != ads)
        return false;
    for (size_t i = 0; i < ads; ++i)
        if (LayerHouseAd::s_adImageList[i] != kAds[i].image)
            return false;
    // The map walked in its order beside the rows in the same order: one compare per game
    // instead of a search.
    auto url = LayerHouseAd::s_adUrls.begin();
    // With equal sizes and both sides in the same order, the first difference already proves that
    // a game is missing, foreign or has another identifier.
    for (const AdRow* row : adsByImage())
    {
        if (url->first != row->image || url->second != row->packageId)
            return false;
        ++url;
    }
    return true;
}

} // namespace

void LayerHouseAd::loadResourcesAfterFirstFrame()
{
    // Set before queuing. If showAd needs the lists before the callback comes, it loads them
    // itself and clears the flag, and the callback then does nothing.
    s_loadPending = true;
    eng::Stage::instance().runAfterNextFrame(
        []
        {
            if (s_loadPending)
                loadResources();
        });
}

void LayerHouseAd::loadResources()
{
    // Cleared at the start, so a callback still in the queue does not load a second time and reset
    // counts already raised.
    s_loadPending = false;
    // Every launch starts the counts over; the lists of games stay as they are when they hold
    // exactly the advertised games.
    if (holdsTheAdsAlone())
        for (auto& [image, count] : s_adDisplayCounts)
            count = 0;
    else
    {
        // All three are emptied together. addAdResource appends to the list and keeps a count it
        // finds, so leftovers would give repeated pictures or old counts.
        s_adImageList.clear();
        s_adUrls.clear();
        s_adDisplayCounts.clear();
        for (const AdRow& row : kAds)
            addAdResource(row.image, row.packageId);
    }
    // The zeros have to reach the store too, because showAd reads the counts back from there and
    // would otherwise bring back those of the previous launch.
    saveAdDisplayCounts();
}

// For a picture already known, the identifier is replaced and the count is kept, but the list gets
// another entry, so callers add each picture once after clearing.
void LayerHouseAd::addAdResource(const std::string& image, const std::string& packageId)
{
    s_adUrls[image] = packageId;
    s_adImageList.push_back(image);
    s_adDisplayCounts.try_emplace(image, 0);
}

void LayerHouseAd::loadAdDisplayCounts()
{
    AdDisplayCounts::read(eng::KeyValueStore::shared().getString(kDisplayCountsKey, "{}"), s_adDisplayCounts);
}

void LayerHouseAd::saveAdDisplayCounts()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // Compared as text with what is stored. The type is tested first, so a key holding something
    // other than a string is overwritten rather than read.
    const std::string counts = AdDisplayCounts::write(s_adDisplayCounts);
    // Counts already stored as they are have nothing to flush: every launch resets them, and a
    // checkpoint's disk syncs would only hold up the first frame.
    if (store.typeOf(kDisplayCountsKey) == eng::KeyValueStore::Type::String &&
        store.getString(kDisplayCountsKey) == counts)
        return;
    store.setString(kDisplayCountsKey, counts);
    store.flush();
}

// The remote value counts from 1: 3 picks index 2, the crystal_kitchen picture when the list was
// filled from kAds. Zero and negative values pick index 0, and so does a value beyond the list,
// with a warning. The result is empty when the lists are empty or none of the pictures exists.
std::string LayerHouseAd::pickAdToDisplay()
{
    if (s_adUrls.empty() || s_adImageList.empty())
        return {};
    const int count = int(s_adImageList.size());
    const int value = getRemoteValue(kRemoteHouseAdPackage);
    int index = value >= 1 ? value - 1 : 0;
    if (index >= count)
    {
        ENG_LOGW("Ad package ID out of range: %d (max: %d), using index 0", value, count);
        index = 0;
    }
    const eng::Resources& resources = eng::Resources::shared();
    const std::string& chosen = s_adImageList[size_t(index)];
    if (resources.exists(chosen))
        return chosen;
    ENG_LOGW("Configured ad image file does not exist: %s (index: %d)", chosen.c_str(), index);
    // The chosen file is absent, so the list is searched from its start and the first picture that
    // exists is taken. The fallback therefore favours early rows of the table.
    for (int i = 0; i < count; ++i)
    {
        const std::string& image = s_adImageList[size_t(i)];
        if (resources.exists(image))
        {
            ENG_LOGI("Using alternative ad image: %s (index: %d)", image.c_str(), i);
            return image;
        }
    }
    return {};
}

void LayerHouseAd::showAd(eng::Node* parent)
{
    // An ad wanted before the deferred load has run cannot wait for it. Loading comes before
    // loadAdDisplayCounts, since it resets the counts both in memory and in the store.
    if (s_loadPending)
        loadResources();
    if (s_adImageList.empty())
    {
        ENG_LOGW("No ad resources available");
        return;
    }
    loadAdDisplayCounts();
    // Without a parent the ad goes onto the running scene; with neither, nothing is shown.
    eng::Node* target = parent ? parent : eng::Stage::instance().runningScene();
    if (!target)
        return;
    if (LayerHouseAd* layer = create())
        target->addChild(layer, kZOrder);
}

// Accepts ASCII letters, digits and underscores, with single dots between them. "com.example"
// passes and so does "word" without a dot, while an empty text, ".a", "a." and "a-b" are refused.
// In "a..b" the second dot fails because the character before it is also a dot.
bool LayerHouseAd::isPackageId(std::string_view id)
{
    if (id.empty() || id.front() == '.' || id.back() == '.')
        return false;
    char previous = 0;
    for (char c : id)
    {
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!word && !(c == '.' && previous != '.'))
            return false;
        previous = c;
    }
    return true;
}

LayerHouseAd* LayerHouseAd::create()
{
    return eng::makeObject<LayerHouseAd>();
}

bool LayerHouseAd::init()
{
    if (!Node::init())
        return false;
    // If no picture is found, the layer still opens with its close button alone, and close() then
    // removes it without a fade.
    setupAd();
    setupCloseButton();
    return true;
}

void LayerHouseAd::setupAd()
{
    image_ = pickAdToDisplay();
    if (image_.empty())
        return;
    const auto url = s_adUrls.find(image_);
    // An empty identifier makes openStorePage return at once, so the picture shows but a tap on it
    // does nothing.
    packageId_ = url == s_adUrls.end() ? std::string() : url->second;
    int& shown = s_adDisplayCounts[image_];
    // Counts up without signed overflow: 5 becomes 6, while INT_MAX is first lowered by one and so
    // comes out unchanged. shown refers to the map's own entry, which onExit later saves.
    shown = std::min(shown, kMaxDisplayCount - 1) + 1;

    // The picture is a loose file; the button shows it as a frame of that name.
    eng::FrameAtlas& atlas = eng::FrameAtlas::instance();
    // A frame added by an earlier showing of the same picture is used again.
    if (!atlas.hasFrame(image_))
        atlas.addFrame(atlas.picture(image_));
    adButton_ = eng::ui::Button::create(image_, image_);
    const eng::Size visible = eng::Stage::instance().visibleSize();
    const eng::Size picture = adButton_->pictureSize();
    adButton_->setAnchor({0.5f, 0.5f});
    adButton_->setPosition(visible.width / 2, visible.height / 2);
    // The larger ratio makes the picture cover the screen, cutting off what sticks out. A 640 x
    // 480 picture on a 1280 x 720 view has ratios 2 and 1.5; scale 2 gives 1280 x 960, with 120
    // lost at the top and at the bottom. The smaller ratio would leave bars at the sides. The size
    // test avoids a division by zero.
    if (picture.width > 0 && picture.height > 0)
        adButton_->setScale(std::max(visible.width / picture.width, visible.height / picture.height));
    adButton_->setClickCallback([this](eng::ui::Widget*) { openStorePage(); });
    addChild(adButton_);

    eng::Sprite* tag = eng::Sprite::createWithFrame(atlas.picture(kTagPicture));
    // Anchored by its lower right corner, so it sits in that corner of the view whatever its size.
    tag->setAnchor({1, 0});
    tag->setPosition(visible.width, 0);
    addChild(tag);
}

void LayerHouseAd::setupCloseButton()
{
    eng::FrameAtlas& atlas = eng::FrameAtlas::instance();
    if (!atlas.hasFrame(kClosePicture))
        atlas.addFrame(atlas.picture(kClosePicture));
    closeButton_ = eng::ui::Button::create(kClosePicture, kClosePicture);
    const eng::Size visible = eng::Stage::instance().visibleSize();
    const eng::Size size = closeButton_->contentSize();
    closeButton_->setAnchor({0.5f, 0.5f});
    // The button is anchored at its centre, so half its size is added to the margin of 10 from the
    // top and right edges. A 60 x 60 button in a 1280 x 720 view lands at 1240, 680.
    closeButton_->setPosition(visible.width - size.width / 2 - 10, visible.height - 10 - size.height / 2);
    closeButton_->setClickCallback([this](eng::ui::Widget*) { close(); });
    // The order of 1 keeps the button above the picture and the tag, so the picture covering the
    // screen does not hide it.
    addChild(closeButton_, 1);
}

void LayerHouseAd::openStorePage()
{
    if (closing_ || packageId_.empty())
        return;
    // The address is made only from the ad table's own identifiers.
    if (!isPackageId(packageId_))
    {
        ENG_LOGW("LayerHouseAd: package id '%s' of %s is malformed; no store page opens", packageId_.c_str(),
                 image_.c_str());
        return;
    }
    eng::openUrl(std::string(kStorePagePrefix) + packageId_);
}

void LayerHouseAd::close()
{
    if (closing_)
        return;
    // From here on further taps neither close again nor open the store page during the fade.
    closing_ = true;
    if (adButton_)
    {
        adButton_->setEnabled(false);
        adButton_->runAction(eng::fadeOut(0.5f));
        // The wait equals the fade of the picture. The layer itself, with the tag and the close
        // button, goes only when it is over.
        runAction(eng::seq(eng::delay(0.5f), eng::removeSelf()));
    }
    else
    {
        removeFromParent();
    }
}

void LayerHouseAd::onEnter()
{
    Node::onEnter();
    if (adButton_)
    {
        // Made transparent first, since the fade would otherwise begin from a picture already in
        // full view.
        adButton_->setOpacity(0);
        adButton_->runAction(eng::fadeIn(0.3f));
    }
}

void LayerHouseAd::onExit()
{
    // Saved here rather than in close(), so the raised count is also kept when the scene goes away
    // with the ad still open.
    saveAdDisplayCounts();
    Node::onExit();
}
