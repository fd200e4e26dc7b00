/*
 * Shows Qt's open and save dialogs. Each is built on the stack, starts in the stored start folder
 * with the standard filter, and runs modally. A cancelled dialog or an empty selection gives
 * nothing; otherwise the first selected path is returned.
 */
#include "platform/filechooser.h"

#include "platform/language.h"

#include <QFileDialog>

namespace tovanel::ui {

std::optional<QString> QtFileChooser::openFile(QWidget* parent) {
    QFileDialog dlg(parent, QString(), startFolder(), uiText("Dialog", kStdFilter));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be chosen for opening.
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::ReadOnly, false);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().front();
}

std::optional<QString> QtFileChooser::saveFile(QWidget* parent) {
    QFileDialog dlg(parent, QString(), startFolder(), uiText("Dialog", kStdFilter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // Qt appends this suffix to a name typed without one.
    dlg.setDefaultSuffix(QString::fromUtf8(kStdSuffix));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().front();
}

QtFileChooser& QtFileChooser::instance() {
    // Built on first use and shared by every caller.
    static QtFileChooser chooser;
    return chooser;
}

} // namespace tovanel::ui
