#pragma once
// The treasure wheel's leave-confirm popup; a purchase of the wheel hides it.

#include "engine/scene/Node.h"

class LayerTreasureWheelCloseConfirm : public eng::Node
{
public:
    static LayerTreasureWheelCloseConfirm* create();
    const char* typeName() const override { return "LayerTreasureWheelCloseConfirm"; }

    /// Plays its closing frames and leaves after 1/3 s.
    void hide();
    bool isClosing() const { return closing_; }

private:
    bool closing_ = false;
};
