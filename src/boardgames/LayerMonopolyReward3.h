#pragma once
// The monopoly board's building reward popup, in its least form until the reward popups are built: a close button that
// clears the building flag and refreshes the board.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
}

class LayerMonopolyReward3 : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMonopolyReward3";
    static constexpr const char* kCloseName = "Close";

    static LayerMonopolyReward3* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonopolyReward3"; }

    /// Leaves the board, which then refreshes.
    void close();
    eng::ui::Button* closeButton() const { return close_; }

private:
    eng::ui::Button* close_ = nullptr;
    bool closed_ = false;
};
