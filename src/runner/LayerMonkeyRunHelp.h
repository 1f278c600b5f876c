#pragma once
// The monkey-run help page.

#include "src/core/LayerMiniGameHelp.h"
#include "src/core/LayerMiniGamePath.h"

class LayerMonkeyRunHelp : public LayerMiniGameHelp
{
public:
    /// The lobby adds it under the magic pair help's name.
    static constexpr const char* kLobbyName = LayerMiniGamePath::kHelpName;
    static constexpr const char* kRootName = "MonkeyRunHelpRoot";

    LayerMonkeyRunHelp();
    static LayerMonkeyRunHelp* create();
    const char* typeName() const override { return "LayerMonkeyRunHelp"; }
};
