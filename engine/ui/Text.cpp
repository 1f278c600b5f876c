#include "engine/ui/Text.h"

namespace eng::ui
{

Text* Text::create()
{
    return makeObject<Text>();
}

Text* Text::create(std::string_view text, std::string_view fontFile, float fontSize)
{
    Text* t = create();
    t->setFontFile(fontFile);
    t->setFontSize(fontSize);
    t->setText(text);
    return t;
}

bool Text::init()
{
    if (!Widget::init())
        return false;
    label_ = Label::create();
    label_->setAnchor({0, 0});
    addChild(label_.get(), -1);
    fitToLabel();
    return true;
}

std::string Text::describe() const
{
    std::string out = label_->describe();
    const std::string flags = Widget::describe();
    if (!flags.empty())
        out += " " + flags;
    return out;
}

void Text::fitToLabel()
{
    Widget::setContentSize(label_->contentSize());
}

void Text::setText(std::string_view text)
{
    label_->setString(text);
    fitToLabel();
}

void Text::setFontFile(std::string_view fontFile)
{
    label_->setTtfFont(fontFile);
    fitToLabel();
}

void Text::setFontSize(float size)
{
    label_->setFontSize(size);
    fitToLabel();
}

void Text::setTextColor(Color3B color)
{
    label_->setTextColor({color.r, color.g, color.b, 255});
}

Color3B Text::textColor() const
{
    const Color4B c = label_->textColor();
    return {c.r, c.g, c.b};
}

void Text::setTextAreaSize(Size size)
{
    label_->setDimensions(size);
    fitToLabel();
}

void Text::setAlignment(Label::HAlign h, Label::VAlign v)
{
    label_->setAlignment(h, v);
}

} // namespace eng::ui
