#include "src/core/LayerHouseAd.h"

#include "engine/storage/KeyValueStore.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

std::vector<std::string> LayerHouseAd::s_adImageList;
std::map<std::string, std::string> LayerHouseAd::s_adUrls;
std::map<std::string, int> LayerHouseAd::s_adDisplayCounts;

namespace
{

constexpr const char* kDisplayCountsKey = "ad_display_counts";

struct AdRow
{
    const char* image;
    const char* packageId;
};

// The advertised games: promotional picture and store package identifier.
constexpr AdRow kAds[] = {
    {"house_ads/farm_harvest.jpg", "org.gamehost.farmharvest"},
    {"house_ads/jewel_drop.jpg", "org.gamehost.jeweldrop"},
    {"house_ads/word_garden.jpg", "org.gamehost.wordgarden"},
    {"house_ads/mahjong_trail.jpg", "org.gamehost.mahjongtrail"},
    {"house_ads/bubble_bay.jpg", "org.gamehost.bubblebay"},
};

} // namespace

void LayerHouseAd::loadResources()
{
    s_adImageList.clear();
    s_adUrls.clear();
    s_adDisplayCounts.clear();
    for (const AdRow& row : kAds)
        addAdResource(row.image, row.packageId);
    saveAdDisplayCounts();
}

void LayerHouseAd::addAdResource(const std::string& image, const std::string& packageId)
{
    s_adUrls[image] = packageId;
    s_adImageList.push_back(image);
    s_adDisplayCounts.try_emplace(image, 0);
}

void LayerHouseAd::saveAdDisplayCounts()
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [image, count] : s_adDisplayCounts)
    {
        writer.Key(image.c_str(), rapidjson::SizeType(image.size()));
        writer.Int(count);
    }
    writer.EndObject();
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setString(kDisplayCountsKey, std::string_view(buffer.GetString(), buffer.GetSize()));
    store.flush();
}
