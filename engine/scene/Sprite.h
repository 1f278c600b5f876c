#pragma once
// A node that shows one sprite frame: from a picture file, from a frame name of the FrameAtlas,
// or from a render target's result. Its content size follows the frame.

#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/ShaderProgram.h"

#include <string>
#include <string_view>

namespace eng
{

class RenderTexture;

class Sprite : public Node
{
public:
    /// A sprite with no frame (content size 0×0).
    static Sprite* create();
    /// A loose picture file (FrameAtlas::picture); a missing file gets the default size.
    static Sprite* createWithFile(std::string_view fileName);
    /// A frame of the FrameAtlas by name; a missing frame gets the default size.
    static Sprite* createWithFrameName(std::string_view frameName);
    static Sprite* createWithFrame(const SpriteFrame& frame);
    /// Shows a render target's result; see RenderTarget::makeSprite.
    static Sprite* createWithTexture(RenderTexture* texture);

    Sprite();
    ~Sprite() override;
    bool init() override;
    bool init(const SpriteFrame& frame);
    bool init(RenderTexture* texture);

    const char* typeName() const override { return "Sprite"; }
    /// frame="<name>", plus "missing", "flipX", "flipY" and the shader's name when they apply.
    std::string describe() const override;
    /// The frame over the content box, flips applied; a render target's picture as a named box.
    void paint(PictureSurface& surface) const override;

    // --- frame -------------------------------------------------------------------------------
    /// Shows the FrameAtlas frame of that name; the content size becomes the frame's size.
    void setFrame(std::string_view frameName);
    void setFrame(const SpriteFrame& frame);
    /// Shows a loose picture file (FrameAtlas::picture).
    void setPicture(std::string_view fileName);
    const SpriteFrame& frame() const { return frame_; }
    /// The shown frame's name ("" for none).
    const std::string& frameName() const { return frame_.name; }
    /// Whether the shown frame is a stand-in for a missing one.
    bool isFrameMissing() const { return frame_.missing; }
    /// The texture the shown frame is cut from (its picture file; the frame's name for a frame
    /// made in code or missing).
    const std::string& textureName() const { return frame_.texture.empty() ? frame_.name : frame_.texture; }
    /// Marks the shown frame's texture for nearest-neighbour filtering (FrameAtlas::setNearestFilter).
    void setNearestFilter(bool nearest);
    bool isNearestFilter() const;
    /// The render target result shown, or null.
    RenderTexture* texture() const;

    // --- look --------------------------------------------------------------------------------
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    /// Null: the default program.
    ShaderProgram* shader() const { return shader_.get(); }
    void setShader(ShaderProgram* program) { shader_ = program; }
    /// Whether the sprite draws grey (its shader is a grey one).
    bool isGrey() const { return shader_ && shader_->isGrey(); }

    /// The alpha (0..255) the sprite shows at a point of its node space, flips applied: the
    /// frame's mask, 255 for a frame without one, or the render result's alpha; 0 outside the
    /// content box. Opacity is not applied.
    uint8_t alphaAt(Vec2 nodePoint) const;

private:
    SpriteFrame frame_;
    Ptr<RenderTexture> texture_;
    Ptr<ShaderProgram> shader_;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace eng
