// The gate into the toolkit: a count of the uses under way, and the
// closing that waits for it to reach nought.
#include "print/toolkit_gate.h"

namespace trelvino::print {

bool ToolkitGate::runIfOpen(const std::function<void()>& use) {
    {
        const std::lock_guard lock(mutex_);
        if (closed_)
            return false;
        ++inside_;
    }
    struct Leave {
        ToolkitGate& gate;
        ~Leave() {
            const std::lock_guard lock(gate.mutex_);
            if (--gate.inside_ == 0)
                gate.left_.notify_all();
        }
    } leave{*this};
    use();
    return true;
}

void ToolkitGate::close() {
    std::unique_lock lock(mutex_);
    closed_ = true;
    left_.wait(lock, [this] { return inside_ == 0; });
}

} // namespace trelvino::print
