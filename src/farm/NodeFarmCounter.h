#pragma once
// The base of the farm's number counters (farm cash, stars): the layout node's "Text" label shows
// the value with thousands separators and follows the kind's notification.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Text;
}

class NodeFarmCounter : public eng::Node
{
public:
    bool init() override;
    ~NodeFarmCounter() override;

    void updateView();
    eng::ui::Text* label() const { return label_; }

protected:
    /// value: the number shown; notification: the one after which it is read again.
    NodeFarmCounter(int (*value)(), const char* notification) : value_(value), notification_(notification) {}
    /// Binds the counter to a layout node (its "Text" label), adds itself to parent (the node when
    /// null) and follows the notification.
    void bind(eng::Node* node, eng::Node* parent);

private:
    int (*value_)();
    const char* notification_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* label_ = nullptr;
};
