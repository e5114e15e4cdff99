// A file dialog's detail list that fits its width: the name column takes the room the other columns leave.
#pragma once

class QFileDialog;

namespace filedialogs {

// From its first showing on, the dialog's detail list gives its size, type and date columns the room of their texts
// and the name column the rest, so that the list never scrolls sideways nor cuts a caption at the size the dialog
// opens with.
void fitDetailColumns(QFileDialog &dialog);

} // namespace filedialogs
