#pragma once
// The monopoly board's open-box popup, in its least form until the reward popups are built: a close button that
// refreshes the board.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
}

class LayerMonopolyOpenBox : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMonopolyOpenBox";
    static constexpr const char* kCloseName = "Close";

    static LayerMonopolyOpenBox* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonopolyOpenBox"; }

    /// Leaves the board, which then refreshes.
    void close();
    eng::ui::Button* closeButton() const { return close_; }

private:
    eng::ui::Button* close_ = nullptr;
    bool closed_ = false;
};
