#pragma once

#include "database/blockmove.h"

#include <QColor>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tovanel::res {
struct MessageText;
}

namespace tovanel::ui {

class PopupChooser;

// A list box that leaves a request when Delete is pressed on a selected row
// and, when owner-drawn, paints each row in its own colour.
//
// The row interface never notifies: like the list control it stands in for,
// only the user's own selection changes reach the view.
class CColorListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit CColorListBox(bool ownerDrawn, QWidget* parent = nullptr);

    // Appends a row and stores its colour (0xRRGGBB, 0 for the system
    // colours) as the row's item data; the new row's index.
    int AddString(const QString& text, unsigned color = 0);
    // Inserts a row before `index` (-1 or past the end: appends); its index.
    int InsertString(int index, const QString& text, unsigned color = 0);
    // Removes a row; the number of rows left, -1 for an index outside the list.
    int DeleteString(int index);
    // Replaces a row's text and colour in place, keeping the selection.
    bool SetString(int index, const QString& text, unsigned color);
    // Replaces rows first..last with rowOf(r) (a value with .text and .color)
    // as one change: the view hears of the block once, not once a row, which
    // a drag of hundreds of rows would pay on every step.
    template <typename RowOf> void SetStrings(int first, int last, RowOf rowOf) {
        first = std::max(first, 0);
        last = std::min(last, count() - 1);
        if (first > last)
            return;
        {
            const QSignalBlocker quietModel(model());
            for (int r = first; r <= last; ++r) {
                const auto row = rowOf(r);
                setRowQuietly(r, row.text, row.color);
            }
        }
        rowsChanged(first, last);
    }
    void ResetContent();
    int GetCount() const { return count(); }
    // Selects a row (-1: none); false for an index outside the list.
    bool SetCurSel(int index);
    int GetCurSel() const { return selectedRow(); }
    QString GetText(int index) const;
    unsigned GetItemData(int index) const;
    bool SetItemData(int index, unsigned color);

    // The first selected row (the list's order), -1 for none.
    int selectedRow() const;
    // Every selected row, ascending, and how many there are.
    std::vector<int> selectedRows() const;
    int selectionCount() const { return static_cast<int>(selectedRows().size()); }
    // Selects exactly these rows quietly (ascending runs become one range
    // each), `current` the row with the focus, scrolled into view. Keeps the
    // anchor of a later Shift when it stays selected, else takes the first row.
    void selectRows(const std::vector<int>& rows, int current);

    // ---- The anchor of Shift selections ----------------------------------------
    // In a list that selects several rows, Shift with a click or a cursor key
    // selects from the anchor to that row. The anchor is the last row clicked
    // or moved to without Shift; the list's own default would keep the row of
    // the last press it saw itself, which the lists' own press handling skips.
    int anchorRow() const;
    void setAnchor(int row) { m_anchor = row; }
    // Selects anchor..row and makes `row` the current (moving) end.
    void extendTo(int row);
    bool ownerDrawn() const { return m_ownerDrawn; }

    // Asks the Delete question; the page holds the dispatcher while it is
    // open, so that no request runs under the question.
    using Asker = std::function<bool(const res::MessageText&)>;
    void setAsker(Asker ask) { m_ask = std::move(ask); }
    // The Delete question for the selection: `one` for a single row, `many`
    // with the count for several. False without an asker.
    bool askDeleteSelection(const res::MessageText& one, const res::MessageText& many) const;

    // Where right-click menus are shown (tests script it).
    void setPopupChooser(PopupChooser* chooser) { m_popups = chooser; }
    PopupChooser& popupChooser() const;

    // Rows that show records; a list with none shows a placeholder row.
    int realRows() const { return m_realRows; }
    void setRealRows(int rows) { m_realRows = rows; }

    // Delete pressed on a selected row (plain lists): the request waits for
    // the dispatcher, which takes it.
    bool deleteKeyPending() const { return m_deleteKey; }
    bool takeDeleteKey() { return std::exchange(m_deleteKey, false); }
    // Leaves the Delete request for row `row`, as the key does.
    void postDeleteKey(int row);
    // The row Delete was pressed on; -1 when none is pending.
    int rowAtDelete() const { return m_selAtDelete; }

    // Clears the requests; called when the database is replaced or dropped.
    virtual void clearPending();
    virtual bool hasPending() const { return m_deleteKey; }

  signals:
    // A request was left; the view runs its dispatcher soon.
    void pendingRequest();
    // The user changed a selection of several rows (or went back to one).
    void selectionExtended();
    // A press started gesture `gesture` (a drag may follow): where the user
    // is now is where undo brings them back.
    void gestureStarted(std::uint32_t gesture);

  protected:
    // Shift with Up, Down, PgUp, PgDn, Home or End: extends from the anchor.
    // False for any other key.
    bool shiftSelectionKey(QKeyEvent* event);
    // The service and favourite lists select several rows.
    void setSeveralRows(bool several) { m_severalRows = several; }
    void keyPressEvent(QKeyEvent* event) override;
    // Delete pressed on selected row `row`: leaves the Delete request.
    // The service and favourite lists ask their own question instead.
    virtual void onDeleteKey(int row);

  private:
    void setRowQuietly(int index, const QString& text, unsigned color);
    void rowsChanged(int first, int last);

    bool m_ownerDrawn;
    int m_realRows = 0;
    int m_selAtDelete = -1;
    // The fixed end of a Shift selection.
    int m_anchor = -1;
    bool m_severalRows = false;
    bool m_deleteKey = false;
    Asker m_ask;
    PopupChooser* m_popups = nullptr;
};

// The selection move an Alt key asks for: Up, Down, Home, End.
std::optional<blockorder::MoveKind> moveKindForKey(int key);

} // namespace tovanel::ui
