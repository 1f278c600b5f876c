#pragma once
// A picture widget: a sprite frame by name. The content size follows the picture unless a
// size was set by hand; then the picture is stretched over that size.

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng::ui
{

class Image : public Widget
{
public:
    static Image* create();
    static Image* create(std::string_view frameName);
    bool init() override;
    const char* typeName() const override { return "Image"; }
    std::string describe() const override;

    /// Shows a frame of the FrameAtlas (a missing one is logged once and gets the default size).
    void loadTexture(std::string_view frameName);
    const std::string& frameName() const { return renderer_->frameName(); }
    Sprite* renderer() const { return renderer_.get(); }

    /// A size set by hand: the content size stops following the picture.
    void setContentSize(Size size) override;
    bool adaptsToPicture() const { return adapts_; }
    void setAdaptsToPicture(bool adapts);

private:
    void layoutRenderer();

    Ptr<Sprite> renderer_;
    bool adapts_ = true;
};

} // namespace eng::ui
