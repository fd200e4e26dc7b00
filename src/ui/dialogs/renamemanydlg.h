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
class QRadioButton;
class QTableView;

namespace tovanel::ui {

class RenamePreviewModel;

// The services a rename may cover, as table positions in ascending order, and
// the one the dialog offers first. The user picks among them in the dialog.
struct RenameScope {
    enum class Choice { Selected, Shown, All };
    std::vector<std::size_t> selected;
    std::vector<std::size_t> shown; // the rows the name and table filters leave
    std::vector<std::size_t> all;
    Choice choice = Choice::Shown;

    const std::vector<std::size_t>& positions() const {
        return choice == Choice::Selected ? selected : choice == Choice::Shown ? shown : all;
    }
    // The selection when there is one the user made, else the rows shown.
    // The row a list selects by itself when it opens is no choice of the
    // user's: renaming just that one service is hardly ever what Ctrl+H
    // was pressed for.
    static RenameScope offered(std::vector<std::size_t> selected, bool selectedByUser,
                               std::vector<std::size_t> shown, std::vector<std::size_t> all);
};

// "Toplu yeniden adlandır…": the operations, a preview of every name that
// changes (with what is cut, refused or shared) and the counts, updated on
// each keystroke. OK is possible only when names change and none is refused.
class RenameManyDialog final : public QDialog {
    Q_OBJECT
  public:
    // Another list to take names from: the one shown beside, or one the user
    // chooses (null when the choice is cancelled or the file is refused).
    using OtherListChooser = std::function<std::unique_ptr<CTovanelDoc>()>;

    // `scope`: the services the user may rename, with the choice offered
    // first. `beside` (may be null) is the second list open beside this one.
    RenameManyDialog(const CTovanelDoc& doc, ServiceKind kind, RenameScope scope, const CTovanelDoc* beside,
                     OtherListChooser chooser, QWidget* parent);
    // `positions`: the selection when `selected`, else the rows shown; the
    // whole table is the third choice.
    RenameManyDialog(const CTovanelDoc& doc, ServiceKind kind, std::vector<std::size_t> positions,
                     bool selected, const CTovanelDoc* beside, OtherListChooser chooser, QWidget* parent);
    ~RenameManyDialog() override;

    const RenamePreview& preview() const { return m_preview; }
    RenameScope::Choice scopeChoice() const { return m_scope.choice; }
    RenameOperations operations() const;

    void accept() override;

  private:
    void chooseScope(RenameScope::Choice choice);
    void updatePreview();
    void takeNamesFromOtherList(bool on);
    void restoreOperations();
    void rememberOperations() const;

    const CTovanelDoc& m_doc;
    ServiceKind m_kind;
    RenameScope m_scope;
    const CTovanelDoc* m_beside;
    OtherListChooser m_chooser;
    std::unique_ptr<CTovanelDoc> m_chosen;
    const CTovanelDoc* m_other = nullptr; // names are taken from it when set

    QRadioButton* m_scopeSelected;
    QRadioButton* m_scopeShown;
    QRadioButton* m_scopeAll;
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
