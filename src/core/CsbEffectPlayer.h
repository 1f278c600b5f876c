#pragma once
// Scatters the particles of a small effect layout outwards from its holder's origin and removes
// itself when they have faded. The holder's custom property tunes it: "time*60*start*30*..." as
// (name, value) pairs: time (frames), start and end (scale percent) and distance (points).

#include "engine/scene/Node.h"

#include <string_view>

class CsbEffectPlayer : public eng::Node
{
public:
    static CsbEffectPlayer* create();
    const char* typeName() const override { return "CsbEffectPlayer"; }

    /// Loads the layout into the player, adds the player to parent and starts the scatter.
    void play(std::string_view layout, eng::Node* parent);
    /// Seconds until the player removes itself (valid after play).
    float lifetime() const { return lifetime_; }

private:
    eng::Node* layout_ = nullptr;
    eng::Node* parent_ = nullptr;
    float lifetime_ = 0;
};
