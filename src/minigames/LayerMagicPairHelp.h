#pragma once
// The magic pair's help page; the entry layer adds it under "LayerMagicPairHelp".

#include "src/core/LayerMiniGameHelp.h"
#include "src/core/LayerMiniGamePath.h"

class LayerMagicPairHelp : public LayerMiniGameHelp
{
public:
    static constexpr const char* kName = LayerMiniGamePath::kHelpName;
    static constexpr const char* kRootName = "MagicPairHelpRoot";
    static constexpr int kLayoutEntry = 5913;

    LayerMagicPairHelp();
    static LayerMagicPairHelp* create();
    const char* typeName() const override { return "LayerMagicPairHelp"; }
};
