#pragma once
// The base of the farm's "not enough" popups (farm cash, stars): the themed layout with its title
// and message, and an action button that closes it and offers the way to a level, where both are won.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"
#include "src/core/UiTheme.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerNotEnough : public eng::Node
{
public:
    /// What a kind shows.
    struct Kind
    {
        UiTheme::ByTheme layouts;
        int title; // lines of "hit_farm.csv"
        int message;
        const char* rootName; // the layout root's name; null keeps the layout's own
    };

    bool init() override;

protected:
    explicit FarmLayerNotEnough(const Kind& kind) : kind_(kind) {}

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    const Kind& kind_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
