#pragma once
// A container widget. By default it takes touches and swallows them, so a full-screen panel
// under a popup blocks everything below; a row panel in a list is made with setSwallowTouches
// (false) so the list under it still receives the drag.

#include "engine/ui/Widget.h"

namespace eng::ui
{

class Panel : public Widget
{
public:
    static Panel* create();
    /// A full-screen swallowing panel covering the stage's visible rectangle.
    static Panel* createBlocker();
    bool init() override;
    const char* typeName() const override { return "Panel"; }
    std::string describe() const override;
    /// The background fill when one is set.
    void paint(PictureSurface& surface) const override;

    /// An optional background fill; drawn only when set.
    void setBackgroundColor(Color3B color, uint8_t opacity);
    bool hasBackgroundColor() const { return hasBackground_; }
    Color3B backgroundColor() const { return backgroundColor_; }
    uint8_t backgroundOpacity() const { return backgroundOpacity_; }

private:
    Color3B backgroundColor_;
    uint8_t backgroundOpacity_ = 0;
    bool hasBackground_ = false;
};

} // namespace eng::ui
