#pragma once
// The form of the dice journey's plain pages (the restart notice and the two help pages): the
// layout centred over its dim layer, the opening frames, texts of "hit_asia_journey.csv", a close
// button 50 in panel 41, and the closing that any of the page's buttons starts.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <initializer_list>
#include <string_view>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class AsiaJourneyPage : public eng::Node
{
public:
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::ui::Button* closeButton() const { return close_; }

protected:
    struct Text
    {
        int widget = 0; // string-table entry of a label in panel 41
        int id = 0;     // text of "hit_asia_journey.csv"
        int lines = 1;
    };
    struct Form
    {
        std::string_view sound;
        int layoutEntry = 0;
        std::string_view rootName;
        int dimAlpha = 220;
        int openEnd = 108;
        int closeFrom = 120, closeTo = 140;
        std::initializer_list<Text> texts;
        /// The help pages' title: picture 90 in language 0, else label 89 with text 1.
        bool helpTitle = false;
    };
    bool build(const Form& form);
    /// What the page does once it has closed, just before it goes.
    virtual void onClosed() {}

    eng::Node* root_ = nullptr;
    eng::Node* panel_ = nullptr;

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    int closeFrom_ = 120, closeTo_ = 140;
    bool closing_ = false;
};
