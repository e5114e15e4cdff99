// The title a project list entry is shown with.
#pragma once

#include "model/projectindex.h"

#include <QString>

// "P%1:%2": the serial number in at least three digits padded with "0" (a negative number keeps
// its sign in front: "P-001"), then the name or "-" when it is empty.
QString projectTitle(const ProjectIndex &index);
