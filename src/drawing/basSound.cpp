// Sounds go to the platform's player, which starts them and returns at once.
#include "drawing/basSound.h"

#include "platform/Platform.h"
#include "vocabulary/basCommon.h"

void PlaySound(const std::string& fileName) {
    if (Sound == 0) {
        return;
    }
    if (platform::SoundPlayer* player = platform::services().sound) {
        player->Play(platform::ProgramPath(fileName));
    }
}
