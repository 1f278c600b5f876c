#pragma once
// The dice journey's restart notice after the big win: whichever button closes it, the journey
// starts over from the first cell (the paid modes and the guide flags are kept).

#include "src/boardgames/AsiaJourneyPage.h"

namespace eng::ui
{
class Button;
}

class LayerAsiaJourneyRestart : public AsiaJourneyPage
{
public:
    static constexpr const char* kNodeName = "LayerAsiaJourneyRestart";

    static LayerAsiaJourneyRestart* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyRestart"; }
    eng::ui::Button* okButton() const { return ok_; }

protected:
    void onClosed() override;

private:
    eng::ui::Button* ok_ = nullptr;
};
