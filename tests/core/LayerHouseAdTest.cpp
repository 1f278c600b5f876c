/*
 * Runs the house ad layer against a temp resource folder, six registered test ads and a URL
 * handler that records links instead of opening them. The tests follow an ad from the remote value
 * through the choice of picture to the tap, the close and the stored display counts. The ad tables
 * are static and outlive a test, so the fixture empties them before and after each one.
 */
#include "src/core/LayerHouseAd.h"

#include "engine/base/UrlOpener.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "src/core/JavaCalls.h"
#include "tests/common/GameTest.h"
#include "tests/engine/storage/StorageTestSupport.h"

#include <climits>
#include <filesystem>
#include <set>

namespace
{

class HouseAd : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        eng::Resources& resources = eng::Resources::shared();
        std::vector<std::string> roots = {dir_.path().string()};
        // The build's resource folder is a second root only when there is one; the test pictures
        // live in the temp folder.
        if (!resourceRoot().empty())
            roots.push_back(resourceRoot());
        resources.setRoots(roots);
        // The handler holds a pointer to this fixture, so TearDown must take it out before the
        // fixture is destroyed.
        eng::setUrlHandler([this](std::string_view url) { opened_.emplace_back(url); });
        LayerHouseAd::s_adImageList.clear();
        LayerHouseAd::s_adUrls.clear();
        LayerHouseAd::s_adDisplayCounts.clear();
        for (int k = 1; k <= 6; ++k)
            LayerHouseAd::addAdResource(image(k), "com.example.game" + std::to_string(k));
    }
    void TearDown() override
    {
        // Drops the handler that captured this; a later link would otherwise reach a destroyed
        // object.
        eng::setUrlHandler({});
        eng::FrameAtlas::instance().clear();
        // As a fresh process has them, before the launch registers the table.
        LayerHouseAd::s_adImageList.clear();
        LayerHouseAd::s_adUrls.clear();
        LayerHouseAd::s_adDisplayCounts.clear();
        GameTest::TearDown();
    }
    static std::string image(int k) { return "house_ads/test_" + std::to_string(k) + ".jpg"; }
    void writePicture(int k)
    {
        std::filesystem::create_directories(dir_.path() / "house_ads");
        // The bytes are no real image: what the tests vary is whether the file exists.
        storage_test::writeFile(dir_.file(image(k)), "picture");
    }
    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }

    storage_test::TempDir dir_;
    std::vector<std::string> opened_;
};

TEST_F(HouseAd, RemoteValuePicksTheAdAndMissingPicturesFallBackToTheFirstThatExists)
{
    struct Case
    {
        // The value counts from 1 while the log lines count from 0: remote 5 means index 4,
        // test_5.jpg.
        int remote;             // remote value 23 (-2: absent)
        std::vector<int> files; // pictures that exist
        int expected;           // picture shown, 0 for none
        const char* logLine;    // a line that must be logged, or null
    };
    // The absent row stands first, before any row has set the remote value. INT_MIN is tried
    // because taking one from it would overflow an int. When the configured picture is missing the
    // search starts at the front of the list: with only 3 and 4 present, remote 5 gives 3, not its
    // neighbour 4.
    const Case cases[] = {
        {-2, {1, 2, 3, 4, 5, 6}, 1, nullptr},
        {0, {1, 2, 3, 4, 5, 6}, 1, nullptr},
        {5, {1, 2, 3, 4, 5, 6}, 5, nullptr},
        {7, {1, 2, 3, 4, 5, 6}, 1, "Ad package ID out of range: 7 (max: 6), using index 0"},
        {INT_MIN, {1, 2, 3, 4, 5, 6}, 1, nullptr},
        {5, {3, 4}, 3, "Configured ad image file does not exist: house_ads/test_5.jpg (index: 4)"},
        {5, {6}, 6, "Using alternative ad image: house_ads/test_6.jpg (index: 5)"},
        {2, {}, 0, "Configured ad image file does not exist"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "remote " << c.remote << " files " << c.files.size());
        // Each row starts with no pictures, so those of the row before cannot serve as a fallback.
        std::filesystem::remove_all(dir_.path() / "house_ads");
        for (int k : c.files)
            writePicture(k);
        if (c.remote != -2)
            setRemote(kRemoteHouseAdPackage, c.remote);
        EXPECT_EQ(LayerHouseAd::pickAdToDisplay(), c.expected ? image(c.expected) : "");
        if (c.logLine)
        {
            EXPECT_TRUE(logContains(c.logLine));
        }
    }
}

