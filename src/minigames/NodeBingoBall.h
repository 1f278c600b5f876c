#pragma once
// One called bingo ball: the picture of its number's range (1..15 ... 61..75) and the number.

#include "engine/scene/Node.h"

namespace eng
{
class Sprite;
namespace ui
{
class Text;
}
} // namespace eng

class NodeBingoBall : public eng::Node
{
public:
    static NodeBingoBall* create();
    bool init() override;
    const char* typeName() const override { return "NodeBingoBall"; }
    std::string describe() const override;

    void setNumber(int n);
    int number() const { return number_; }
    /// The sprite frame of a number's range; the first range's for anything below 16.
    static const char* frameOf(int n);

private:
    int number_ = 0;
    eng::Sprite* picture_ = nullptr;
    eng::ui::Text* text_ = nullptr;
};
