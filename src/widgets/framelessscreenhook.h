// Makes Windows recompute a native frameless window's frame when it moves to another screen.
#pragma once

class QWidget;

void installFramelessScreenHook(QWidget *window);
