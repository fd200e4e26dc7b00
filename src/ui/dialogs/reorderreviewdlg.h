#pragma once

#include "database/reorder.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace tovanel::ui {

// The review of a reorder before it is applied: what matched (by key or by
// name, with both names), what is new and what of the reference was not
// found, each tab with its count, for the options chosen below them. Nothing
// changes until Apply, not even the services copied from the reference:
// they go into a copy of the list, and the caller makes copies() and then
// the reorder with options() one step.
class ReorderReviewDialog final : public QDialog {
    Q_OBJECT
  public:
    // Copies the reference's services at the given positions (0-based, one
    // kind) into `target`; true when it changed.
    using CopyFromReference =
        std::function<bool(CTovanelDoc& target, ServiceKind, const std::vector<std::size_t>&)>;
    // One copy the user made, in the order made.
    struct Copy {
        ServiceKind kind;
        std::vector<std::size_t> positions;
    };

    ReorderReviewDialog(const CTovanelDoc& current, const CTovanelDoc& reference, bool keepFavorites,
                        CopyFromReference copy, QWidget* parent);
    ~ReorderReviewDialog() override;

    ReorderOptions options() const;
    // The copies to make before the reorder, in their order.
    const std::vector<Copy>& copies() const { return m_copies; }
    // The outcome of the options shown, as the reorder would give it now.
    const ReorderResult& preview() const { return m_preview; }

  private:
    void updatePreview();
    void copySelected();

    // The list with the copies made so far; the open list stays as it is.
    std::unique_ptr<CTovanelDoc> m_work;
    std::vector<Copy> m_copies;
    const CTovanelDoc& m_reference;
    bool m_keepFavorites;
    CopyFromReference m_copy;
    ReorderResult m_preview;

    QCheckBox* m_keepNames;
    QRadioButton* m_atEnd;
    QRadioButton* m_beside;
    QRadioButton* m_delete;
    QTabWidget* m_tabs;
    QTableWidget* m_matched;
    QTableWidget* m_new;
    QTableWidget* m_notFound;
    QPushButton* m_copyButton;
    QLabel* m_summary;
};

} // namespace tovanel::ui
