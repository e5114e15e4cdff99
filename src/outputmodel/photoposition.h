// Photo positions in the sensor's output strings: "S<n>_X_Y_angle" for a compensation run, "S<n>,X,Y,angle" for a
// transform check.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace dravel::om {

struct PhotoPosition
{
    bool transformCheck = false; // the comma form
    bool s1 = false; // the string starts with "S1" (so does "S12")
    std::array<double, 3> values {}; // X, Y, angle; a number that cannot be read is 0
};

// The first photo position in the string, by its third character; none for any other string.
std::optional<PhotoPosition> parsePhotoPosition(const QString &text);

} // namespace dravel::om
