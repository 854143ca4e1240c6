// Window titles shown whole. A title bar is as wide as its window, so a small window (a login
// box, a message) cuts its caption off ("Login Zentavo - Sta…"); these helpers give the width a
// window needs for its whole caption with the title bar's icon and buttons, at the fonts in use.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace TitleFit {

// Width in pixels of a title bar that shows the title whole.
int widthFor(const QString& title);

// Widens a window to widthFor(its title) where it is narrower (never beyond maxWidth when that is
// given, 0 meaning no limit).
void widen(QWidget* window, int maxWidth = 0);

// Makes a message box at least widthFor(its title) wide; the box lays itself out again when it is
// shown, so the room is kept by a spacer in its layout.
void fitMessageBox(QMessageBox& box);

} // namespace TitleFit
