// The look of the project pages and dialogs: buttons and lists, by the object names and properties of their forms.
#include "projects/projectpagestyle.h"

// Holds two Qt style sheets as raw strings, one for the project pages and one for the project
// dialogs. Rules find their widgets by class, by dynamic property such as type="all-radius", or by
// object name, so renaming a widget or property in a form drops its look without an error. Where
// two rules match with equal weight the later one wins: a checked all-radius button under the
// mouse keeps its checked border because :checked stands after :hover.
const char *const ProjectPageStyleSheet = R"(
QPushButton[type="project_manage"] {
    padding: 0px 14px;
    border: 1px solid #2C89FF;
    border-radius: 4px;
    background-color: #17263A;
    color: #D7E1EE;
}
QPushButton[type="project_manage"]:hover { background-color: #2C89FF; color: #FFFFFF; }
QPushButton[type="all-radius"] {
    padding: 0px 12px;
    border: 1px solid #2A3B50;
    border-radius: 17px;
    background-color: #17263A;
    color: #D7E1EE;
}
QPushButton[type="all-radius"]:hover { border-color: #2C89FF; color: #FFFFFF; }
QPushButton[type="all-radius"]:checked { background-color: #1F6FD6; border-color: #1F6FD6; color: #FFFFFF; }
QPushButton[type="all-radius"]:disabled { border-color: #22344A; color: #5A6B80; }
QPushButton#pb_project_export, QPushButton#pb_project_copy, QPushButton#pb_project_delete, QPushButton#pb_project_edit {
    min-width: 30px;
    min-height: 30px;
    border: none;
    background-color: transparent;
}
QListWidget[dialog_type="exec_base"] { border: none; background-color: transparent; }
QListWidget[dialog_type="exec_base"]::item:selected { background-color: transparent; }
QStackedWidget#stackedWidget, QStackedWidget#stackedWidget > QWidget { background-color: transparent; }
)";

// ProjectNameDialog applies this through QLatin1String, so the text must stay within Latin-1. The
// pushButton_ok rule follows the shared rule for the same button and overrides its border, fill
// and text colour; put first, it would lose to the shared one.
const char *const ProjectDialogStyleSheet = R"(
QPushButton#pushButton_ok, QPushButton#pushButton_Cancel, QPushButton#pb_select_project {
    padding: 0px 14px;
    border: 1px solid #2A3B50;
    border-radius: 4px;
    background-color: #17263A;
    color: #D7E1EE;
}
QPushButton#pushButton_ok { border-color: #1F6FD6; background-color: #1F6FD6; color: #FFFFFF; }
QPushButton#pushButton_ok:hover { background-color: #1A63C2; }
QPushButton#pushButton_Cancel:hover, QPushButton#pb_select_project:hover { border-color: #2C89FF; color: #FFFFFF; }
QTextEdit { border: 1px solid #2A3B50; border-radius: 4px; background-color: #121820; color: #D7E1EE; }
)";
