// What a project name may hold: it also names files, so the characters files cannot carry are refused.
#pragma once

class QObject;
class QValidator;

// Any number of characters other than \ / : * ? " < > |.
QValidator *createProjectNameValidator(QObject *parent);
