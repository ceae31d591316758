// An error box that keeps every box text instead of showing it, so that a
// test never blocks on a modal box.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/error_box.h"

namespace trelvino::test {

class RecordingErrorBox : public platform::ErrorBox {
public:
    void show(const std::string& boxText) override { texts.push_back(boxText); }
    // Records the box text and the action offered beside OK, and chooses
    // it when told to.
    bool offer(const std::string& boxText, const QString& action) override {
        texts.push_back(boxText);
        offers.push_back(action.toStdString());
        return chooseOffer;
    }
    std::vector<std::string> texts;
    std::vector<std::string> offers;
    bool chooseOffer = false;
};

} // namespace trelvino::test
