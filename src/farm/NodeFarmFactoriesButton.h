#pragma once
// The farm factories button of the map: opens the factories list, with a badge while any factory
// has finished products. Building it sets the farm up on the first run and makes a farm level-up
// open its popup on the main scene. Hidden until factory 0 is built.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeFarmFactoriesButton : public eng::Node
{
public:
    static NodeFarmFactoriesButton* create();
    bool init() override;
    ~NodeFarmFactoriesButton() override;
    const char* typeName() const override { return "NodeFarmFactoriesButton"; }

    /// Shown once factory 0 is built; the badge from FarmLayerFactories::checkPlus, which also
    /// moves finished products into the trays on the one-second tick.
    void updateView();
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* button() const { return button_; }
    eng::Node* badge() const { return badge_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    eng::Node* badge_ = nullptr;
};
