#pragma once
// The one place where the hub plugs itself and every feature into the floors below them: each
// feature folder's registration fills its rows in the tables of the core and the card table.

/// Calls every registration once, in the order the tables need; later calls do nothing. The
/// launch calls it before the first scene, and so does every test fixture that builds a scene.
void registerFeatures();
