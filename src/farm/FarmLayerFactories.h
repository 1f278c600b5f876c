#pragma once
// The factories list: the eight factories at a glance (not built, counting down, ready, idle),
// the way into each factory, the barn and the orders board, and one button that collects the
// finished products of every factory into the barn.

#include "src/farm/FarmData.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Image;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerFactories : public eng::Node
{
public:
    static constexpr const char* kNodeName = "FarmLayerFactories";
    /// Products in each factory's tray, as checkPlus last counted them.
    static inline std::array<int, FarmData::kFactoryCount> m_factoryTopCount{};

    /// Moves one finished product per factory from its queue into its tray (none while a factory
    /// screen is open), counts the trays into m_factoryTopCount and tells whether any holds one.
    static bool checkPlus();

    static FarmLayerFactories* create();
    bool init() override;
    ~FarmLayerFactories() override;
    const char* typeName() const override { return "FarmLayerFactories"; }

    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The collect-all button (tag 10).
    void collectAll();
    void close();

    struct Cell
    {
        eng::ui::Button* button = nullptr;
        eng::ui::Image* icon = nullptr;
        eng::Node* locked = nullptr;
        eng::Node* countdown = nullptr;
        eng::ui::Text* countdownText = nullptr;
        eng::Node* ready = nullptr;
        eng::Node* idle = nullptr;
    };
    const Cell& cell(int f) const { return cells_[size_t(f)]; }
    eng::ui::Button* collectButton() const { return collect_; }
    eng::Node* bubble() const { return bubble_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> bubbleTimeline_;
    std::array<Cell, FarmData::kFactoryCount> cells_{};
    eng::ui::Button* collect_ = nullptr;
    eng::ui::Button* collectOff_ = nullptr;
    eng::ui::Button* barn_ = nullptr;
    eng::Node* ordersMark_ = nullptr;
    eng::Node* bubble_ = nullptr;
    eng::ui::Text* bubbleText_ = nullptr;
    bool closing_ = false;
};
