#pragma once
// The runner's two-layer scrolling background: front and back tiles, each pair wrapping round
// every 5220 points, the back ones drawn with nearest-neighbour filtering.

#include "engine/scene/Node.h"

#include <array>

namespace eng
{
class Sprite;
}

class LayerRunBackground : public eng::Node
{
public:
    static constexpr float kFrontSpeed = 390;
    static constexpr float kBackSpeed = 50;
    static constexpr float kSlowFrontSpeed = 130;
    static constexpr float kSlowBackSpeed = 16.666666f;
    static constexpr float kWrapAt = -2610;
    static constexpr float kWrapBy = 5220;

    static LayerRunBackground* create();
    bool init() override;
    const char* typeName() const override { return "LayerRunBackground"; }
    void update(float dt) override;

    eng::Sprite* frontTile(int i) const { return front_[size_t(i)]; }
    eng::Sprite* backTile(int i) const { return back_[size_t(i)]; }

private:
    std::array<eng::Sprite*, 2> front_{};
    std::array<eng::Sprite*, 2> back_{};
    std::array<float, 4> x_{};
};
