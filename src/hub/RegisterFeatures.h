#pragma once
// The one place where the hub plugs itself and every feature into the floors below them; the
// game's launch calls it once, before the first scene runs.

void registerFeatures();
