#pragma once
// The shared countdown widget of the timed events: laid onto a placeholder of its host's layout
// (an instance of the countdown layout), it shows the seconds its host pushes in and keeps the
// two hands of its clock turning. It keeps no time of its own.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string_view>

namespace eng::ui
{
class Text;
}

class CountdownText : public eng::Node
{
public:
    static CountdownText* create();
    bool init() override;
    const char* typeName() const override { return "CountdownText"; }

    /// Wires the widget to layoutNode: the countdown layout's timeline runs on it held at frame
    /// 0, the widget joins parent under the name of string-table entry 265, and the hands of the
    /// clock group start turning. A missing part is logged and left out.
    void setNodes(eng::Node* layoutNode, eng::Node* parent, std::string_view layoutFile);
    /// The text becomes formatTime(secs) in the language's font, fitted to its box.
    void setSeconds(int secs);

    eng::ui::Text* label() const { return label_; }
    eng::Node* layoutNode() const { return layout_.get(); }
    eng::Node* fastHand() const { return fastHand_; }
    eng::Node* slowHand() const { return slowHand_; }

    static constexpr int kNameEntry = 265;
    static constexpr int kClockEntry = 3112;
    static constexpr int kDialEntry = 1587;
    static constexpr int kFastHandEntry = 1588;
    static constexpr int kSlowHandEntry = 1589;
    /// The hand of entry 1588 turns 720 degrees every 10 s, the hand of entry 1589 360 every 20 s.
    static constexpr float kFastTurnSeconds = 10, kFastTurnDegrees = 720;
    static constexpr float kSlowTurnSeconds = 20, kSlowTurnDegrees = 360;
    /// The layout every host of the events passes.
    static constexpr const char* kLayoutFile = "shape/zero/url_road.csb";

private:
    eng::Ptr<eng::Node> layout_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* label_ = nullptr;
    eng::Node* fastHand_ = nullptr;
    eng::Node* slowHand_ = nullptr;
};
