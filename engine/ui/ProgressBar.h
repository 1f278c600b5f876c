#pragma once
// A bar filled to a percentage: a sprite frame cut to the filled part, from the left or the right.

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng::ui
{

class ProgressBar : public Widget
{
public:
    enum class Direction
    {
        FromLeft,
        FromRight,
    };

    static ProgressBar* create();
    static ProgressBar* create(std::string_view frameName, float percent = 100);
    bool init() override;
    const char* typeName() const override { return "ProgressBar"; }
    std::string describe() const override;

    void loadTexture(std::string_view frameName);
    const std::string& frameName() const { return renderer_->frameName(); }
    /// 0..100; values outside are clamped and a non-number reads 0 (logged).
    void setPercent(float percent);
    float percent() const { return percent_; }
    void setDirection(Direction direction);
    Direction direction() const { return direction_; }
    /// The filled part in node space.
    Rect filledRect() const;
    /// The filled part: pictures cut the renderer to it.
    std::optional<Rect> childClip() const override { return filledRect(); }
    Sprite* renderer() const { return renderer_.get(); }

private:
    void layoutRenderer();

    Ptr<Sprite> renderer_;
    float percent_ = 100;
    Direction direction_ = Direction::FromLeft;
};

} // namespace eng::ui
