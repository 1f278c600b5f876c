#pragma once
// The popup shown once the welcome pack is bought; its button closes it.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerWelcomePackBought : public eng::Node
{
public:
    static LayerWelcomePackBought* create();
    bool init() override;
    const char* typeName() const override { return "LayerWelcomePackBought"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::ui::Button* okButton() const { return ok_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* ok_ = nullptr;
    bool closing_ = false;
};
