// Placing controls at fixed pixel positions.
#include "app/page_builder.h"

#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "platform/controls.h"
#include "platform/window.h"

namespace trelvino::app {

namespace {
// How far a caption beside a field stands below the field's top.
constexpr int captionDrop = 3;
} // namespace

platform::Label* placeLabel(QWidget* parent, const char* name, const QString& caption, int x,
                            int y) {
    auto* label = new platform::Label(parent, name, caption);
    label->move(x, y);
    label->setAutoSize(true);
    return label;
}

platform::Edit* placeEdit(QWidget* parent, const char* name, int x, int y, int width, int height,
                          const QString& hint) {
    auto* edit = new platform::Edit(parent, name);
    edit->setGeometry(x, y, width, height);
    // The text 3 pixels below the field's top, where the captions beside
    // the fields stand, so that both share a baseline (centred, it sits a
    // pixel lower): at the top, below the style's frame and the field's
    // one-pixel margin.
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edit->setTextMargins(0, std::max(0, captionDrop - 1 - frame), 0, 0);
    if (!hint.isEmpty())
        platform::setHint(edit, hint);
    return edit;
}

QPushButton* placeButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                         int width, int height, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, width, height);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setAutoDefault(false);
    if (!hint.isEmpty())
        platform::setHint(button, hint);
    return button;
}

void setBold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace trelvino::app
