#pragma once
// The shell floors' widget on the level-won screen: the ticket just earned as a count out of ten,
// its bar filling by one ticket over about two seconds, and the full mark from ten tickets.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class ProgressBar;
class Text;
} // namespace eng::ui

class NodeShellTicket : public eng::Node
{
public:
    static constexpr const char* kRootName = "ShellTicketRoot";

    static NodeShellTicket* create();
    bool init() override;
    const char* typeName() const override { return "NodeShellTicket"; }
    void update(float dt) override;
    void updateTexts();

    eng::ui::Text* countText() const { return count_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    float progress() const { return p_; }

private:
    void show(float shown);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* title_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::ui::Text* marker_ = nullptr;
    eng::Node* full_ = nullptr;
    int base_ = 0;
    float p_ = 0;
};
