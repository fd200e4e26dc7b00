#pragma once

#include "database/merge.h"
#include "database/servicesearch.h"
#include "widgets/elidedlabel.h"
#include "widgets/onelinelabel.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace tovanel {
class CTovanelDoc;
}

namespace tovanel::ui {

// What a drag from the list beside yours carries: the table and its
// positions, ascending.
inline constexpr char kOtherRowsMime[] = "application/x-tovanel-other-rows";
struct OtherRows {
    ServiceKind kind = ServiceKind::Tv;
    std::vector<int> positions;
};
QByteArray encodeOtherRows(const OtherRows& rows);
std::optional<OtherRows> decodeOtherRows(const QMimeData* data);

// The rows of the list beside yours: the services of one table of the other
// list that the name filter (and "only what mine lacks") leaves, each marked
// against your list by the merge's rules.
class OtherListModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { kColMark, kColService, kColumnCount };

    // The lists compared; without both nothing is listed.
    void setLists(const CTovanelDoc* yours, const CTovanelDoc* other);
    void setKind(ServiceKind kind);
    ServiceKind kind() const { return m_kind; }
    void setFilter(const QString& text);
    void setOnlyMissing(bool only);
    bool onlyMissing() const { return m_onlyMissing; }
    // Your list changed: every row is marked again.
    void remark();

    int positionOfRow(int row) const;
    int rowOfPosition(int position) const;
    const MergeMarking& marking() const { return m_marking; }
    struct Counts {
        std::size_t missing = 0;
        std::size_t present = 0;
        std::size_t differing = 0;
    };
    Counts counts() const { return m_counts; }
    // The tool tip of a row: its mark, and the fields that differ.
    QString markText(int position) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

  private:
    void mark();
    void rebuildRows();

    const CTovanelDoc* m_yours = nullptr;
    const CTovanelDoc* m_other = nullptr;
    ServiceKind m_kind = ServiceKind::Tv;
    ServiceNameFilter m_filter;
    bool m_onlyMissing = false;
    MergeMarking m_marking;
    Counts m_counts;
    std::vector<int> m_rows;
};

// The list beside yours, read only: its file's name, a name filter, "only
// what mine lacks", its rows with their marks and a line counting them, and
// the buttons that copy from it. Beside the favourite page it lists the other
// list's groups instead. It only shows and asks; the copies are made by
// whoever listens to its requests.
class OtherListPane final : public QWidget {
    Q_OBJECT
  public:
    explicit OtherListPane(QWidget* parent = nullptr);

    OtherListModel& model() const { return *m_model; }
    QLabel& title() const { return *m_title; }
    QLineEdit& filter() const { return *m_filter; }
    QCheckBox& onlyMissing() const { return *m_onlyMissing; }
    QTableView& table() const { return *m_table; }
    QLabel& status() const { return *m_status; }
    QPushButton& copyButton() const { return *m_copy; }
    QPushButton& copyAnywayButton() const { return *m_copyAnyway; }
    QPushButton& takeValuesButton() const { return *m_takeValues; }
    QCheckBox& nameToo() const { return *m_nameToo; }
    QListWidget& groups() const { return *m_groups; }
    QPushButton& copyGroupButton() const { return *m_copyGroup; }
    QCheckBox& withMissing() const { return *m_withMissing; }

    // The other list's file name ("" while it has none: read from the receiver).
    void setTitle(const QString& name);
    // Beside the favourite page: the groups instead of the services.
    void showGroups(bool groups);
    bool groupsShown() const;
    void fillGroups(const CTovanelDoc* other);
    // The marks again, after your list changed.
    void remark();

    // The other list's positions selected, ascending.
    std::vector<int> selectedPositions() const;
    void selectPositions(const std::vector<int>& positions);
    // The name of the group selected; nothing when none is.
    std::optional<std::string> selectedGroup() const;

    // The width the user last gave it.
    QSize sizeHint() const override;
    void rememberWidth(int width);

  signals:
    void copyRequested();
    void copyAnywayRequested();
    void takeValuesRequested();
    void copyGroupRequested();

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void retranslate();
    void updateStatus();
    void updateButtons();
    void showContextMenu(const QPoint& at);

    OtherListModel* m_model = nullptr;
    ElidedLabel* m_title = nullptr;
    QString m_name;
    QLineEdit* m_filter = nullptr;
    QCheckBox* m_onlyMissing = nullptr;
    QStackedWidget* m_stack = nullptr;
    QTableView* m_table = nullptr;
    OneLineLabel* m_status = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_copyAnyway = nullptr;
    QPushButton* m_takeValues = nullptr;
    QCheckBox* m_nameToo = nullptr;
    QListWidget* m_groups = nullptr;
    QPushButton* m_copyGroup = nullptr;
    QCheckBox* m_withMissing = nullptr;
    QWidget* m_serviceButtons = nullptr;
    QWidget* m_groupButtons = nullptr;
};

} // namespace tovanel::ui
