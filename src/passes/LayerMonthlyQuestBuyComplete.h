#pragma once
// The popup shown once a purchase of the monthly quest's paid track (product 19).

#include "src/passes/LayerPassBoughtPopup.h"

class LayerMonthlyQuestBuyComplete : public LayerPassBoughtPopup
{
public:
    static constexpr const char* kRootName = "MonthlyQuestBoughtRoot";

    LayerMonthlyQuestBuyComplete();
    static LayerMonthlyQuestBuyComplete* create();
    const char* typeName() const override { return "LayerMonthlyQuestBuyComplete"; }
};
