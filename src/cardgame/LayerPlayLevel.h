#pragma once
// The level-start popup: names the level, offers the four pre-level boosters, shows a running
// unlimited booster window, offers one random booster for a watched video from level 21 on, and
// starts the level (a new game scene from the map, a restart in place inside a level).

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeBoosterButton;
class TutorialGuideLayer;

class LayerPlayLevel : public eng::Node
{
public:
    static constexpr int kBoosterCount = 4;
    /// The popup's child name, on the map and beside the lost popup.
    static constexpr int kChildNameEntry = 1452;
    static constexpr const char* kLivesRefillName = "LayerLivesRefill";
    static constexpr const char* kVideoLayerName = "LayerPlayLevelV";
    static constexpr const char* kRootName = "PlayLevelRoot";

    /// The boosters 3..6 (index = item - 3) chosen for the coming level; the card table reads them.
    static std::array<bool, kBoosterCount> isSelect;
    /// -1, or the booster 3..6 a watched video granted; the card table applies and clears it.
    static int videoFinalBooster;

    /// A feature's step once the popup has closed (the jigsaw's die on the map shows again).
    static void registerClosedStep(void (*step)());

    /// inLevel: opened inside a level (a retry) rather than from the map.
    static LayerPlayLevel* create(bool inLevel);
    using eng::Node::init;
    bool init(bool inLevel);
    ~LayerPlayLevel() override;
    const char* typeName() const override { return "LayerPlayLevel"; }

    /// Links the popup with the map's tutorial overlay both ways; a popup inside a level has none.
    void setGuideLayer(TutorialGuideLayer* guide);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void startLevel();
    void updateView();
    void playVideoBoosterReward();

    /// The video offer shows for level L >= 21 when remote value 20 is below L and a video is ready.
    static bool videoOfferShown(int level, int firstAdLevel, bool videoReady);

    bool inLevel() const { return inLevel_; }
    int level() const { return level_; }
    bool isClosing() const { return closing_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Button* playButton() const { return play_; }
    eng::ui::Button* videoPlayButton() const { return videoPlay_; }
    eng::ui::Button* videoButton() const { return video_; }
    eng::Node* videoPanel() const { return videoPanel_; }
    eng::Node* unlimitedBox() const { return unlimitedBox_; }
    NodeBoosterButton* boosterButton(int k) const
    {
        return k >= 0 && k < kBoosterCount ? boosters_[size_t(k)] : nullptr;
    }

private:
    void close();
    bool hasLives() const;
    void openLivesRefill();
    void showPicture(int n);
    /// The one-time tutorial of a booster that unlocks on this level.
    void showBoosterGuide();

    TutorialGuideLayer* guide_ = nullptr;
    bool inLevel_ = false;
    bool closing_ = false;
    bool starting_ = false;
    int level_ = 1;
    int pictureIndex_ = 0;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* play_ = nullptr;
    eng::ui::Button* videoPlay_ = nullptr;
    eng::ui::Button* video_ = nullptr;
    eng::Node* videoPanel_ = nullptr;
    eng::Node* videoPicture_ = nullptr;
    eng::Node* unlimitedBox_ = nullptr;
    eng::ui::Text* unlimitedTime_ = nullptr;
    std::array<eng::Node*, kBoosterCount> unlimitedIcons_{};
    std::array<NodeBoosterButton*, kBoosterCount> boosters_{};
};
