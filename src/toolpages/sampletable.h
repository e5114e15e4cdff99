// The sample table of the sample library pages: one row per label with the pictures of its samples, and the point
// size that fits the labels over the pictures.
#pragma once

#include "toolpages/charroi.h"

#include <QString>

#include <functional>
#include <vector>

class QTableWidget;

// The point size (32 down to 16) at which all labels joined in library order fit into the summed picture widths in
// the application's default font; 32 for an empty library.
int sampleLabelFontSize(const std::vector<CharROI> &samples);

// Rebuilds the table: one row of rowHeight per character of characters that labels a sample, rows in character code
// order, each a centred label and a strip of cellWidth cells (picture and delete button carrying the sample's library
// index in its "index" property). Samples whose label is not one of the characters get no row. onDelete receives
// the index of a clicked delete button.
void fillSampleTable(QTableWidget *table, const std::vector<CharROI> &samples, const QString &characters, int cellWidth,
                     int rowHeight, const std::function<void(int index)> &onDelete);
