#pragma once
// The shared countdown widget: a clock-icon layout whose "Text" shows the time left, built on a
// node of its owner's layout, with the icon turning slowly.

#include "engine/scene/Node.h"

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

    /// Builds the widget on node from the clock layout and adds it to node; owner is the screen
    /// the countdown belongs to (kept for its lifetime only through node).
    void setNodes(eng::Node* node, eng::Node* owner, std::string_view clockLayout);
    /// The text becomes formatTime(secs) (negative counts as 0).
    void setSeconds(int secs);
    eng::ui::Text* label() const { return label_; }

    /// One turn of the clock icon, in seconds.
    static constexpr float kTurnSeconds = 4.0f;

private:
    eng::ui::Text* label_ = nullptr;
};
