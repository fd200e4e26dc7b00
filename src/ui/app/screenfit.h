#pragma once

class QMainWindow;

namespace tovanel::ui {

// Shows the main window for the first time. When the window at the form's
// size is larger than the screen's available area (a large scale factor on a
// small screen), it opens maximised instead, so that the child resizer scales
// the form into the screen and the menu bar stays on it.
void showOnScreen(QMainWindow& frame);

} // namespace tovanel::ui
