// The six settings kept between runs in the per-user settings store.
#pragma once

// Reads the six settings; a value that is absent or that the program cannot use takes its
// default.
void LoadSettings();
// Stores the six settings; says so in a message when the store cannot be written.
void SaveSettings();
