/*
 * Shows one bingo number as a ball picture with the number as text on top. init builds both
 * children, and setNumber then updates them together.
 */
#include "src/minigames/NodeBingoBall.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

#include <string>

NodeBingoBall* NodeBingoBall::create()
{
    return eng::makeObject<NodeBingoBall>();
}

bool NodeBingoBall::init()
{
    if (!Node::init())
        return false;
    // Until setNumber runs, the ball has the first range's picture, an empty text and the number
    // 0.
    picture_ = eng::Sprite::createWithFrameName(frameOf(1));
    addChild(picture_);
    text_ = eng::ui::Text::create();
    text_->setName("Text");
    addChild(text_, 1);
    return true;
}

std::string NodeBingoBall::describe() const
{
    return std::to_string(number_);
}

const char* NodeBingoBall::frameOf(int n)
{
    static constexpr const char* kFrames[5] = {
        "shape/black/design/panda_bingo_ball_1.png", "shape/black/design/panda_bingo_ball_2.png",
        "shape/black/design/panda_bingo_ball_3.png", "shape/black/design/panda_bingo_ball_4.png",
        "shape/black/design/panda_bingo_ball_5.png"};
    // Each range ends on its multiple of 15: 15 gives index 0, 16 gives 1, 60 gives 3 and 61 gives
    // 4. A number above 75 also gets the last picture.
    const int range = n <= 15 ? 0 : n <= 30 ? 1 : n <= 45 ? 2 : n <= 60 ? 3 : 4;
    return kFrames[range];
}

void NodeBingoBall::setNumber(int n)
{
    number_ = n;
    // The children are null before init, so a call made that early only stores the number.
    if (picture_)
        picture_->setFrame(frameOf(n));
    if (text_)
        text_->setText(std::to_string(n));
}
