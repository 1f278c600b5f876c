#pragma once
// The piggy bank's rules popup, opened from its main popup.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPiggyBankHelp : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPiggyBankHelp";

    static LayerPiggyBankHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerPiggyBankHelp"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
