#pragma once
// The one-line tips banner of the merge board, which other screens use for short messages too:
// showCall keeps the text and posts "show_tips", and the banner plays it in.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace eng::ui
{
class Text;
class Timeline;
} // namespace eng::ui

class ItemMergeTips : public eng::Node
{
public:
    static constexpr const char* kShowNotification = "show_tips";
    static constexpr const char* kNodeName = "ItemTips";
    /// String-table entry of the banner's layout and timeline.
    static constexpr int kLayoutEntry = 6832;

    /// The last tip text.
    static inline std::string contentString;

    /// Stores the text and posts "show_tips".
    static void showCall(std::string text);

    static ItemMergeTips* create();
    ~ItemMergeTips() override;
    const char* typeName() const override { return "ItemMergeTips"; }
    void setNodes(eng::Node* root, eng::Node* parent);
    eng::ui::Text* text() const { return text_; }

private:
    void show();

    eng::Ptr<eng::Node> root_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* text_ = nullptr;
};
