// A tool's texts as its controls hold them: reading gives the control's
// current text, writing sets it (and runs the field's change handler).
#pragma once

#include <array>
#include <cstddef>

#include "calc/texts.h"
#include "platform/controls.h"

namespace trelvino::app {

template <typename Id> class ControlTexts : public calc::Texts<Id> {
public:
    void bind(Id id, platform::Edit* edit) { slot(id) = {edit, nullptr}; }
    void bind(Id id, platform::Label* label) { slot(id) = {nullptr, label}; }

    std::string get(Id id) const override {
        const Slot& s = controls_[index(id)];
        return s.edit ? s.edit->textUtf8() : s.label->textUtf8();
    }
    void set(Id id, const std::string& text) override {
        Slot& s = slot(id);
        if (s.edit)
            s.edit->setTextUtf8(text);
        else
            s.label->setTextUtf8(text);
    }

private:
    struct Slot {
        platform::Edit* edit = nullptr;
        platform::Label* label = nullptr;
    };
    static std::size_t index(Id id) { return static_cast<std::size_t>(id); }
    Slot& slot(Id id) { return controls_[index(id)]; }

    std::array<Slot, static_cast<std::size_t>(Id::Count)> controls_{};
};

} // namespace trelvino::app
