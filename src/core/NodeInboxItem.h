#pragma once
// One row of the inbox list: the mail's age, its texts, a highlight while selected, and a grey
// copy of its icon once the mail is claimed. Touching it selects its mail; the touch is not
// swallowed, so the list still scrolls.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerInbox;
class EffectSprite;

class NodeInboxItem : public eng::Node
{
public:
    static constexpr eng::Color3B kUnclaimedColor{195, 116, 54};
    static constexpr eng::Color3B kClaimedColor{131, 131, 131};

    /// A row bound to mail `index` of the inbox's list.
    static NodeInboxItem* create(LayerInbox* inbox, int index);
    using eng::Node::init;
    bool init(LayerInbox* inbox, int index);
    ~NodeInboxItem() override;
    const char* typeName() const override { return "NodeInboxItem"; }

    void refresh(bool selected);
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    int index() const { return index_; }
    eng::ui::Widget* touchArea() const { return touchArea_; }
    eng::ui::Text* ageLabel() const { return age_; }
    eng::Node* highlight() const { return highlight_; }
    EffectSprite* greyIcon() const { return greyIcon_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

private:
    LayerInbox* inbox_ = nullptr;
    int index_ = 0;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Widget* touchArea_ = nullptr;
    eng::ui::Text* age_ = nullptr;
    eng::ui::Text* title_ = nullptr;
    eng::ui::Text* note_ = nullptr;
    eng::Node* highlight_ = nullptr;
    EffectSprite* greyIcon_ = nullptr;
};
