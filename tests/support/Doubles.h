// Doubles of the platform services for the tests: a surface that records what is drawn and
// measures text by a fixed rule, a timer fired by hand, a scripted event pump and message
// boxes, and stores that live in memory.
#pragma once

#include "platform/Platform.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FakePicture : public platform::Picture {
public:
    FakePicture(std::string name, int32_t width, int32_t height)
        : name_(std::move(name)), width_(width), height_(height) {}
    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    int32_t width_;
    int32_t height_;
};

// One drawing operation, written as text so that a test can compare whole lists:
// "copy <source> <sx>,<sy> <w>x<h> -> <dx>,<dy>" or "print <x>,<y> <text>".
using DrawOp = std::string;

class RecordingSurface : public platform::Surface {
public:
    explicit RecordingSurface(int32_t width = 700, int32_t height = 513,
                              std::string name = "surface")
        : name_(std::move(name)), width_(width), height_(height) {}

    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    const std::string& Name() const { return name_; }
    void CopyRect(const platform::Picture& source, int32_t sx, int32_t sy, int32_t w, int32_t h,
                  int32_t dx, int32_t dy) override;
    // Every character is `charWidth` pixels wide; every text `textHeight` high.
    double TextWidth(const std::string& text) override;
    double TextHeight(const std::string& text) override;
    void SetForeColor(uint32_t rgb) override { foreColor = rgb; }
    void PrintText(float x, float y, const std::string& text) override;
    double ScaleWidth() const override { return width_; }

    std::vector<DrawOp> ops;
    double charWidth = 7;
    double textHeight = 13;
    uint32_t foreColor = 0xFFFFFF;

private:
    std::string name_;
    int32_t width_;
    int32_t height_;
};

class ManualTimer : public platform::Timer {
public:
    ManualTimer(bool enabled = false, int32_t interval = 0)
        : enabled_(enabled), interval_(interval) {}
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    int32_t Interval() const override { return interval_; }
    void SetInterval(int32_t ms) override { interval_ = ms; }
    // True when the timer would tick now.
    bool Ticking() const { return enabled_ && interval_ > 0; }

private:
    bool enabled_;
    int32_t interval_;
};

// `onDoEvents` stands for the events that arrive: it runs on every DoEvents and every
// WaitForEvents, which are counted apart so that a test can tell a wait from a spin.
class ScriptedPump : public platform::EventPump {
public:
    void DoEvents() override {
        ++calls;
        if (onDoEvents) {
            onDoEvents();
        }
    }
    void WaitForEvents() override {
        ++waits;
        if (onDoEvents) {
            onDoEvents();
        }
    }
    bool Closing() const override { return closing; }
    void SetClosing() override { closing = true; }

    int calls = 0;
    int waits = 0;
    bool closing = false;
    std::function<void()> onDoEvents;
};

class ScriptedMessages : public platform::MessageBoxes {
public:
    platform::MsgResult Show(const std::string& text, platform::MsgButtons buttons) override {
        shown.push_back(text);
        if (onShow) {
            onShow(text);
        }
        if (buttons == platform::MsgButtons::OkCancel && !answers.empty()) {
            const platform::MsgResult answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return platform::MsgResult::Ok;
    }

    std::vector<std::string> shown;
    std::deque<platform::MsgResult> answers;        // for OK and Cancel boxes; OK when empty
    std::function<void(const std::string&)> onShow; // runs while the box would be open
};

class RecordingSound : public platform::SoundPlayer {
public:
    void Play(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

class MemorySettingsStore : public platform::SettingsStore {
public:
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultText) override;
    platform::Result<> SaveValues(const std::string& app, const std::string& section,
                                  const Values& given) override;
    std::string FileName(const std::string& /*app*/) override { return "memory.ini"; }

    std::map<std::string, std::string> values; // keyed "app/section/key"
    bool writable = true;
    int saves = 0; // calls of SaveValues
};

class RecordingBrowser : public platform::WebBrowser {
public:
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return accept;
    }
    std::vector<std::string> opened;
    bool accept = true;
};

// Installs the doubles as the program's services for the life of a test, with a program
// folder of its own (a fresh temporary folder), and puts the old services back afterwards.
class TestServices {
public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    ScriptedPump pump;
    ScriptedMessages messages;
    RecordingSound sound;
    MemorySettingsStore settings;
    RecordingBrowser web;
    std::string folder;

private:
    platform::Services saved_;
};
