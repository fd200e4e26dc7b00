#pragma once

#include "database/merge.h"
#include "pages/otherlistpane.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QFrame;

namespace tovanel {
class CTovanelDoc;
}

namespace tovanel::ui {

// Says why a merge changed nothing: each table without room, in the
// interface's language.
void tellMergeDoesNotFit(Prompter& prompter, const MergeResult& result);

class CTovanelView;
class CommandRouter;
class ListOwner;
class OpenList;
class TablePage;

// A second list beside yours, read only, and what it gives yours: Dosya ›
// "Diğer listeyi aç…" (32984, Ctrl+Shift+O) and "Diğer listeyi kapat"
// (32985); "Listeme kopyala" (32986, Ctrl+Shift+C), the drag from it onto
// your list, "Yine de kopyala", "Değerleri al" and "Grubu kopyala". Every
// copy and update is the merge's, made as one edit of your list that selects
// what it touched and says in the status bar what it did. The other list
// never changes and is never saved.
class OtherListCommands final : public QObject {
    Q_OBJECT
  public:
    // Where the other list comes from and goes: the editor's read-only lists.
    struct Lists {
        std::function<OpenList&()> add;
        std::function<void(OpenList&)> drop;
    };
    OtherListCommands(CTovanelView& view, ListOwner& owner, TablePage& table, OtherListPane& pane,
                      Lists lists);
    ~OtherListCommands() override;

    void registerCommands(CommandRouter& router);

    // ---- The other list ----------------------------------------------------------
    // Ctrl+Shift+O: asks for a file and opens it beside.
    void OnOpenOtherList();
    // Opens `path` (a list file or a backup) beside yours, replacing any other
    // list there; false when the file was refused (the other list stays).
    bool openBeside(const QString& path);
    // A list read from the receiver goes beside yours.
    void takeBeside(const CTovanelDoc& list);
    void closeOther();
    OpenList* other() const { return m_other; }
    // The pane is shown: a list is beside yours and the page is the TV, radio,
    // favourite or table page.
    bool paneShown() const { return m_paneShown; }

    // ---- Copies and updates -------------------------------------------------------
    // The selected rows of the other list into yours at the selected service
    // (at the end when none is); `anyway` copies present ones too.
    void copySelected(bool anyway = false);
    // `rows` of the other list into yours so that the first stands at table
    // position `to` (none: appended).
    void copyRows(const OtherRows& rows, std::optional<std::size_t> to, bool anyway);
    // "Değerleri al": the selected present rows take the other list's values
    // ("Adı da al": the name too).
    void takeValues();
    // "Grubu kopyala": the selected group of the other list added or filled;
    // with "Eksik servisleri de kopyala" its services yours lacks first.
    void copyGroup();

  signals:
    // The pane appeared or went: the window takes or gives its width.
    void paneShownChanged(bool shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setOther(const QString& title);
    void followPage(int page);
    void updatePane();
    // The table of your list on the page shown; none on pages 0 and 3.
    std::optional<ServiceKind> shownKind() const;
    // The table position of your selected service on the page shown.
    std::optional<std::size_t> selectedPosition(ServiceKind kind) const;
    // Says why a copy did not fit; nothing was changed.
    void tellNotFit(const MergeResult& result) const;
    // Shows `positions` of your table `kind` selected, inside the edit.
    void selectInYours(ServiceKind kind, const std::vector<int>& positions);
    // Drops onto your lists.
    std::optional<std::size_t> dropPosition(QWidget* viewport, const QPoint& at, int* lineY) const;
    void showDropLine(QWidget* viewport, int y);
    void hideDropLine();

    CTovanelView& m_view;
    ListOwner& m_owner;
    TablePage& m_table;
    OtherListPane& m_pane;
    Lists m_lists;
    OpenList* m_other = nullptr;
    bool m_paneShown = false;
    QPointer<QFrame> m_dropLine;
};

} // namespace tovanel::ui
