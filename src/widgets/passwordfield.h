// The sensor lock password fields: what may be typed, masking, and the eye button that shows the text.
#pragma once

class QLineEdit;
class QPushButton;

// 6 to 8 characters from letters, digits and @ ! ~ _ $: nothing else and no ninth character
// can be typed. The field echoes as a password.
void setupPasswordField(QLineEdit *field);

// The checkable eye button: its icon follows its state, and a click shows the field's text
// when checked and masks it when not.
void setupPasswordEye(QPushButton *eye, QLineEdit *field);

// Masks the field again and unchecks its eye button.
void maskPasswordField(QPushButton *eye, QLineEdit *field);
