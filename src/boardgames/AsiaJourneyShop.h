#pragma once
// The form of the dice journey's two shops (super dice and extra coins): three packs whose buy
// buttons send their product codes, and a close button. A purchase is paid by the purchase poll
// and shown by the shop's purchase popup.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string_view>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class AsiaJourneyShop : public eng::Node
{
public:
    void onShopTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    /// Tag 0 the close button, 1..3 the packs' buy buttons.
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 4 ? buttons_[size_t(tag)] : nullptr; }

protected:
    struct Form
    {
        int layoutEntry = 0;
        std::string_view rootName;
        int descriptionText = 0;
        /// The code of pack tag t is codeBase + t.
        int codeBase = 0;
    };
    bool build(const Form& form);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Button*, 4> buttons_{};
    int codeBase_ = 0;
    bool closing_ = false;
};
