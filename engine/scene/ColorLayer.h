#pragma once
// A plain filled rectangle: a colour and an opacity, the visible size unless sized otherwise.

#include "engine/scene/Node.h"

namespace eng
{

class ColorLayer : public Node
{
public:
    /// Sized to the stage's visible size.
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);
    using Node::init;
    bool init(Color4B color, Size size);

    const char* typeName() const override { return "ColorLayer"; }
    std::string describe() const override;
    void paint(PictureSurface& surface) const override;

    /// The colour with the node's opacity as alpha.
    Color4B fillColor() const;
    void setFillColor(Color4B color);
};

} // namespace eng
