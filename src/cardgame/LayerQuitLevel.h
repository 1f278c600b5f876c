#pragma once
// The popup that asks whether to leave the level when nothing won in it is at stake. Leaving
// after a move counts as a loss ("show_lose"); before any move it goes back to the map.

#include "src/cardgame/LayerLevelPopup.h"

class LayerQuitLevel : public LayerLevelPopup
{
public:
    static constexpr const char* kNodeName = "LayerQuitLevel";
    static constexpr ThemedLayouts kLayouts = {
        "twostoryOnto_comp_thing.csb", "macro/plus_boy.csb",   "festival/moth_melon.csb", "spirit/moth_secondhand.csb",
        "break/spli_attribute.csb",    "rough/each_floor.csb", "careless/each_sock.csb"};

    static LayerQuitLevel* create();
    bool init() override;
    const char* typeName() const override { return "LayerQuitLevel"; }

private:
    void onButton(int tag) override;
};
