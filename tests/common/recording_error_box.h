// An error box that keeps every box text instead of showing it, so that a
// test never blocks on a modal box.
#pragma once

#include <string>
#include <vector>

#include "platform/error_box.h"

namespace trelvino::test {

class RecordingErrorBox : public platform::ErrorBox {
public:
    void show(const std::string& boxText) override { texts.push_back(boxText); }
    std::vector<std::string> texts;
};

} // namespace trelvino::test
