// A group box drawn the classic way: the top line of its frame runs through
// the middle of its caption, which stands on the window's face. The
// desktop's styles put the whole frame below the caption, where it runs
// into controls placed close under the caption, as the pixel layout of a
// classic dialog places them.
#pragma once

#include <QGroupBox>

namespace trelvino::platform {

class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    GroupFrame(QWidget* parent, const char* name, const QString& caption);

    // The top line of the frame, in the box's coordinates.
    int frameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace trelvino::platform
