#pragma once
// The program's own cursor and icon, compiled into the program.

#include <QCursor>
#include <QIcon>

// "TOPLEFT_CURSOR": a corner mark whose hot spot (0, 0) marks where a pile's top-left corner
// goes while the pile is moved or placed.
QCursor TopLeftCursor();
// "ICON_1": the application's icon.
QIcon ProgramIcon();
