/*
 * Shows a text in a bubble and plays its timeline on each showCall(), using the widgets that
 * init() finds.
 */
#pragma once
// The speech-bubble tip of the merge stores' rows.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace eng::ui
{
class Text;
class Timeline;
} // namespace eng::ui

class ItemMergeTipsBubble : public eng::Node
{
public:
    static ItemMergeTipsBubble* create();
    bool init() override;
    const char* typeName() const override { return "ItemMergeTipsBubble"; }
    void showCall(const std::string& text);
    eng::ui::Text* text() const { return text_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    // Not owned here; null until init() finds it in the layout.
    eng::ui::Text* text_ = nullptr;
};
