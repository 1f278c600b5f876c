#pragma once
// The watch-video offer after a level: now and then the map offers a rewarded video that pays
// 6,000 coins. Watching it makes the map replace this offer by LayerWatchVideoX2Result.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerWatchVideoX2 : public eng::Node
{
public:
    static constexpr const char* kCountKey = "watchx2";
    /// String-table entry of the name the map adds the offer under.
    static constexpr int kNameEntry = 1422;
    static constexpr const char* kTextFile = "hit_treasure_express.csv";
    static constexpr int kTagClose = 0;
    static constexpr int kTagWatch = 1;

    /// From card level 20 on, counts the check in "watchx2" and lets every 13th one through.
    static bool shouldShowPopup();
    /// The map's handler of a watched video of request type 6: the offer on scene is replaced by
    /// the result popup ("LayerWatchVideoX2Complete").
    static void onVideoWatched(eng::Node* scene);

    static LayerWatchVideoX2* create();
    bool init() override;
    const char* typeName() const override { return "LayerWatchVideoX2"; }

    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* watchButton() const { return watch_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* watch_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    bool closing_ = false;
};
