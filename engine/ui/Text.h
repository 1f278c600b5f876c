#pragma once
// A text widget on a TrueType label (deterministic metrics, see engine/scene/Label.h). Its
// content size is the label's and is up to date as soon as setText returns (a size given by
// setContentSize lasts only until the next change of the text or font).

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

#include <cstddef>

namespace eng::ui
{

class Text : public Widget
{
public:
    static Text* create();
    static Text* create(std::string_view text, std::string_view fontFile, float fontSize);
    bool init() override;
    const char* typeName() const override { return "Text"; }
    /// text="…" and the font, plus the widget flags.
    std::string describe() const override;

    void setText(std::string_view text);
    const std::string& text() const { return label_->string(); }
    void setFontFile(std::string_view fontFile);
    const std::string& fontFile() const { return label_->fontFile(); }
    void setFontSize(float size);
    float fontSize() const { return label_->fontSize(); }
    void setTextColor(Color3B color);
    Color3B textColor() const;
    /// The label's outline, shadow or glow (engine/scene/Label.h).
    void setEffect(const Label::Effect& effect) { label_->setEffect(effect); }
    void clearEffect() { label_->clearEffect(); }
    const Label::Effect& effect() const { return label_->effect(); }
    /// A box for the text: a width wraps it; 0×0 lets the size follow the text.
    void setTextAreaSize(Size size);
    void setAlignment(Label::HAlign h, Label::VAlign v);

    Label* label() const { return label_.get(); }
    /// Whether its words changed on a shown screen since the layout pass last looked
    /// (AutoLayout::newWordsShown); the mark is taken off.
    bool takeNewWords();
    /// How many texts carry the mark: while none does, a walk looking for them finds nothing.
    static size_t withNewWords();

    ~Text() override;

private:
    void fitToLabel();
    /// Some ancestor lays out placeholders.
    bool underAutoLayout() const;

    Ptr<Label> label_;
    bool newWords_ = false;
};

} // namespace eng::ui
