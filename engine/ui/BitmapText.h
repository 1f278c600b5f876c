#pragma once
// A text widget on a bitmap-font label; the game only sets its text.

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace eng::ui
{

class BitmapText : public Widget
{
public:
    static BitmapText* create();
    static BitmapText* create(std::string_view text, std::string_view fontFile);
    bool init() override;
    const char* typeName() const override { return "BitmapText"; }
    std::string describe() const override;

    void setString(std::string_view text);
    const std::string& string() const { return label_->string(); }
    void setFontFile(std::string_view fontFile);
    const std::string& fontFile() const { return label_->fontFile(); }
    Label* label() const { return label_.get(); }

private:
    Ptr<Label> label_;
};

} // namespace eng::ui
