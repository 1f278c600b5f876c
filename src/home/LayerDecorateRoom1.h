#pragma once
// Room 0's view (21 item places, under entry 30); its door opens after room 0's top reward.

#include "src/home/LayerDecorateRoom.h"

class LayerDecorateRoom1 : public LayerDecorateRoom
{
public:
    static constexpr int kNameEntry = 30;

    LayerDecorateRoom1() : LayerDecorateRoom(0) {}
    static LayerDecorateRoom1* create();
    const char* typeName() const override { return "LayerDecorateRoom1"; }
    /// The door's unlock after room 0's top reward, then the board guide's step 4 at the door.
    void playDoorUnlock();
    /// The guide's tap on the door: the door usable, the hint hidden.
    void enableDoor();
};
