/*
 * Declares a popup that keeps no state of its own: the base class supplies the panel and the
 * buttons, and this class adds its layouts, its texts and the reaction to a press.
 */
#pragma once
// The information popup of the map's level coin bonus widget; both buttons only close it.

#include "src/cardgame/LayerLevelPopup.h"

class LayerLevelComment : public LayerLevelPopup
{
public:
    static constexpr const char* kNodeName = "LayerLevelComment";
    // One layout per theme, in theme order.
    static constexpr ThemedLayouts kLayouts = {"twostoryOnto_comp_comment.csb", "macro/plus_universiade.csb",
                                               "festival/moth_twentyfirst.csb", "spirit/moth_unary.csb",
                                               "break/spli_alone.csb",          "rough/spli_ocean.csb",
                                               "careless/each_call_level.csb"};

    static LayerLevelComment* create();
    bool init() override;
    const char* typeName() const override { return "LayerLevelComment"; }

private:
    void onButton(int tag) override;
};
