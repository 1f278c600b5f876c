#pragma once
// The car race's map icon on its own layout: the time left on the theme's plate and the player's
// place once its car moved; after a won level it plays its progress effect.

#include "src/core/NodeEventIcon.h"

class NodeCarRaceIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 3150;
    static constexpr const char* kRootName = "CarRaceIconRoot";
    static constexpr int kEffectEntry = 3154;
    static constexpr int kPlaceEntry = 3155;

    NodeCarRaceIcon();
    static NodeCarRaceIcon* create();
    const char* typeName() const override { return "NodeCarRaceIcon"; }
    bool init() override;
    void updateView() override;
    /// After 0.7 s the icon's frames 1..21, and 1/3 s later its effect with a sound.
    void showAddEffect();

    eng::Node* effect() const { return effect_; }

private:
    eng::Node* placeGroup_ = nullptr;
    eng::ui::Text* placeText_ = nullptr;
    eng::Node* effect_ = nullptr;
};
