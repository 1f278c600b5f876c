#pragma once
// Purchase-complete popup of the merge boss paid track (product 96). The purchase poll has
// already stored the track; the popup only shows it and nudges the drop observers.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeBossPurchaseDone : public eng::Node
{
public:
    static LayerMergeBossPurchaseDone* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeBossPurchaseDone"; }

    eng::ui::Button* okButton() const { return ok_; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* ok_ = nullptr;
    bool closing_ = false;
};
