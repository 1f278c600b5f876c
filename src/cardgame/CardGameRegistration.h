#pragma once
// The card table's rows in the tables the core owns; the hub calls this once at launch, before
// the features' registrations.

void registerCardGameRows();
