#pragma once
// The medusa marker of a normal card: the moves left before the card turns to stone, then the
// stone with its one or two layers.

#include "engine/scene/Node.h"

namespace eng::ui
{
class BitmapText;
class LayoutRoot;
class Timeline;
} // namespace eng::ui

class CardNodeMedusaEffect : public eng::Node
{
public:
    static CardNodeMedusaEffect* create();
    const char* typeName() const override { return "CardNodeMedusaEffect"; }
    bool init() override;

    /// count >= 1 shows the count; otherwise the stone shows with stoneLayers (1 or 2) layers.
    void updateView(int count, int stoneLayers);
    /// Plays frames of the marker's timeline once (245..300: the card turns to stone).
    void playFrames(int from, int to);

    eng::Node* countPanel() const { return countPanel_; }
    eng::ui::BitmapText* countText() const { return countText_; }
    eng::Node* stonePanel() const { return stonePanel_; }
    eng::Node* firstLayer() const { return firstLayer_; }
    eng::Node* secondLayer() const { return secondLayer_; }
    eng::ui::Timeline* timeline() const { return timeline_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::ui::Timeline* timeline_ = nullptr;
    eng::Node* countPanel_ = nullptr;
    eng::ui::BitmapText* countText_ = nullptr;
    eng::Node* stonePanel_ = nullptr;
    eng::Node* firstLayer_ = nullptr;
    eng::Node* secondLayer_ = nullptr;
};
