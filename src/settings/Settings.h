// The six settings kept between runs in the per-user settings store.
#pragma once

// Reads the six settings; a value that is absent or that the program cannot use takes its
// default.
void LoadSettings();
// Stores the six settings in one write; a message names the file and the reason when the
// store cannot be written.
void SaveSettings();
