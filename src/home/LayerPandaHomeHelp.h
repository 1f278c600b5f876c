/*
 * Declares a popup node that holds its layout parts and one close button, null until it is set,
 * and receives button touches through onButton.
 */
#pragma once
// The panda home help page.

#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaHomeHelp : public eng::Node
{
public:
    static constexpr int kNameEntry = 1194;

    static LayerPandaHomeHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaHomeHelp"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* closeButton() const { return close_; }

private:
    PopupParts parts_;
    eng::ui::Button* close_ = nullptr;
};
