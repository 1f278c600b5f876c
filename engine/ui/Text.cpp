#include "engine/ui/Text.h"

#include "engine/scene/KindOf.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AutoLayout.h"

namespace eng::ui
{
namespace
{

/// The texts carrying the new words mark (main thread only).
size_t g_withNewWords = 0;

} // namespace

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

bool Text::underAutoLayout() const
{
    for (const Node* n = parent(); n; n = n->parent())
        if (n->layoutFlags() & kLayoutHoldsPlaceholders)
            return true;
    return false;
}

void Text::fitToLabel()
{
    const float before = contentSize().width;
    Widget::setContentSize(label_->contentSize());
    // A settled text of an auto layout (or the text of a settled holder) that grew, as a
    // countdown's "1d 0m" turning "23:59:59", may now lie over what settled beside it: the layout
    // pass looks at it.
    const auto settled = [](const Node* n) { return n && (n->layoutFlags() & kLayoutSettled) != 0; };
    const bool grew = contentSize().width > before;
    if (grew && (settled(this) || settled(parent())))
        layoutChanged();
    // One the code placed among an auto layout's placeholders (a map icon's countdown) may now
    // reach into a stand-in panel that settled beside it: the pass looks, and the panel gives way.
    else if (grew && before > 0 && !isPlaceholder() && underAutoLayout())
        AutoLayout::requestPass();
    // A placeholder text that was empty took no part in the passes (it showed nothing), so it
    // still stands at its lookup's spot: once it has words, a pass gives it its place (a guide's
    // bubble text set when the guide shows, long after its layer was laid out).
    else if (before <= 0 && contentSize().width > 0 && isPlaceholder() && isAutoPlaced() && !settled(this))
        layoutChanged();
}

void Text::setText(std::string_view text)
{
    const bool changed = text != label_->string();
    const Size before = label_->contentSize();
    label_->setString(text);
    fitToLabel();
    // New words on a shown screen may now lie under a picture drawn after them: a text that grew,
    // or a placeholder's (a guide's bubble given its next step's words as its spotlight changes).
    // The code's texts that keep their size (a countdown ticking, a count going up) do not ask.
    const Size after = label_->contentSize();
    const bool grew = after.width > before.width || after.height > before.height;
    if (!changed || !(grew || isPlaceholder()))
        return;
    // The scene is looked for only then: a text built before its screen is on the stage has none.
    // The top of the tree is asked whether it is a scene by its type's kept answer: a failed cast
    // walks the class tree of the icon or layer a text is being built in.
    if (const Scene* shown = kindOf<Scene>(topOf(this)); shown && shown->wasShown())
        if (AutoLayout::newWordsShown() && !newWords_)
        {
            newWords_ = true;
            ++g_withNewWords;
        }
}

bool Text::takeNewWords()
{
    if (!newWords_)
        return false;
    newWords_ = false;
    --g_withNewWords;
    return true;
}

size_t Text::withNewWords()
{
    return g_withNewWords;
}

Text::~Text()
{
    if (newWords_)
        --g_withNewWords;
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
