#pragma once
// A push button: normal, pressed and disabled pictures by sprite-frame name, and a title label,
// the child Text named "Text". It takes and swallows touches; the pressed picture shows while it
// is held with the touch inside, the disabled one while it is disabled (each falls back to the
// normal picture when unset).
//
// The content size (and so the touch area) follows the normal picture until a size is set by
// hand; from then on the pictures are stretched over that size, and the game may resize the
// renderers itself. The press zoom is only a value the game reads for its own press feedback:
// the button never zooms by itself.

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng::ui
{

class Text;

class Button : public Widget
{
public:
    static constexpr const char* kTitleName = "Text";

    static Button* create();
    static Button* create(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    bool init() override;
    const char* typeName() const override { return "Button"; }
    /// A placeholder button with no picture of its own (its layout is missing and the code never
    /// gave it one) draws a stand-in box of its name over its box, so a picture shows where it is.
    void paint(PictureSurface& surface) const override;
    /// Whether it draws that stand-in box.
    bool drawsStandIn() const;
    /// The frames, the title text and the widget flags.
    std::string describe() const override;

    void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled);
    void loadTextureNormal(std::string_view frameName);
    void loadTexturePressed(std::string_view frameName);
    void loadTextureDisabled(std::string_view frameName);
    const std::string& normalFrame() const { return normalFrame_; }
    const std::string& pressedFrame() const { return pressedFrame_; }
    const std::string& disabledFrame() const { return disabledFrame_; }

    Sprite* normalRenderer() const { return normal_.get(); }
    Sprite* pressedRenderer() const { return pressed_.get(); }
    Sprite* disabledRenderer() const { return disabled_.get(); }
    /// The renderer shown now.
    Sprite* shownRenderer() const;
    /// Shows all three pictures at this size, centred in the content box (the game's own sizing
    /// of a widened button; the next texture load or hand-set size lays them out again).
    void setRendererSize(Size size);

    /// The title: the child "Text" when it is a Text; one is made, centred, when there is none.
    Text* title();
    /// The child "Text" or null.
    Text* findTitle() const;
    void setTitleText(std::string_view text);

    /// The extra scale a press would add (0: none); read by the game's press feedback.
    float zoomScale() const { return zoomScale_; }
    void setZoomScale(float zoom) { zoomScale_ = zoom; }

    /// A size set by hand: the content size stops following the normal picture.
    void setContentSize(Size size) override;
    bool adaptsToPicture() const { return adapts_; }
    void setAdaptsToPicture(bool adapts);
    /// The size of the normal picture (what the content size follows while it adapts).
    Size pictureSize() const;

protected:
    void onLookChanged() override;

private:
    void layoutRenderers();
    /// Shows frameName in one state's renderer; frame, when given, is that name's frame already
    /// looked up.
    void loadInto(Sprite* renderer, std::string& slot, std::string_view frameName, const SpriteFrame* frame = nullptr);

    Ptr<Sprite> normal_, pressed_, disabled_;
    std::string normalFrame_, pressedFrame_, disabledFrame_;
    float zoomScale_ = 0;
    bool adapts_ = true;
    Vec2 laidCentre_; // the box's centre when the pictures were last laid out
};

} // namespace eng::ui
