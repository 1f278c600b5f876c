#pragma once
// A paid mode's counter on the journey board (the super dice or the extra coins): built on a
// placeholder of the board's layout, it shows the mode's time left while it runs and advertises
// its shop while it does not, refreshed every second. With both modes off the two counters take
// turns in five-minute blocks of the hour.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class AsiaJourneyModeCounter : public eng::Node
{
public:
    /// Takes its place on `node` of the host's layout and joins `host` under its name.
    void setNodes(eng::Node* node, eng::Node* host);
    void onTick();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::Node* node() const { return node_; }
    eng::ui::Button* button() const { return button_; }
    eng::Node* offPart() const { return off_; }
    eng::ui::Text* countdown() const { return countdown_; }
    eng::Node* tip() const { return tip_; }

protected:
    struct Mode
    {
        int layoutEntry = 0;
        std::string name;
        int tipText = 0;
        int (*secondsLeft)() = nullptr;      // the mode's own clock, 0 when off
        int (*otherSecondsLeft)() = nullptr; // the other counter's mode
        bool showsInLateMinutes = false;     // minutes ending in 5..9, else 0..4
    };
    explicit AsiaJourneyModeCounter(Mode mode) : mode_(std::move(mode)) {}
    /// Adds the mode's shop beside the host.
    virtual void openShop(eng::Node* where) = 0;

private:
    void refresh();

    Mode mode_;
    eng::Node* node_ = nullptr;
    eng::Node* host_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* on_ = nullptr;
    eng::Node* off_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::Node* tip_ = nullptr;
};
