// Sounds play from the program folder whenever the setting is not 0.
#include "drawing/basSound.h"
#include "support/Doubles.h"
#include "vocabulary/basCommon.h"

#include <gtest/gtest.h>

TEST(PlaySound, PlaysFromTheProgramFolderUnlessSoundIsZero) {
    TestServices services;
    const int16_t saved = Sound;
    struct Case {
        int16_t sound;
        std::vector<std::string> played;
    };
    const std::vector<Case> cases = {
        {0, {}},
        {1, {services.folder + "/ding.wav"}},
        {2, {services.folder + "/ding.wav"}}, // a stored value other than 0 or 1
        {-1, {services.folder + "/ding.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Sound " + std::to_string(c.sound));
        services.sound.played.clear();
        Sound = c.sound;
        PlaySound("ding.wav");
        EXPECT_EQ(services.sound.played, c.played);
    }
    Sound = saved;
}
