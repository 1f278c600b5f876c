#pragma once
// The card screen's key-count widget of levels with extra tables: "x" and the keys still to find,
// a glow, and the glass that flying items aim at.

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Text;
}

class NodeHudExtra : public eng::Node
{
public:
    static NodeHudExtra* create();
    const char* typeName() const override { return "NodeHudExtra"; }
    void setNodes(eng::Node* placeholder, eng::Node* hud);
    /// Shows "x" and n.
    void setCount(int n);
    int shownCount() const { return count_; }
    /// The glow image instead of the count label.
    void setGlowVisible(bool glow);
    /// Shown only when the level has more than one table.
    void updateView();
    /// World position of the glass image.
    bool isShown() const { return placeholder_ && placeholder_->isVisible(); }

private:
    eng::Ptr<eng::Node> placeholder_;
    eng::ui::Text* label_ = nullptr;
    eng::Node* glow_ = nullptr;
    eng::Node* glass_ = nullptr;
    int count_ = 0;
};
