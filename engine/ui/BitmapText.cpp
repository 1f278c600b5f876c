/*
 * Keeps a text widget as large as the bitmap-font label it wraps: both setters hand their value to
 * the label, then copy the label's new size onto the widget.
 */
#include "engine/ui/BitmapText.h"

namespace eng::ui
{

BitmapText* BitmapText::create()
{
    return makeObject<BitmapText>();
}

BitmapText* BitmapText::create(std::string_view text, std::string_view fontFile)
{
    BitmapText* t = create();
    t->setFontFile(fontFile);
    t->setString(text);
    return t;
}

bool BitmapText::init()
{
    if (!Widget::init())
        return false;
    label_ = Label::create();
    label_->setAnchor({0, 0});
    addChild(label_.get(), -1);
    Widget::setContentSize(label_->contentSize());
    return true;
}

std::string BitmapText::describe() const
{
    std::string out = label_->describe();
    const std::string flags = Widget::describe();
    if (!flags.empty())
        out += " " + flags;
    return out;
}

void BitmapText::setString(std::string_view text)
{
    label_->setString(text);
    setContentSize(label_->contentSize());
}

void BitmapText::setFontFile(std::string_view fontFile)
{
    // An empty name keeps the font the label already has, so create(text, "") still gives a widget
    // showing its text.
    if (fontFile.empty())
        return;
    label_->setBitmapFont(fontFile);
    setContentSize(label_->contentSize());
}

} // namespace eng::ui
