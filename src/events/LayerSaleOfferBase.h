#pragma once
// The flash sale's one-off offer popups of kinds 1..6 are one family: each shows its pack as its
// layout lays it out, sends its message code when a buy button is released and stays open until
// its close button (or the purchase poll, which pays the pack) removes it. A member is this base
// with its row of the family's table.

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

class LayerSaleOfferBase : public eng::Node
{
public:
    /// A member of the family.
    struct Member
    {
        const char* rootName;
        int layoutEntry;
        /// Message code of its buy button; 0 for the special offer, whose buy tags send 99 + tag.
        int code;
        int titleId;
        /// Description text id (-1: none) and its lines.
        int descriptionId;
        int descriptionLines;
        int labelId;
    };

    bool init() override;
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// The buy button of a tag (1; 1..4 for the special offer).
    eng::ui::Button* buyButton(int tag = 1) const { return tag >= 1 && tag <= 4 ? buy_[size_t(tag - 1)] : nullptr; }
    eng::ui::Button* closeButton() const { return close_; }

protected:
    explicit LayerSaleOfferBase(const Member& member) : member_(member) {}
    const Member& member() const { return member_; }
    /// The member's own widgets after the common frame: its buy buttons by default.
    virtual void initContent(eng::Node* panel);
    /// The opening frames; `LayerSpecialPack` plays its own.
    virtual void playOpening() { timeline_->play(0, 20, false); }
    virtual int closeFrom() const { return 80; }
    virtual int closeTo() const { return 100; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    eng::ui::Button* bindButton(eng::Node* parent, std::string_view name, int tag);

    std::array<eng::ui::Button*, 4> buy_{};

private:
    const Member& member_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    bool closing_ = false;
};
