// The one set of services and its shortcuts.
#include "platform/Platform.h"

namespace platform {

// Made on the first call and shared by every caller; its pointers stay null until something sets
// them.
Services& services() {
    static Services theServices;
    return theServices;
}

std::string ProgramPath(const std::string& name) {
    const std::string& folder = services().programFolder;
    if (folder.empty()) {
        return name;
    }
    // A folder of "/" and name "x" give "/x", not "//x".
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

MsgResult ShowMessage(const std::string& text, MsgButtons buttons) {
    MessageBoxes* boxes = services().messages;
    // Without message boxes nothing is shown and Ok is answered.
    if (boxes == nullptr) {
        return MsgResult::Ok;
    }
    return boxes->Show(text, buttons);
}

void DoEvents() {
    if (EventPump* pump = services().pump) {
        pump->DoEvents();
    }
}

} // namespace platform
