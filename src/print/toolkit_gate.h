// The door through which a printing thread uses the toolkit (loading the
// printer module, fonts, the PDF writer, waking the window): open while the
// window that started the printout is there, closed for good when it goes.
// Closing waits for a use under way, which never waits for anything outside
// the process; a thread that comes later is turned away, so a thread still
// waiting for a print server when the program ends never touches the
// toolkit again.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace trelvino::print {

class ToolkitGate {
public:
    // Runs `use` while the gate is open, holding it open meanwhile; false,
    // without running it, once the gate is closed.
    bool runIfOpen(const std::function<void()>& use);
    // Turns every later use away, once a use under way has ended.
    void close();

private:
    std::mutex mutex_;
    std::condition_variable left_;
    int inside_ = 0;
    bool closed_ = false;
};

} // namespace trelvino::print
