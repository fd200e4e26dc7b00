#pragma once

#include "database/reorder.h"

#include <QDialog>

#include <functional>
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
// changes until Apply; the caller then reorders with options().
class ReorderReviewDialog final : public QDialog {
    Q_OBJECT
  public:
    // Copies the reference's services at the given positions (0-based, one
    // kind) into the open list; true when the list changed.
    using CopyFromReference = std::function<bool(ServiceKind, const std::vector<std::size_t>&)>;

    // `current` is read again after each copy, so it must outlive the dialog.
    ReorderReviewDialog(const CTovanelDoc& current, const CTovanelDoc& reference, bool keepFavorites,
                        CopyFromReference copy, QWidget* parent);
    ~ReorderReviewDialog() override;

    ReorderOptions options() const;
    // The outcome of the options shown, as the reorder would give it now.
    const ReorderResult& preview() const { return m_preview; }

  private:
    void updatePreview();
    void copySelected();

    const CTovanelDoc& m_current;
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
