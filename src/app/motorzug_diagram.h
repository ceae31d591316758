// The thrust-line diagram: the fuselage nose seen from above, drawn by the
// program on a transparent picture of 173 x 220 pixels.
#pragma once

class QPixmap;

namespace trelvino::app {

QPixmap drawMotorzugDiagram();

} // namespace trelvino::app
