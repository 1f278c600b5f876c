#pragma once
// The level screen: its layout, the background picture, the card table and the level HUD.

#include "engine/scene/Node.h"

#include <string>

class LayerCardTable;
class LayerLevelHud;

class LayerGameScreen : public eng::Node
{
public:
    /// The name of the screen's layout root.
    static constexpr const char* kRootName = "GameScreenRoot";
    /// The size of a level's background picture: it covers every screen up to 1356 x 768 unscaled
    /// and is scaled up to cover larger ones.
    static constexpr eng::Size kBackgroundSize{1356.0f, 768.0f};
    static LayerGameScreen* create();
    bool init() override;
    const char* typeName() const override { return "LayerGameScreen"; }

    LayerCardTable* cardTable() const { return table_; }
    LayerLevelHud* hud() const { return hud_; }
    /// The background picture of a level: one of 42 pictures, changing every seven levels.
    static std::string backgroundImage(int level);

private:
    LayerCardTable* table_ = nullptr;
    LayerLevelHud* hud_ = nullptr;
};
