// The outline QPainter fills when it strokes a closed outline with a wide solid pen and bevelled joins.
#pragma once

#include <QPolygonF>
#include <QVector>

namespace BevelStroke {

// The two rings the painter's stroker lays along the closed polygon, corners as given, for a pen of the
// given width: the edges pushed out to the left of the way round, then to the right on the way back,
// each joined to the next across the corner, or back through the corner where the two cross or turn
// sharply inward. Filled by the non-zero rule, they are the stroke, point for point as the painter
// makes it. Empty when no two neighbouring corners differ.
QVector<QPolygonF> closedOutline(const QPolygonF &polygon, double width);

} // namespace BevelStroke
