#pragma once
// The base of the popups shown once a pass's paid track is bought (the level pass, the monthly
// quest): the popup layout opening, its message and its OK button that closes it. The purchase row
// has written everything; the popup only shows it and closes.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class LayoutRoot;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPassBoughtPopup : public eng::Node
{
public:
    bool init() override;
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

protected:
    /// layoutEntry: the string-table entry of the popup's layout; rootName: its layout root's name.
    LayerPassBoughtPopup(int layoutEntry, const char* rootName) : layoutEntry_(layoutEntry), rootName_(rootName) {}

private:
    int layoutEntry_;
    const char* rootName_;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
