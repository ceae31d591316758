// Measuring the captions against the layout and narrowing the face.
#include "app/font_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "platform/controls.h"
#include "platform/language.h"
#include "platform/window.h"

namespace trelvino::app {

namespace {

// The least gap between a caption and the control after it.
constexpr int captionGap = 3;
// A face is never narrowed below this; past it the captions would not
// read anyway.
constexpr int narrowest = 60;

int textWidth(const QWidget* widget, QString text) {
    text.remove(QLatin1Char('&')); // access-key marks take no room
    return widget->fontMetrics().horizontalAdvance(text);
}

// The left edge of the nearest sibling to the right of `label` on its row,
// or the parent's right edge once the parent has its size (a tab page gets
// its size only when the page control is laid out).
int roomRight(const QWidget* label) {
    const QWidget* parent = label->parentWidget();
    int right = parent->testAttribute(Qt::WA_Resized) ? parent->width() : QWIDGETSIZE_MAX;
    const int top = label->y(), bottom = label->y() + label->height();
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == label || sibling->isWindow() || sibling->x() <= label->x())
            continue;
        if (sibling->y() < bottom && sibling->y() + sibling->height() > top)
            right = std::min(right, sibling->x() - captionGap);
    }
    return right;
}

// How far a button's caption runs past its box.
int buttonOverflow(const QAbstractButton* button, QStyle::PixelMetric indicator,
                   QStyle::PixelMetric spacing) {
    const QStyle* style = button->style();
    const int room = button->width() - style->pixelMetric(indicator, nullptr, button) -
                     style->pixelMetric(spacing, nullptr, button);
    return textWidth(button, button->text()) - room;
}

int overflowOf(QWidget* widget) {
    if (auto* label = qobject_cast<platform::Label*>(widget)) {
        if (label->hasRightBound() || label->wordWrap() || label->text().isEmpty())
            return 0;          // results are cut visibly; wrapped texts flow
        if (label->autoSize()) // already as wide as its caption
            return label->x() + label->width() - roomRight(label);
        return textWidth(label, label->text()) - label->contentsRect().width();
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        return buttonOverflow(radio, QStyle::PM_ExclusiveIndicatorWidth,
                              QStyle::PM_RadioButtonLabelSpacing);
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return buttonOverflow(check, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        // The title sits inside the frame, a few pixels in from each end.
        constexpr int titleInset = 4;
        return textWidth(group, group->title()) - (group->width() - 2 * titleInset);
    }
    return 0;
}

} // namespace

std::vector<Overflow> captionOverflows(const std::vector<QWidget*>& windows) {
    std::vector<Overflow> overflows;
    for (QWidget* window : windows)
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (const int pixels = overflowOf(widget); pixels > 0)
                overflows.push_back({widget, pixels});
    return overflows;
}

namespace {

// Gives every widget of the windows the stretch, and the application too
// (for the windows made later: message boxes, tooltips). Widgets that
// exist already keep the font they resolved, so each is given its own.
void applyStretch(const std::vector<QWidget*>& windows, int stretch) {
    QFont font = QApplication::font();
    font.setStretch(stretch);
    QApplication::setFont(font);
    for (QWidget* window : windows) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            QFont own = widget->font();
            own.setStretch(stretch);
            widget->setFont(own);
        }
    }
}

} // namespace

int fitFontToLayout(const std::vector<QWidget*>& windows) {
    int stretch = QApplication::font().stretch() > 0 ? QApplication::font().stretch() : 100;
    // The face the layout's narrowing was chosen for fits the German
    // captions as it is (the window tests measure it); measuring costs
    // about a tenth of the start-up, so only another face, or the captions
    // of another language, are measured.
    if (platform::showsOwnTexts() &&
        QFontInfo(QApplication::font()).family() == QLatin1String(platform::layoutFace))
        return stretch;
    // A narrowing scales the advances nearly alike: the tightest caption
    // gives the first step; a face that narrows by coarser steps, or a
    // pixel lost to rounding, costs a few steps more.
    for (std::vector<Overflow> overflows = captionOverflows(windows);
         !overflows.empty() && stretch > narrowest; overflows = captionOverflows(windows)) {
        double ratio = 1;
        for (const Overflow& o : overflows) {
            const int width = textWidth(o.widget, o.widget->property("text").toString()) +
                              textWidth(o.widget, o.widget->property("title").toString());
            if (width > 0)
                ratio = std::min(ratio, double(width - o.pixels) / width);
        }
        stretch = std::max(narrowest, std::min(stretch - 1, int(std::floor(stretch * ratio))));
        applyStretch(windows, stretch);
    }
    return stretch;
}

} // namespace trelvino::app
