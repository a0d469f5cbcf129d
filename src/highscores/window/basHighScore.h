// The high-score lists as the high-score window shows them: showing a list, writing it, and
// entering a new score. The file names come from HighScoreFileName.
#pragma once

#include "highscores/HighScoreFile.h"

#include <cstdint>
#include <string>

// Shows the high-score window with the list of the file `fileName` in the program folder.
// A name still waiting in the name box is put in its place and that list written first; then
// every place starts from "0" and "- - - " and takes what the file holds.
void ShowHighScores(const std::string& fileName);

// Writes the list the window shows to the file named in its txtFilename; a failure is told in
// a message.
void SaveHighScores();

// Shows the list of `fileName`; when `score` beats a listed score it takes the first such
// place, the places below move down one, and the name box opens over the new place.
void AddHighScore(int16_t score, const std::string& fileName);
