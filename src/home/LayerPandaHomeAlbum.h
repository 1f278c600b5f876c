#pragma once
// The album of the found pictures. When a found picture arrives it advances the model to the
// next picture (once per find: the pending find's step is written with the advance), flies the
// picture into its slot and, after a chapter's last picture, opens the chapter reward. Its close
// builds the board of the next picture.

#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaHomeAlbum : public eng::Node
{
public:
    static constexpr int kNameEntry = 1193;

    static LayerPandaHomeAlbum* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaHomeAlbum"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Closes the album; after a find (or on a board not built yet) the board is built anew.
    void close();

    eng::Node* slot(int n) const { return n >= 1 && n <= 30 ? slots_[size_t(n - 1)] : nullptr; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Text* countLabel() const { return count_; }
    /// Whether this album advanced the model (a find arrived).
    bool advanced() const { return advanced_; }

private:
    void showSlotLook(int n);
    void reveal(int n, bool changed);

    PopupParts parts_;
    eng::Node* panel_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::Node* image_ = nullptr;
    std::array<eng::Node*, 30> slots_{};
    bool advanced_ = false;
    bool closing_ = false;
};
