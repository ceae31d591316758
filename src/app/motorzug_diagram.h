// The thrust-line diagram, drawn as vectors for the screen it is on (sharp
// at any device pixel ratio). Picture coordinates: 173 x 220, nose up.
#pragma once

#include <QWidget>

class QPainter;

namespace trelvino::app {

// Draws the diagram in picture coordinates; the background is left as it is.
void drawMotorzugDiagram(QPainter& painter);

class MotorzugDiagram : public QWidget {
    Q_OBJECT
public:
    explicit MotorzugDiagram(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace trelvino::app
