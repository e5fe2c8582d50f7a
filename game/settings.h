#pragma once

/// Sets the screen's mode and the frame rate, to the values that `projectsettings` gives the engine.
void setupscreen();
