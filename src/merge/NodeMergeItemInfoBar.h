#pragma once
// The strip under the merge board that describes the selected item and offers its actions:
// its chain's information, selling it, freeing a bubble item with coins or a video, speeding an
// empty generator up with rubies, and what a generator still waits to be fed. It keeps only the
// selection; everything shown is read from the item and the stores on each refresh.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace eng::ui
{
class Button;
class Image;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeMergeItem;

class NodeMergeItemInfoBar : public eng::Node
{
public:
    enum class Panel
    {
        Default,
        BubbleBuy,
        Item,
        WildStone,
        Coins,
        Video,
        CoolDown,
        Count
    };
    static constexpr int kVideosPerDay = 2;

    /// Rubies to finish an empty generator's cool-down at game time now; 0 for an item with
    /// charges or without a generator record.
    static int speedUpCost(const NodeMergeItem* item, int now);

    static NodeMergeItemInfoBar* create();
    ~NodeMergeItemInfoBar() override;
    const char* typeName() const override { return "NodeMergeItemInfoBar"; }

    void setNodes(eng::Node* root, eng::Node* parent);
    void selectItem(NodeMergeItem* item, int col, int row);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The info button: the chain's information, or the box chains' contents.
    void openInformation();

    NodeMergeItem* selected() const { return selected_; }
    /// The panel shown, or Count when none is.
    Panel shownPanel() const;
    eng::Node* panel(Panel p) const { return panels_[size_t(p)]; }
    eng::ui::Button* infoButton() const { return info_; }
    /// A text of a panel by its string-table entry (the name, description, second lines).
    eng::ui::Text* panelText(Panel p, int entry) const;
    eng::ui::Text* salePrice() const { return salePrice_; }
    eng::ui::Text* speedUpText() const;
    eng::ui::Button* button(int tag) const;

private:
    struct PutInRow
    {
        eng::Node* node = nullptr;
        eng::ui::Image* icon = nullptr;
        eng::ui::Text* count = nullptr;
    };

    void show(Panel p);
    void setNameLine(Panel p);
    void setText(Panel p, int entry, const std::string& text, int lines);
    void fillItemPanel(int type, int level);
    void fillBubble(int type, int level);
    void fillGenerator(int type, int level);
    void sell();
    void buyBubble();
    void speedUp();

    eng::Node* parentNode_ = nullptr;
    eng::Ptr<eng::Node> root_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    NodeMergeItem* selected_ = nullptr;
    int selectedCol_ = 0;
    int selectedRow_ = 0;
    std::array<eng::Node*, size_t(Panel::Count)> panels_{};
    eng::ui::Button* info_ = nullptr;
    eng::ui::Button* sell_ = nullptr;
    eng::ui::Button* buy_ = nullptr;
    eng::ui::Button* video_ = nullptr;
    eng::ui::Button* speedUp_ = nullptr;
    eng::ui::Text* salePrice_ = nullptr;
    eng::ui::Text* bubbleSeconds_ = nullptr;
    eng::ui::Text* videoSeconds_ = nullptr;
    eng::ui::Text* coolDownTime_ = nullptr;
    std::array<PutInRow, 2> rows_{};
};
