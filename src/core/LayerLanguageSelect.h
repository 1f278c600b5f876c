#pragma once
// The language picker popup: thirty language buttons in a list, a marker on the chosen one, a
// title and a confirm button. A pick is stored at once and announced with "lang_changed".

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

#include <array>

namespace eng::ui
{
class Button;
class LayoutRoot;
class ScrollPanel;
class Text;
class Timeline;
} // namespace eng::ui

class LayerLanguageSelect : public eng::Node
{
public:
    /// The name the opener adds the popup under.
    static constexpr const char* kName = "LayerLanguages";
    static constexpr int kLanguageButtons = 30;
    /// Button tags: close, confirm, then language button k (1..30) has tag k + 1.
    static constexpr int kTagClose = 0;
    static constexpr int kTagConfirm = 1;

    static LayerLanguageSelect* create();
    bool init() override;
    const char* typeName() const override { return "LayerLanguageSelect"; }

    /// The layout file of a UI theme; the theme-0 file for any other value.
    static const char* layoutForTheme(int theme);

    /// The touch handler of all 32 buttons.
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Title and confirm label in the current language.
    void updateTexts();

    /// Language button k, 1..30; null outside.
    eng::ui::Button* languageButton(int k) const;
    eng::Node* marker() const { return marker_; }
    eng::ui::Text* titleLabel() const { return title_; }
    eng::ui::Text* confirmLabel() const { return confirmLabel_; }
    eng::ui::Button* confirmButton() const { return confirm_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    bool isClosing() const { return closing_; }

private:
    void close();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ScrollPanel* list_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::ui::Text* title_ = nullptr;
    eng::ui::Text* confirmLabel_ = nullptr;
    eng::ui::Button* confirm_ = nullptr;
    std::array<eng::ui::Button*, kLanguageButtons> buttons_{};
    bool closing_ = false;
};
