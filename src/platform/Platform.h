// The services the game asks of the machine: pictures, drawing, timers, the event pump,
// message boxes, sound, the settings store and the web browser. The core sees only these
// interfaces; platform/qt implements them with Qt and the tests bring doubles.
#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A loaded picture: the source of every rectangle copied onto a surface.
class Picture {
public:
    virtual ~Picture() = default;
    // Width and height in pixels; 0 by 0 while no picture is held.
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
};

// A picture that can be drawn on and keeps what is drawn (the board surface, the score box).
// Texts are Windows-1252 bytes, one byte a character, as the core holds them.
class Surface : public Picture {
public:
    // Copies the rectangle (sx, sy, w, h) of `source` to (dx, dy) at the same size. Only the
    // part inside the source picture is copied; nothing outside it is ever read.
    virtual void CopyRect(const Picture& source, int32_t sx, int32_t sy, int32_t w, int32_t h,
                          int32_t dx, int32_t dy) = 0;
    // Width and height of a text in the surface's font, in pixels.
    virtual double TextWidth(const std::string& text) = 0;
    virtual double TextHeight(const std::string& text) = 0;
    // Colour of the printed texts, 0xRRGGBB.
    virtual void SetForeColor(uint32_t rgb) = 0;
    // Prints a text whose top left corner lies at (x, y).
    virtual void PrintText(float x, float y, const std::string& text) = 0;
    // The width of the drawing area in the surface's own units (pixels here).
    virtual double ScaleWidth() const = 0;
};

// A timer ticks on the window thread only while it is enabled and its interval is above 0.
class Timer {
public:
    virtual ~Timer() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual int32_t Interval() const = 0;
    virtual void SetInterval(int32_t ms) = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Lets pending events and timer ticks run, then returns.
    virtual void DoEvents() = 0;
    // Sleeps until at least one event or timer tick has arrived, runs what is pending, then
    // returns: a loop that waits for a timer calls this, so waiting costs no processor time.
    virtual void WaitForEvents() = 0;
    // True once the program is ending: loops that wait on events must give up.
    virtual bool Closing() const = 0;
    // Says that the program is ending.
    virtual void SetClosing() = 0;
};

enum class MsgButtons { Ok, OkCancel };
enum class MsgResult { Ok, Cancel };

// Modal message boxes titled "Rovuzu Rivazaduz". Texts are UTF-8.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgResult Show(const std::string& text, MsgButtons buttons) = 0;
};

// Starts playing a WAV file and returns at once; never fails the caller.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const std::string& path) = 0;
};

// Per-user string values under an application name, a section and a key.
class SettingsStore {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;
    virtual ~SettingsStore() = default;
    virtual std::string GetSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& defaultText) = 0;
    // Writes every key and value under the application and section in one go, never waiting
    // long on another writer.
    virtual Result<> SaveValues(const std::string& app, const std::string& section,
                                const Values& values) = 0;
    // Where the values of `app` are kept, as a message names it.
    virtual std::string FileName(const std::string& app) = 0;
};

// Asks the desktop to open a web address; false when it refused.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
};

// The one set of services of the running program.
struct Services {
    MessageBoxes* messages = nullptr;
    EventPump* pump = nullptr;
    SoundPlayer* sound = nullptr;
    SettingsStore* settings = nullptr;
    WebBrowser* web = nullptr;
    // The folder of the executable, where skins, sounds, the dictionary and the lists lie.
    std::string programFolder;
    // The program's arguments joined by single blanks.
    std::string commandLine;
    // Ends the program at once, without any window's closing events.
    void (*endProgram)() = nullptr;
};

Services& services();

// The program folder joined with a file name.
std::string ProgramPath(const std::string& name);

// Shortcuts for the services every module uses.
MsgResult ShowMessage(const std::string& text, MsgButtons buttons = MsgButtons::Ok);
void DoEvents();

} // namespace platform
