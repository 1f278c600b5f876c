#pragma once
// The journey board's counter of the extra-coins mode: its time left while it runs, else its shop's offer.

#include "src/boardgames/AsiaJourneyModeCounter.h"

class AsiaJourneyExtraCoins : public AsiaJourneyModeCounter
{
public:
    AsiaJourneyExtraCoins();
    static AsiaJourneyExtraCoins* create();
    const char* typeName() const override { return "AsiaJourneyExtraCoins"; }
    static std::string nodeName() { return "AsiaJourneyExtraCoins"; }

protected:
    void openShop(eng::Node* where) override;
};
