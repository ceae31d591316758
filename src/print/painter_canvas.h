// The canvas on a Qt paint device (a printer): tenths of a millimetre with
// y upwards mapped to the device's pixels with y downwards.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include "print/canvas.h"

class QPaintDevice;

namespace trelvino::print {

// The page origin lies at originPixels in the device's own coordinates.
// Opens a painter on the device for the lifetime of the object; the
// destructor ends it (which, on a printer, sends the page) unless finish()
// already did. PrinterError when the device cannot be opened; its message
// begins with the subject, e.g. "Der Drucker „PDF“".
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPaintDevice& device, QPointF originPixels, const std::string& subject);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    // Ends the painter; PrinterError when the device reports a failure.
    void finish();
    // Draws everything from now on shrunk by the factor about the origin
    // (texts, lines and pens alike); widths are still given in page units.
    void setScale(double scale);
    // Draws everything from now on turned half round on the device's page.
    void turnUpsideDown();

    void setFontName(std::string_view name) override;
    void setFontHeight(int height) override;
    void setFontItalic(bool italic) override;
    void setFontColour(Colour colour) override;
    void setBrushColour(Colour colour) override;
    void setPenWidth(int width) override;
    void setTextBackgroundOpaque(bool opaque) override;

    int textWidth(std::string_view text) override;
    void drawText(Point topLeft, std::string_view text) override;
    void drawPolygon(std::span<const Point> corners) override;
    void drawPolyline(std::span<const Point> points) override;

private:
    QPointF toDevice(Point p) const;
    QPolygonF toDevice(std::span<const Point> points) const;
    void applyFont();
    void applyPen();

    QPaintDevice& device_;
    std::string subject_;
    QPointF origin_;
    QPainter painter_;
    double unitX_; // device pixels per tenth of a millimetre
    double unitY_;

    QFont font_;
    int fontHeight_ = 0;
    bool fontDirty_ = true;
    QColor fontColour_ = Qt::black;
    QColor brushColour_ = Qt::white;
    int penWidth_ = 1;
    bool opaqueText_ = true;
};

} // namespace trelvino::print
