// The canvas on a Qt paint device. Texts are never drawn under a flipped
// transform: each anchor point is mapped here and the text drawn upright.
// The font size is chosen so that ascent plus descent, the character cell,
// spans the requested height.
#include "print/painter_canvas.h"

#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include "numbers/translation.h"
#include "print/printer_error.h"

namespace trelvino::print {

namespace {

constexpr double tenthsOfMmPerInch = 254.0;

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

PainterCanvas::PainterCanvas(QPaintDevice& device, QPointF originPixels, const std::string& subject)
    : device_(device), subject_(subject), origin_(originPixels),
      unitX_(device.logicalDpiX() / tenthsOfMmPerInch),
      unitY_(device.logicalDpiY() / tenthsOfMmPerInch) {
    if (!painter_.begin(&device_))
        throw PrinterError(text::substitute(
            text::translate("Drucken", "%1 konnte den Ausdruck nicht beginnen"), {subject_}));
    // A default font copies the application's, which the window narrows;
    // the printed face keeps its own width.
    font_.setStretch(QFont::Unstretched);
    font_.setKerning(false);
    font_.setHintingPreference(QFont::PreferNoHinting);
    font_.setStyleStrategy(QFont::PreferOutline);
}

PainterCanvas::~PainterCanvas() {
    if (painter_.isActive())
        painter_.end();
}

void PainterCanvas::finish() {
    if (!painter_.end())
        throw PrinterError(text::substitute(
            text::translate("Drucken", "%1 konnte den Ausdruck nicht abschließen"), {subject_}));
}

void PainterCanvas::setScale(double scale) {
    unitX_ = device_.logicalDpiX() / tenthsOfMmPerInch * scale;
    unitY_ = device_.logicalDpiY() / tenthsOfMmPerInch * scale;
    fontDirty_ = true;
}

void PainterCanvas::turnUpsideDown() {
    painter_.setWorldTransform(QTransform(-1, 0, 0, -1, device_.width(), device_.height()));
}

QPointF PainterCanvas::toDevice(Point p) const {
    return {origin_.x() + p.x * unitX_, origin_.y() - p.y * unitY_};
}

void PainterCanvas::setFontName(std::string_view name) {
    font_.setFamily(fromUtf8(name));
    fontDirty_ = true;
}

void PainterCanvas::setFontHeight(int height) {
    fontHeight_ = height;
    fontDirty_ = true;
}

void PainterCanvas::setFontItalic(bool italic) {
    font_.setItalic(italic);
    fontDirty_ = true;
}

void PainterCanvas::setFontColour(Colour colour) {
    fontColour_ = QColor(colour.red, colour.green, colour.blue);
}

void PainterCanvas::setBrushColour(Colour colour) {
    brushColour_ = QColor(colour.red, colour.green, colour.blue);
}

void PainterCanvas::setPenWidth(int width) {
    penWidth_ = width;
}

void PainterCanvas::setTextBackgroundOpaque(bool opaque) {
    opaqueText_ = opaque;
}

// Scales the font so that its cell (ascent + descent) is fontHeight_ page
// units: measured once at a reference size, then set in proportion, since
// a scalable face's metrics grow linearly with its size.
void PainterCanvas::applyFont() {
    if (!fontDirty_)
        return;
    constexpr double referencePoints = 100.0;
    font_.setPointSizeF(referencePoints);
    const double referenceCell = QFontMetricsF(font_, &device_).height();
    const double wantedCell = fontHeight_ * unitY_;
    if (referenceCell > 0 && wantedCell > 0)
        font_.setPointSizeF(referencePoints * wantedCell / referenceCell);
    painter_.setFont(font_);
    fontDirty_ = false;
}

void PainterCanvas::applyPen() {
    QPen pen(Qt::black, penWidth_ * (unitX_ + unitY_) / 2, Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    painter_.setPen(pen);
}

int PainterCanvas::textWidth(std::string_view text) {
    applyFont();
    const double advance = QFontMetricsF(font_, &device_).horizontalAdvance(fromUtf8(text));
    return static_cast<int>(std::lround(advance / unitX_));
}

void PainterCanvas::drawText(Point topLeft, std::string_view text) {
    applyFont();
    const QString string = fromUtf8(text);
    const QFontMetricsF metrics(font_, &device_);
    const QPointF top = toDevice(topLeft);
    if (opaqueText_)
        painter_.fillRect(
            QRectF(top.x(), top.y(), metrics.horizontalAdvance(string), metrics.height()),
            brushColour_);
    painter_.setPen(fontColour_);
    painter_.drawText(QPointF(top.x(), top.y() + metrics.ascent()), string);
}

QPolygonF PainterCanvas::toDevice(std::span<const Point> points) const {
    QPolygonF polygon;
    for (Point p : points)
        polygon << toDevice(p);
    return polygon;
}

void PainterCanvas::drawPolygon(std::span<const Point> corners) {
    applyPen();
    painter_.setBrush(brushColour_);
    painter_.drawPolygon(toDevice(corners));
}

void PainterCanvas::drawPolyline(std::span<const Point> points) {
    applyPen();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(toDevice(points));
}

} // namespace trelvino::print