TEST_F(HouseAd, StoredCountsAreReadOnlyWhenTheyAreCountsOfRegisteredAds)
{
    struct Case
    {
        const char* stored;
        int count1, count2; // counts of ads 1 and 2 afterwards (both registered with 4)
        bool logged;
    };
    // An entry is judged on its own: 2.5 is refused while the 7 beside it is taken. Zero and
    // INT_MAX are valid counts; text, negative numbers and numbers too big for an int leave the 4
    // in place and are logged. A key given twice takes its last value, and a registered ad left
    // out keeps its count, both without a log line.
    const Case cases[] = {
        {R"({"house_ads/test_1.jpg":9,"house_ads/test_2.jpg":0})", 9, 0, false},
        {"not json", 4, 4, true},
        {"[1,2,3]", 4, 4, true},
        {"", 4, 4, true},
        {R"({"house_ads/test_1.jpg":"9"})", 4, 4, true},
        {R"({"house_ads/test_1.jpg":2.5,"house_ads/test_2.jpg":7})", 4, 7, true},
        {R"({"house_ads/test_1.jpg":99999999999999,"house_ads/test_2.jpg":-3})", 4, 4, true},
        {R"({"house_ads/test_1.jpg":null,"house_ads/test_2.jpg":{"a":1}})", 4, 4, true},
        {R"({"elsewhere.jpg":5,"house_ads/test_2.jpg":2147483647})", 4, INT_MAX, true},
        {R"({"house_ads/test_1.jpg":1,"house_ads/test_1.jpg":2})", 2, 4, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // Every ad starts the row at 4, so a 4 afterwards means that the stored value was not
        // used.
        for (auto& [name, count] : LayerHouseAd::s_adDisplayCounts)
            count = 4;
        // Only lines logged after this point count for the row.
        const size_t lines = logLines().size();
        store().setString(LayerHouseAd::kDisplayCountsKey, c.stored);
        LayerHouseAd::loadAdDisplayCounts();
        EXPECT_EQ(LayerHouseAd::s_adDisplayCounts[image(1)], c.count1);
        EXPECT_EQ(LayerHouseAd::s_adDisplayCounts[image(2)], c.count2);
        // Still six: the unregistered "elsewhere.jpg" must not have gained an entry.
        EXPECT_EQ(LayerHouseAd::s_adDisplayCounts.size(), 6u);
        EXPECT_EQ(logLines().size() > lines, c.logged);

        // The next save writes a well-formed object of the registered ads only.
        LayerHouseAd::saveAdDisplayCounts();
        const std::string saved = store().getString(LayerHouseAd::kDisplayCountsKey);
        EXPECT_EQ(saved.front(), '{');
        EXPECT_EQ(saved.find("elsewhere"), std::string::npos);
        LayerHouseAd::loadAdDisplayCounts();
        EXPECT_EQ(LayerHouseAd::s_adDisplayCounts[image(2)], c.count2);
    }
}

TEST_F(HouseAd, AShownAdCountsOnceOpensItsStorePageAndSavesWhenClosed)
{
    for (int k = 1; k <= 6; ++k)
        writePicture(k);
    setRemote(kRemoteHouseAdPackage, 3);
    // With no parent given the layer goes to the running scene, as its last child.
    LayerHouseAd::showAd(nullptr);
    auto* layer = dynamic_cast<LayerHouseAd*>(scene()->children().back().get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->localZ(), LayerHouseAd::kZOrder);
    EXPECT_EQ(layer->image(), image(3));
    EXPECT_EQ(LayerHouseAd::s_adDisplayCounts[image(3)], 1);
    ASSERT_NE(layer->adButton(), nullptr);
    // The picture covers the visible area and fades in.
    EXPECT_EQ(layer->adButton()->opacity(), 0);
    stepSeconds(0.35);
    EXPECT_EQ(layer->adButton()->opacity(), 255);
    // The visible area is 1080 by 720; half a unit is allowed for rounding.
    const eng::Rect box = layer->adButton()->worldBoundingBox();
    EXPECT_LE(box.minX(), 0.5f);
    EXPECT_GE(box.maxX(), 1079.5f);
    EXPECT_GE(box.maxY(), 719.5f);

    tapNode(layer->adButton());
    stepFrames(1);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], "market://details?id=com.example.game3");

    // Nothing is saved until the ad closes; the close fades the picture out first.
    store().setString(LayerHouseAd::kDisplayCountsKey, "{}");
    // Holds a reference so that the layer can still be asked for its parent after it has left the
    // scene.
    eng::Ptr<LayerHouseAd> keep = layer;
    tapNode(layer->closeButton());
    stepFrames(1);
    // A second tap during the fade must neither remove the layer early nor upset the close.
    tapNode(layer->closeButton());
    stepFrames(1);
    EXPECT_NE(layer->parent(), nullptr);
    stepSeconds(0.5);
    EXPECT_EQ(layer->parent(), nullptr);
    // The store was set to "{}" while the ad was open, so this entry can only come from the save
    // at closing.
    EXPECT_NE(store().getString(LayerHouseAd::kDisplayCountsKey).find("\"house_ads/test_3.jpg\":1"), std::string::npos);
    EXPECT_EQ(opened_.size(), 1u);
}

