#pragma once
// The journey board's counter of the super-dice mode: its time left while it runs, else its shop's offer.

#include "src/boardgames/AsiaJourneyModeCounter.h"

class AsiaJourneySuperDice : public AsiaJourneyModeCounter
{
public:
    AsiaJourneySuperDice();
    static AsiaJourneySuperDice* create();
    const char* typeName() const override { return "AsiaJourneySuperDice"; }
    static std::string nodeName() { return "AsiaJourneySuperDice"; }

protected:
    void openShop(eng::Node* where) override;
};
