#pragma once
// The jackpot's map icon on its own layout: the event's time left with whole days first on the
// theme's plate, a badge of free drops, and a tap that opens the jackpot scene. Made, it turns
// five stored tickets into a free drop.

#include "src/core/NodeEventIcon.h"

#include <string>

class NodeJackpotIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 1533;
    static constexpr const char* kRootName = "JackpotIconRoot";
    /// The plate inside the button, the countdown label inside the plate, the badge's count label.
    static constexpr int kButtonPlateEntry = 725;
    static constexpr int kCountdownEntry = 1537;
    static constexpr int kBadgeLabelEntry = 1540;

    NodeJackpotIcon();
    static NodeJackpotIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeJackpotIcon"; }

    void updateView() override;
    /// "1d 02:03:04" from a day on, else "23:59:59"; below 0 reads as 0.
    static std::string formatCountdown(int seconds);
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }

protected:
    void openEvent() override;
    const char* tapSound() const override { return "twostoryOnto_thi_tall"; }
    std::string countdownText(int secondsLeft) const override { return formatCountdown(secondsLeft); }

private:
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
};
