// The program's own file dialog instead of the platform's, its detail list fitted to its width.
#pragma once

class QFileDialog;

namespace filedialogs {

// The program's own file dialog instead of the platform's, so that it speaks the interface's language and wears its
// look. From its first showing on, its detail list gives its size, type and date columns the room of their texts and
// the name column the rest, so that the list never scrolls sideways nor cuts a caption at the size the dialog opens
// with, and its side bar of places takes the width of its entries (two fifths of the dialog at most) and never scrolls
// sideways. Options set after it must keep QFileDialog::DontUseNativeDialog.
void useOwnDialog(QFileDialog &dialog);

} // namespace filedialogs
