#pragma once

#include <QImage>

// The window's 32 x 32 icon in the 16 colours of the standard palette: a grey machine in a
// yellow frame taking a white sheet ruled in blue at its top, on a red ground.
QImage Icon();
