// Draws the thrust-line diagram. Picture coordinates: 173 x 220, nose up.
// The overlay labels of the page sit on fixed points of it: "VM" on the
// firewall between the two arrowheads, "Einbaulänge" left of the length
// arrow, "Rumpfbreite" over the width arrow, "VK" between the two extension
// lines at the right.
#include "app/motorzug_diagram.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

namespace trelvino::app {

namespace {

const QColor wallBlue(1, 147, 221);
const QColor cowlingMagenta(221, 19, 123);

// The firewall plank: its left end lies further forward than its right end.
const QPointF firewallTopLeft(18, 160), firewallTopRight(143, 176);
constexpr double plankThickness = 14;
constexpr double centreX = 80;              // fuselage centre line
const QPointF axisAtFirewall(66, 168);      // engine axis meets the firewall
const QPointF propellerDriver(centreX, 56); // on the centre line

// The lengths here are small and never overflow, so no hypot().
double lengthOf(QPointF v) {
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double length = lengthOf(d);
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * 7;
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({tip, base + n * 3, base - n * 3}));
}

void doubleArrow(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

void drawWalls(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(wallBlue);
    p.drawRect(QRectF(18, 172, 7, 34));
    p.drawRect(QRectF(136, 188, 7, 18));
    QPolygonF plank({firewallTopLeft, firewallTopRight,
                     firewallTopRight + QPointF(0, plankThickness),
                     firewallTopLeft + QPointF(0, plankThickness)});
    p.drawPolygon(plank);
}

void drawCowling(QPainter& p) {
    QPainterPath outline;
    outline.moveTo(24, 156);
    outline.lineTo(24, 52);
    outline.quadTo(24, 40, 36, 40);
    outline.lineTo(124, 40);
    outline.quadTo(136, 40, 136, 52);
    outline.lineTo(136, 168);
    p.setPen(QPen(cowlingMagenta, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

// A stylised glow engine along its axis: crankcase, finned head, carburettor,
// driver and shaft. Drawn upright, then turned onto the inclined axis.
void drawEngine(QPainter& p) {
    const QPointF axis = propellerDriver - axisAtFirewall;
    const double length = lengthOf(axis);
    // The turn from upright (towards -y) onto the axis, its cosine and sine
    // taken straight from the axis.
    const double cosine = -axis.y() / length;
    const double sine = axis.x() / length;
    p.save();
    p.setTransform(QTransform(cosine, sine, -sine, cosine, axisAtFirewall.x(), axisAtFirewall.y()),
                   true);
    QLinearGradient metal(-16, 0, 16, 0);
    metal.setColorAt(0, QColor(110, 110, 110));
    metal.setColorAt(0.5, QColor(200, 200, 200));
    metal.setColorAt(1, QColor(95, 95, 95));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(-14, -46, 28, 40), 6, 6); // crankcase
    p.drawRect(QRectF(-6, -6, 12, 6));                 // back plate
    p.setBrush(QColor(150, 150, 150));
    for (int fin = 0; fin < 6; ++fin) // cylinder head fins
        p.drawRect(QRectF(14, -42 + fin * 5.5, 12, 3));
    p.drawRect(QRectF(-24, -34, 10, 10)); // carburettor
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(-4, -length + 4, 8, length - 50)); // shaft and driver
    p.drawRect(QRectF(-9, -length + 14, 18, 6));
    p.restore();
}

void drawCentreLine(QPainter& p) {
    QPen pen(Qt::black, 1, Qt::DashDotLine);
    p.setPen(pen);
    p.drawLine(QPointF(centreX, 0), QPointF(centreX, 200));
}

void drawDimensions(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    // installation length, beside the engine axis
    const QPointF axis = propellerDriver - axisAtFirewall;
    const QPointF normal = QPointF(-axis.y(), axis.x()) / lengthOf(axis);
    const QPointF offset = normal * -12;
    doubleArrow(p, axisAtFirewall + offset, propellerDriver + offset);
    // VM: two arrowheads on the firewall pointing at each other
    const double y = 169;
    p.drawLine(QPointF(axisAtFirewall.x() - 12, y), QPointF(axisAtFirewall.x(), y));
    arrowHead(p, QPointF(axisAtFirewall.x(), y), QPointF(axisAtFirewall.x() - 12, y));
    p.drawLine(QPointF(centreX + 12, y), QPointF(centreX, y));
    arrowHead(p, QPointF(centreX, y), QPointF(centreX + 12, y));
    // VK: extension lines at the levels of the firewall's two ends
    const double top = firewallTopLeft.y(), bottom = firewallTopRight.y();
    p.drawLine(QPointF(146, top), QPointF(172, top));
    p.drawLine(QPointF(146, bottom), QPointF(172, bottom));
    p.drawLine(QPointF(166, top - 12), QPointF(166, top));
    arrowHead(p, QPointF(166, top), QPointF(166, top - 12));
    p.drawLine(QPointF(166, bottom + 12), QPointF(166, bottom));
    arrowHead(p, QPointF(166, bottom), QPointF(166, bottom + 12));
    // fuselage width across the full outer width at the bottom
    doubleArrow(p, QPointF(18, 214), QPointF(143, 214));
}

} // namespace

void drawMotorzugDiagram(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    drawCowling(p);
    drawEngine(p);
    drawWalls(p);
    drawCentreLine(p);
    drawDimensions(p);
}

MotorzugDiagram::MotorzugDiagram(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1")); // no background: the backdrop shows through
}

void MotorzugDiagram::paintEvent(QPaintEvent*) {
    // Painted for the device at hand, so that a scaled screen gets the
    // lines at its own resolution rather than an enlarged picture.
    QPainter p(this);
    drawMotorzugDiagram(p);
}

} // namespace trelvino::app
