#pragma once
// The merge plate popup: the items waiting in the plate list ("merge_add_items") show, as many as
// the board has free cells, and land on random free cells; each leaves the stored list in the
// same write as it lands on the board, so a popup closed early loses none and places none twice.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

class LayerMergeBuildAddPopup : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergePlateAddItem";

    static LayerMergeBuildAddPopup* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeBuildAddPopup"; }
    const std::vector<eng::Node*>& icons() const { return icons_; }

private:
    void placeItems();

    eng::Ptr<eng::ui::Timeline> timeline_;
    std::vector<eng::Node*> icons_;
};
