#pragma once

#include "database/servicerename.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tovanel::ui {

class RenamePreviewModel;

// "Toplu yeniden adlandır…": the operations, a preview of every name that
// changes (with what is cut, refused or shared) and the counts, updated on
// each keystroke. OK is possible only when names change and none is refused.
class RenameManyDialog final : public QDialog {
    Q_OBJECT
  public:
    // Another list to take names from: the one shown beside, or one the user
    // chooses (null when the choice is cancelled or the file is refused).
    using OtherListChooser = std::function<std::unique_ptr<CTovanelDoc>()>;

    // `positions`: the services to rename, ascending; `selected` says whether
    // they are the selection or the rows shown. `beside` (may be null) is the
    // second list open beside this one.
    RenameManyDialog(const CTovanelDoc& doc, ServiceKind kind, std::vector<std::size_t> positions,
                     bool selected, const CTovanelDoc* beside, OtherListChooser chooser, QWidget* parent);
    ~RenameManyDialog() override;

    const RenamePreview& preview() const { return m_preview; }
    RenameOperations operations() const;

    void accept() override;

  private:
    void updatePreview();
    void takeNamesFromOtherList(bool on);
    void restoreOperations();
    void rememberOperations() const;

    const CTovanelDoc& m_doc;
    ServiceKind m_kind;
    std::vector<std::size_t> m_positions;
    const CTovanelDoc* m_beside;
    OtherListChooser m_chooser;
    std::unique_ptr<CTovanelDoc> m_chosen;
    const CTovanelDoc* m_other = nullptr; // names are taken from it when set

    QLineEdit* m_find;
    QLineEdit* m_replace;
    QCheckBox* m_regex;
    QCheckBox* m_matchCase;
    QLabel* m_patternError;
    QLineEdit* m_stripPrefix;
    QLineEdit* m_stripSuffix;
    QCheckBox* m_trim;
    QComboBox* m_case;
    QLineEdit* m_addPrefix;
    QLineEdit* m_addSuffix;
    QPushButton* m_fromOther;
    QTableView* m_table;
    QLabel* m_counts;
    QPushButton* m_ok;
    RenamePreviewModel* m_model;
    RenamePreview m_preview;
};

} // namespace tovanel::ui
