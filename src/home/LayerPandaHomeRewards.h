#pragma once
// The panda home rewards overview: the top reward, the four chapters with their rewards and
// state, the time left and the tickets; buttons to help, the shop and back to the board. Opened
// by the chapter reward it shows the step from the finished chapter to the next one.

#include "src/core/PopupLayout.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaHomeRewards : public eng::Node
{
public:
    static constexpr int kNameEntry = 1195;

    static LayerPandaHomeRewards* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaHomeRewards"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The countdown, every second.
    void updateView();
    /// The ticket label: the opens the tickets pay for.
    void updateTicketText();

    bool isActive() const { return active_; }
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 3 ? buttons_[size_t(tag)] : nullptr; }
    eng::ui::Button* rowButton(int row) const { return row >= 0 && row < 4 ? rowButtons_[size_t(row)] : nullptr; }
    /// The state timeline of chapter row r (0..3).
    eng::ui::Timeline* rowState(int row) const { return row >= 0 && row < 4 ? states_[size_t(row)].get() : nullptr; }
    eng::ui::Text* ticketLabel() const { return tickets_; }
    eng::ui::Text* countdownLabel() const { return countdown_; }

private:
    PopupParts parts_;
    bool active_ = true;
    std::array<eng::ui::Button*, 3> buttons_{};
    std::array<eng::ui::Button*, 4> rowButtons_{};
    std::array<eng::Ptr<eng::ui::Timeline>, 4> states_{};
    eng::ui::Text* tickets_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
};
