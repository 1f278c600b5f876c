#pragma once
// House ads: a full-screen picture advertising another of the maker's games, opening that game's
// store page when touched, with a tag in the corner and a close button. The registered ads and
// their display counts are statics; the key-value store keeps the counts as a JSON object.

#include "engine/scene/Node.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng::ui
{
class Button;
}

class LayerHouseAd : public eng::Node
{
public:
    static constexpr const char* kDisplayCountsKey = "ad_display_counts";
    static constexpr const char* kStorePagePrefix = "market://details?id=";
    static constexpr const char* kTagPicture = "finalization/mouthtomouthag_tag.png";
    static constexpr const char* kClosePicture = "device/casting/gard_lookup.png";
    static constexpr int kZOrder = 100;

    /// The pictures in the order they were registered.
    static std::vector<std::string> s_adImageList;
    /// Picture -> store package identifier of the advertised game.
    static std::map<std::string, std::string> s_adUrls;
    /// Picture -> times it was shown.
    static std::map<std::string, int> s_adDisplayCounts;

    /// Start-up, after the first scene runs: registers every ad of the table afresh and saves the
    /// counts, so the stored counts start at zero on every launch.
    static void loadResources();
    /// The launch's loadResources, after the first frame: nothing on that frame shows an ad. A
    /// showAd before then loads them first.
    static void loadResourcesAfterFirstFrame();
    /// A repeated picture keeps the last package id and its count.
    static void addAdResource(const std::string& image, const std::string& packageId);
    /// Reads "ad_display_counts" into the counts by AdDisplayCounts::read: only counts of
    /// registered pictures are taken; a text that is not a JSON object changes nothing.
    static void loadAdDisplayCounts();
    /// Writes the counts under "ad_display_counts" as a compact JSON object and flushes the store.
    static void saveAdDisplayCounts();
    /// The picture to show: the one remote value 23 names (1-based; the first for none or one out
    /// of range), else the first whose file exists; empty when no picture exists.
    static std::string pickAdToDisplay();
    /// Shows an ad on parent, or on the running scene without one. Nothing without registered
    /// ads or a scene.
    static void showAd(eng::Node* parent);
    /// True for a package identifier of the table's shape: dot-separated names of letters,
    /// digits and underscores.
    static bool isPackageId(std::string_view id);

    /// The layer with its ad (when a picture exists, counted as shown) and its close button.
    static LayerHouseAd* create();
    bool init() override;
    const char* typeName() const override { return "LayerHouseAd"; }
    void onEnter() override;
    void onExit() override;

    const std::string& image() const { return image_; }
    const std::string& packageId() const { return packageId_; }
    eng::ui::Button* adButton() const { return adButton_; }
    eng::ui::Button* closeButton() const { return closeButton_; }

private:
    void setupAd();
    void setupCloseButton();
    void openStorePage();
    void close();

    std::string image_;
    std::string packageId_;
    eng::ui::Button* adButton_ = nullptr;
    eng::ui::Button* closeButton_ = nullptr;
    bool closing_ = false;
    /// loadResourcesAfterFirstFrame was asked and loadResources has not run since.
    static bool s_loadPending;
};
