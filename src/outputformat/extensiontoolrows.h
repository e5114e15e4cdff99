// The extension tool list shared by measurements and status tools: its rows, and spreading a tool into the states
// and the current device and taking it out again.
#pragma once

#include "outputformat/formattabcontroller.h"

#include "outputmodel/shareditems.h"

#include <array>
#include <string>

class QPushButton;

namespace dravel::om {

class ExtensionToolRows : public FormatTabController
{
public:
    explicit ExtensionToolRows(FormatPageContext &context);

    // Appends a row with the name and its edit and delete buttons, both carrying the row's item and uuid.
    std::array<QPushButton *, 2> addRow(const QString &name, const QString &uuid);
    void removeRow(const QWidget *button);
    // Cuts every button of the list and empties it.
    void clear();
    // Puts a new extension tool into every state and into the current device's tools.
    void spreadTool(FormatView &view, const ToolItem &tool, const char *logText);
    // Takes an extension tool out of every state (by name) and out of the current device's tools (by uuid); true when
    // the device held it.
    bool withdrawTool(FormatView &view, const std::string &name, const std::string &uuid);
    void showLimitMessage(const QString &text);
};

} // namespace dravel::om
