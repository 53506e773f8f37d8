/*
 * Holds one program-wide seam pointer, which it does not own, and answers with the static Qt seam
 * while that is null.
 */
#include "platform/vcl/ModalSeam.h"

#include "platform/vcl/QtModalSeam.h"

namespace {

QtModalSeam qtSeam;
ModalSeam* installed = nullptr;

} // namespace

ModalSeam& Modal() {
    return installed != nullptr ? *installed : qtSeam;
}

void InstallModalSeam(ModalSeam* seam) {
    installed = seam;
}
