// A main window ready to play in a test: a program folder of its own with the built skins
// and a small dictionary, doubles for every service, the flash run at once by the pump, and
// the game timer fired by hand.
#pragma once

#include "support/Doubles.h"
#include "window/frmMain.h"

#include <memory>
#include <string>

// A dictionary table of short words in the five languages (nouns carry their articles).
extern const char* const kSmallTable;

// Links the skin folders of the build into a test's program folder.
void LinkBuiltSkins(const std::string& folder);

class GameFixture {
public:
    // Settings in force for the window and the language names of start-up; `table` is
    // written as ROVUZU.DCT unless empty.
    explicit GameFixture(int16_t gameType = 3, const std::string& table = kSmallTable);
    ~GameFixture();

    // One tick of the game timer, as if its interval had passed.
    void Tick();
    // Ticks until the game is lost; returns the number of ticks (fails past `maxTicks`).
    int PlayUntilOver(int maxTicks = 100000);
    // Ticks until the next landing has been handled.
    void PlayOneLanding();
    // The text of every message shown so far, one a line.
    std::string Messages() const;

    TestServices services;
    std::unique_ptr<frmMain> form;
};
