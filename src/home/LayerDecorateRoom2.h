#pragma once
// Room 1's view (14 item places, under entry 5508).

#include "src/home/LayerDecorateRoom.h"

class LayerDecorateRoom2 : public LayerDecorateRoom
{
public:
    static constexpr int kNameEntry = 5508;

    LayerDecorateRoom2() : LayerDecorateRoom(1) {}
    static LayerDecorateRoom2* create();
    const char* typeName() const override { return "LayerDecorateRoom2"; }
};
