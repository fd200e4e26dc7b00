#pragma once

#include "database/servicesearch.h"
#include "database/tovaneldoc.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace tovanel::ui {

// The table page's columns, in the CSV export's order.
enum TableColumn : int {
    kColPosition,
    kColName,
    kColSatellite,
    kColFrequency,
    kColPolarisation,
    kColSymbolRate,
    kColServiceId,
    kColVideoPid,
    kColAudioPid,
    kColPcrPid,
    kColPmtPid,
    kColScrambled,
    kColLocked,
    kColSkip,
    kColFavourites,
    kColumnCount
};

// What the filter row above the table leaves.
struct TableFilter {
    QString nameText;
    int satellite = -1; // -1: every satellite
    int cas = 0;        // 0 all, 1 scrambled, 2 free
    int locked = 0;     // 0 all, 1 set, 2 clear
    int skip = 0;       // as locked
    int group = -2;     // -2 any, -1 in no group, else that group
    bool empty() const {
        return nameText.isEmpty() && satellite < 0 && cas == 0 && locked == 0 && skip == 0 && group == -2;
    }
};

// One service table of the document as rows and columns. It reads the image
// itself: what it keeps is the order of the rows shown (table positions after
// the filter and the sort) and the favourite groups of each service, both
// rebuilt by refresh() after any change of the document. It never writes;
// an edit goes to the page through the editor set with setEditor().
class ServiceTableModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ServiceTableModel(const CTovanelDoc& doc, QObject* parent = nullptr);

    ServiceKind kind() const { return m_kind; }
    void setKind(ServiceKind kind);
    const TableFilter& filter() const { return m_filter; }
    void setFilter(const TableFilter& filter);
    // -1: the list's own order.
    void setSort(int column, bool descending);
    int sortColumn() const { return m_sortColumn; }
    bool descending() const { return m_descending; }
    // Reads the table again: its count, the groups, the filter and the sort.
    void refresh();

    // The table position row `row` shows; -1 outside the rows.
    int positionOfRow(int row) const;
    // The row showing a table position; -1 when the filter hides it.
    int rowOfPosition(int position) const;
    const std::vector<int>& shownPositions() const { return m_rows; }
    // The used services of the table.
    int totalCount() const { return static_cast<int>(m_rowOf.size()); }
    // The filter hides at least one service.
    bool hidesRows() const { return m_rows.size() != m_rowOf.size(); }
    // Whether group `group` holds the service at `position`.
    bool inGroup(int position, int group) const;

    // Takes a value edited in a cell (CheckStateRole for the flags, EditRole
    // for the others); true when it was stored.
    using Editor = std::function<bool(int position, int column, const QVariant& value)>;
    void setEditor(Editor editor) { m_editor = std::move(editor); }

    // The column's title in the interface's language.
    static QString columnTitle(int column);
    // The column's name in the CSV header.
    static const char* columnKey(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  private:
    void rebuild();
    bool passes(const ConstService& s, int position) const;
    void sortRows();
    QString favouritesText(int position) const;

    const CTovanelDoc& m_doc;
    ServiceKind m_kind = ServiceKind::Tv;
    TableFilter m_filter;
    ServiceNameFilter m_nameFilter;
    int m_sortColumn = -1;
    bool m_descending = false;
    // Row -> table position, and table position -> row (-1 when hidden).
    std::vector<int> m_rows;
    std::vector<int> m_rowOf;
    // A bit per favourite group that holds the service.
    std::vector<std::uint16_t> m_groupsOf;
    std::vector<QString> m_groupNames;
    std::vector<QString> m_satelliteNames;
    Editor m_editor;
};

} // namespace tovanel::ui
