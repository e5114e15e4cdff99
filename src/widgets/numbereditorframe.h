// The shared look of the number editors: a 120x26 rounded box with a line edit and two arrow buttons.
#pragma once

class QLineEdit;
class QPushButton;
class QWidget;

struct NumberEditorParts
{
    QLineEdit *edit = nullptr; // "m_pEdit": maximum length 10, centred, no validator
    QPushButton *add = nullptr; // "pBtnAdd"
    QPushButton *subtract = nullptr; // "pBtnSubtract"
};

// Builds the editor's children and layout into editor (fixed size 120x26).
NumberEditorParts buildNumberEditor(QWidget *editor);
// Names the arrow buttons for a screen reader in the interface language; call again on a language change.
void nameNumberEditorButtons(QWidget *editor);
// Paints the editor's rounded dark background and masks it to its corners; call from paintEvent.
void paintNumberEditor(QWidget *editor);
