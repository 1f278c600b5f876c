#pragma once
// The farm folder's rows in the tables the core and the card table own; the hub calls this once
// at launch, before the first scene.

void registerFarmRows();
