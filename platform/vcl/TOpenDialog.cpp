/*
 * Keeps the filter and the last name between runs; the modal seam does the asking.
 */
#include "platform/vcl/TOpenDialog.h"

#include "platform/vcl/ModalSeam.h"
#include "platform/vcl/QtText.h"

#include <QVariant>
#include <QWidget>

TOpenDialog::TOpenDialog(QWidget* placeholder)
    : TComponent(placeholder->objectName().toStdString()),
      filter_(FromQt(placeholder->property("Filter").toString())) {
    placeholder->hide();
}

bool TOpenDialog::Execute() {
    std::string chosen;
    if (!Modal().OpenDialog({filter_, fileName_}, chosen)) {
        // Leaves fileName_ as it was, so the next run opens on the earlier name.
        return false;
    }
    fileName_ = chosen;
    return true;
}
