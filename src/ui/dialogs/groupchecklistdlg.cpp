/*
 * Shows a modal checklist of favourite groups and returns the ids of those ticked on OK, or
 * nullopt when the dialog is cancelled or closed.
 */
#include "dialogs/groupchecklistdlg.h"

#include "platform/formdialog.h"
#include "platform/language.h"
#include "resources/translate.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tovanel::ui {

std::optional<std::vector<int>> askFavouriteGroups(QWidget* parent,
                                                   const std::vector<std::pair<int, QString>>& groups,
                                                   const std::vector<int>& checked) {
    QDialog dlg(parent);
    dlg.setWindowTitle(uiText("Table", TOVANEL_TR("Table", "Favori gruplar")));
    auto* list = new QListWidget(&dlg);
    list->setToolTip(uiText("Table", TOVANEL_TR("Table", "İşaretli gruplar seçili servisleri tutar.")));
    for (const auto& [group, name] : groups) {
        auto* item = new QListWidgetItem(name, list);
        // The group id is stored in UserRole, so the result does not depend on the names. A group
        // is ticked when its id appears anywhere in checked.
        item->setData(Qt::UserRole, group);
        item->setCheckState(
            std::find(checked.begin(), checked.end(), group) != checked.end() ? Qt::Checked : Qt::Unchecked);
    }
    auto* buttons = new QDialogButtonBox(&dlg);
    buttons->addButton(uiText("Dialog", kOkText), QDialogButtonBox::AcceptRole);
    buttons->addButton(uiText("Dialog", kCancelText), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // Any close other than OK, Escape included, yields nullopt, so the caller can tell a cancel
    // from an empty choice.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    std::vector<int> result;
    // Ids come back in list order, which is the order of groups; when none is ticked, the result
    // is an empty vector.
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->checkState() == Qt::Checked)
            result.push_back(list->item(r)->data(Qt::UserRole).toInt());
    return result;
}

} // namespace tovanel::ui
