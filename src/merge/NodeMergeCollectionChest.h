#pragma once
// One chest of the merge collection's popup, on the cell of its chain and level: ready (it
// wobbles and opens on a tap), opened, or locked (a grey copy of the chest) until the item is made.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeMergeCollectionChest : public eng::Node
{
public:
    static NodeMergeCollectionChest* create();
    bool init() override;
    const char* typeName() const override { return "NodeMergeCollectionChest"; }

    void setItem(int type, int level);
    void showReady();
    void showOpened();
    void showLocked();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    int chain() const { return type_; }
    eng::ui::Button* button() const { return button_; }
    eng::Node* greyCopy() const { return grey_; }

private:
    int type_ = 0;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* grey_ = nullptr;
};
