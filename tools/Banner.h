#pragma once

#include <QImage>

// The main window's left strip (73 x 265): the product name from top to bottom, one large
// letter under another, over a blue-to-green shade and a few plain shapes.
QImage Banner();