TEST_F(HouseAd, ACountAtTheIntLimitStaysThereWhenShownAgain)
{
    writePicture(1);
    // SetUp leaves the counts at their starting value, so the limit reaches the table only because
    // showAd loads the stored counts before it counts the new showing. Adding one to INT_MAX would
    // overflow, so the count has to stay.
    store().setString(LayerHouseAd::kDisplayCountsKey, R"({"house_ads/test_1.jpg":2147483647})");
    LayerHouseAd::showAd(nullptr);
    EXPECT_EQ(LayerHouseAd::s_adDisplayCounts[image(1)], INT_MAX);
    // Takes the layer out directly, without the close button and its fade.
    scene()->removeAllChildren();
    EXPECT_NE(store().getString(LayerHouseAd::kDisplayCountsKey).find("2147483647"), std::string::npos);
}

TEST_F(HouseAd, WithoutPicturesOnlyTheCloseButtonShowsAndClosesAtOnce)
{
    eng::Node* parent = eng::Node::create();
    scene()->addChild(parent);
    // No picture was written, so the pick is empty; the layer is still made, and under the given
    // parent rather than the scene.
    LayerHouseAd::showAd(parent);
    ASSERT_EQ(parent->childCount(), 1u);
    auto* layer = dynamic_cast<LayerHouseAd*>(parent->children().front().get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->adButton(), nullptr);
    EXPECT_TRUE(layer->image().empty());
    EXPECT_EQ(layer->childCount(), 1u);
    const eng::Rect box = layer->closeButton()->worldBoundingBox();
    // The button's corner sits 10 units in from the right and top edges: 1080 - 10 and 720 - 10.
    EXPECT_FLOAT_EQ(box.maxX(), 1070);
    EXPECT_FLOAT_EQ(box.maxY(), 710);
    tapNode(layer->closeButton());
    // One frame is enough here, as there is no picture to fade out.
    stepFrames(1);
    EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(HouseAd, NoRegisteredAdShowsNothing)
{
    // The display counts keep their six entries: the empty image list alone must stop the ad.
    LayerHouseAd::s_adImageList.clear();
    LayerHouseAd::s_adUrls.clear();
    LayerHouseAd::showAd(nullptr);
    EXPECT_TRUE(logContains("No ad resources available"));
    EXPECT_EQ(scene()->childCount(), 0u);
}

TEST_F(HouseAd, AMalformedPackageIdOpensNoPage)
{
    for (const char* id : {"com.example.ok_1", "a", "x.y.z9"})
        EXPECT_TRUE(LayerHouseAd::isPackageId(id)) << id;
    for (const char* id : {"", ".com", "com.", "com..x", "com.example/../x", "a b", "a?x=1", "a&b", "ü"})
        EXPECT_FALSE(LayerHouseAd::isPackageId(id)) << id;

    writePicture(1);
    // Registering the same picture again replaces its id, so the tap below meets the malformed one
    // and not com.example.game1.
    LayerHouseAd::addAdResource(image(1), "com.example x&evil=1");
    LayerHouseAd* layer = LayerHouseAd::create();
    scene()->addChild(layer);
    stepFrames(1);
    tapNode(layer->adButton());
    stepFrames(1);
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(logContains("malformed"));
}

TEST_F(HouseAd, EveryTableRowIsAnInventedGameUnderTheExampleDomain)
{
    // The six ads from SetUp meet the same checks as the table's rows, so the test holds whether
    // or not they are still listed.
    LayerHouseAd::loadResources();
    ASSERT_GE(LayerHouseAd::s_adImageList.size(), 100u);
    const std::set<std::string> unique(LayerHouseAd::s_adImageList.begin(), LayerHouseAd::s_adImageList.end());
    EXPECT_EQ(unique.size(), LayerHouseAd::s_adImageList.size());
    std::set<std::string> ids;
    for (const std::string& image : LayerHouseAd::s_adImageList)
    {
        SCOPED_TRACE(image);
        EXPECT_TRUE(image.ends_with(".jpg"));
        // A picture registered without an id would read as an empty string here and fail the next
        // check.
        const std::string& id = LayerHouseAd::s_adUrls[image];
        EXPECT_TRUE(id.starts_with("com.example."));
        EXPECT_TRUE(LayerHouseAd::isPackageId(id));
        ids.insert(id);
        EXPECT_EQ(LayerHouseAd::s_adDisplayCounts[image], 0);
    }
    // As many ids as pictures: no two ads lead to the same store page.
    EXPECT_EQ(ids.size(), unique.size());
}

} // namespace
