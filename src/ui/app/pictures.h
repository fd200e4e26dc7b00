#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace tovanel::ui {

// The program's own pictures, drawn at run time.
QPixmap splashPicture();
QPixmap aboutPicture(QSize size);
// Image `index` of the toolbar strip (16 x 15 each).
QIcon toolbarImage(int index);

} // namespace tovanel::ui
