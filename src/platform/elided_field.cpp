// The cut display of a read-only field: an event filter that paints the
// frame as the line edit does and the text elided in the line edit's text
// rectangle.
#include "platform/elided_field.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "platform/number_widths.h"
#include "platform/window.h"

namespace trelvino::platform {

namespace {

// The line edit's own margins around its text, in pixels.
constexpr int horizontalMargin = 2;
constexpr int verticalMargin = 1;

class ElidedDisplay : public QObject {
public:
    explicit ElidedDisplay(QLineEdit* field) : QObject(field), field_(field) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &ElidedDisplay::textChanged);
        // Any other move while it has no focus (the same text set again
        // through QLineEdit::setText) is put back when it is reported.
        connect(field, &QLineEdit::cursorPositionChanged, this, &ElidedDisplay::keepCursorAtStart);
        keepCursorAtStart();
        measureRoom();
        refit();
    }

    bool elided() const { return elided_; }

    QString shown() const {
        if (!elided_)
            return field_->text();
        return field_->fontMetrics().elidedText(field_->text(), Qt::ElideRight,
                                                lineRect(frameOption()).width());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != field_)
            return false;
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
            measureRoom();
            refit();
            return false;
        case QEvent::Paint:
            if (elided_ && !field_->hasFocus()) {
                paint();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    QStyleOptionFrame frameOption() const {
        // As the line edit describes itself to the style.
        QStyleOptionFrame option;
        option.initFrom(field_);
        option.rect = field_->contentsRect();
        option.lineWidth =
            field_->hasFrame()
                ? field_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field_)
                : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        if (field_->isReadOnly())
            option.state |= QStyle::State_ReadOnly;
        option.features = QStyleOptionFrame::None;
        return option;
    }

    // Where the line edit draws its line of text.
    QRect lineRect(const QStyleOptionFrame& option) const {
        QRect r = field_->style()
                      ->subElementRect(QStyle::SE_LineEditContents, &option, field_)
                      .marginsRemoved(field_->textMargins());
        const int height = field_->fontMetrics().height();
        const int y = field_->alignment() & Qt::AlignTop ? r.y() + verticalMargin
                                                         : r.y() + (r.height() - height + 1) / 2;
        return {r.x() + horizontalMargin, y, r.width() - 2 * horizontalMargin, height};
    }

    // The room the text's advance may take in the line (as the line edit
    // measures it before it scrolls: the line less one pixel for the cursor
    // and the font's overhangs), taken again only when the field's size,
    // font or style changes, not on every new text.
    void measureRoom() {
        const QFontMetrics metrics = field_->fontMetrics();
        room_ = lineRect(frameOption()).width() - 1 - std::max(0, -metrics.minLeftBearing()) -
                std::max(0, -metrics.minRightBearing());
        widths_ = NumberWidths::of(field_->font());
    }

    // Whether the whole text needs more room than the line has.
    bool tooWide() const { return widths_->advance(field_->text()) > room_; }

    // A new text puts the cursor at its end, which would scroll the field
    // to its last characters once it has the focus. Put back at the start
    // while the new text is being reported, the cursor ends where it was,
    // so the line edit reports no move (nor tells any assistive tool).
    void keepCursorAtStart() {
        if (!field_->hasFocus() && field_->cursorPosition() != 0)
            field_->setCursorPosition(0);
    }

    void textChanged() {
        keepCursorAtStart();
        refit();
    }

    void refit() {
        const bool cut = !field_->text().isEmpty() && tooWide();
        const bool changed = cut != elided_;
        if (cut && !elided_) {
            ownToolTip_ = field_->toolTip();
            ownHintMode_ = hintMode(field_);
            ownName_ = field_->accessibleName();
            setHintMode(field_, HintMode::Always); // the value, not a hint
        } else if (!cut && elided_) {
            field_->setToolTip(ownToolTip_);
            setHintMode(field_, ownHintMode_);
            field_->setAccessibleName(ownName_);
        }
        elided_ = cut;
        if (cut) {
            field_->setToolTip(field_->text());
            field_->setAccessibleName(ownName_.isEmpty()
                                          ? field_->text()
                                          : ownName_ + QStringLiteral(": ") + field_->text());
        }
        if (changed)
            field_->update(); // a new text is drawn anyway
    }

    void paint() {
        QPainter painter(field_);
        const QStyleOptionFrame option = frameOption();
        field_->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, field_);
        const QRect line = lineRect(option);
        painter.setClipRect(line);
        painter.setPen(option.palette.color(QPalette::Text));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown());
    }

    QLineEdit* field_;
    int room_ = 0;
    std::shared_ptr<NumberWidths> widths_;
    bool elided_ = false;
    QString ownToolTip_;
    HintMode ownHintMode_ = HintMode::FollowWindow;
    QString ownName_;
};

} // namespace

namespace {
const ElidedDisplay* displayOf(const QLineEdit* field) {
    for (const QObject* child : field->children())
        if (const auto* display = dynamic_cast<const ElidedDisplay*>(child))
            return display;
    return nullptr;
}
} // namespace

void elideWhenCut(QLineEdit* field) {
    if (!displayOf(field))
        new ElidedDisplay(field);
}

bool isElided(const QLineEdit* field) {
    const ElidedDisplay* display = displayOf(field);
    return display && display->elided();
}

QString shownText(const QLineEdit* field) {
    const ElidedDisplay* display = displayOf(field);
    return display ? display->shown() : field->text();
}

} // namespace trelvino::platform
