#pragma once
// The banana balance ("banana_count", never below 0, "banana_count_change" after every change) and
// its counter widget in the runner's popups, with the fly-in that pays a sum as the bananas land.

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Text;
}

class NodeBananaCounter : public eng::Node
{
public:
    static constexpr const char* kCountKey = "banana_count";
    static constexpr const char* kChangeNotification = "banana_count_change";
    static constexpr int kFlyingBananas = 12;
    static constexpr float kFlightSeconds = 1.5f;

    static int count();
    /// Balance = max(0, balance + n); posts "banana_count_change".
    static void addBananas(int n);

    static NodeBananaCounter* create();
    ~NodeBananaCounter() override;
    const char* typeName() const override { return "NodeBananaCounter"; }

    /// Binds the counter to its holder in a popup layout and adds it to parent at the holder's spot.
    void setNodes(eng::Node* holder, eng::Node* parent);
    void updateView();
    /// Pays exactly `amount` with 12 bananas flying from the world point `from`: amount / 12 as each
    /// lands, the rest after the last one. Bananas still flying when the counter leaves pay then.
    /// The first argument is unused.
    void addAnimation(eng::Node* node, eng::Vec2 from, int amount);
    /// The bezier control point of a flight from p to q: off the line by a random share of its length.
    static eng::Vec2 controlPoint(eng::Vec2 from, eng::Vec2 to);

    eng::ui::Text* text() const { return text_; }

private:
    eng::Node* holder_ = nullptr;
    eng::ui::Text* text_ = nullptr;
};
