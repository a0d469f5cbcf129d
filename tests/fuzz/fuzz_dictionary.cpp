// Fuzzing the dictionary reader: whatever the bytes, it ends with at most one message, keeps
// only whole entries within the store's bounds, and never crashes, hangs or reads astray.
#include "FuzzFolder.h"
#include "platform/Platform.h"
#include "vocabulary/DictionaryFormat.h"
#include "vocabulary/DictionaryWriter.h"
#include "vocabulary/basCommon.h"
#include "vocabulary/basDecrypt.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path folder;

class CountingMessages : public platform::MessageBoxes {
public:
    platform::MsgResult Show(const std::string& /*text*/,
                             platform::MsgButtons /*buttons*/) override {
        ++shown;
        return platform::MsgResult::Ok;
    }
    int shown = 0;
};

class CountingPump : public platform::EventPump {
public:
    void DoEvents() override { ++calls; }
    void WaitForEvents() override { ++calls; }
    bool Closing() const override { return false; }
    void SetClosing() override {}
    std::size_t calls = 0;
};

CountingMessages messages;
CountingPump pump;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    folder = UseFuzzFolder();
    platform::Services& services = platform::services();
    services.messages = &messages;
    services.pump = &pump;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(folder / "fuzz.dct", std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // A prefix and a suffix language as the spoken one, each with one "/" rule.
    struct Choice {
        int16_t from;
        int16_t to;
        int16_t slashMode;
    };
    for (const Choice choice : {Choice{3, 2, 0}, Choice{5, 1, 1}}) {
        WordCount = 0;
        SlashMode = choice.slashMode;
        messages.shown = 0;
        pump.calls = 0;
        LoadDictionaryFile(choice.from, choice.to, "fuzz.dct");

        Check(WordCount >= 0 && WordCount <= kMaxWords);
        Check(messages.shown <= 1);
        // Every entry that lets events run has read at least one whole field.
        Check(pump.calls <= size / 2);
        for (int16_t i = 1; i <= WordCount; ++i) {
            Check(GetWord(i, 1).find('/') == std::string::npos);
            Check(GetWord(i, 1).size() <= static_cast<std::size_t>(dictionary::MaxReadLength));
            Check(GetWord(i, 2).size() <= static_cast<std::size_t>(dictionary::MaxReadLength));
        }
    }
    // The writer's cipher is the reader's exact inverse.
    if (const std::optional<std::string> stored = Encipher(bytes)) {
        Check(Decrypt(*stored) == bytes);
    }
    return 0;
}
