#pragma once
// House ads: full-screen pictures advertising the maker's other games. This holds the registered
// ads and their display counts, which the key-value store keeps as a JSON object.

#include <map>
#include <string>
#include <vector>

class LayerHouseAd
{
public:
    /// The pictures in the order they were registered.
    static std::vector<std::string> s_adImageList;
    /// Picture -> store package identifier of the advertised game.
    static std::map<std::string, std::string> s_adUrls;
    /// Picture -> times it was shown.
    static std::map<std::string, int> s_adDisplayCounts;

    /// Start-up, after the first scene runs: registers every ad of the table afresh and saves the
    /// counts, so the stored counts start at zero on every launch.
    static void loadResources();
    /// A repeated picture keeps the last package id and its count.
    static void addAdResource(const std::string& image, const std::string& packageId);
    /// Writes the counts under "ad_display_counts" as a compact JSON object and flushes the store.
    static void saveAdDisplayCounts();
};
