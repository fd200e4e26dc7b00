#pragma once

#include "database/blockmove.h"
#include "database/servicerename.h"
#include "database/tovaneldoc.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace tovanel::ui {

class CTovanelView;
struct RenameScope;

// Services chosen on a page: their table and their table positions,
// ascending, whatever rows a filter or a sort put them on.
struct ServiceSelection {
    ServiceKind kind = ServiceKind::Tv;
    std::vector<int> positions;
    bool empty() const { return positions.empty(); }
};

// What the service list and the table page do to several selected services:
// one implementation for both pages. Each action writes as one edit (one undo
// step) and touches no widget; the page shows the result itself.
class SelectionActions final {
  public:
    explicit SelectionActions(CTovanelView& view) : m_view(view) {}

    // How the page shows the services where a move left them (`before` and
    // `after` are table positions). It runs inside the move's step, so that
    // the step ends with the services selected where they went and redo
    // selects them there.
    using ShowMoved = std::function<void(const std::vector<int>& before, const std::vector<int>& after)>;
    void setShowMoved(ShowMoved show) { m_showMoved = std::move(show); }

    // Alt+Up, Alt+Down, Alt+Home, Alt+End: the positions the services stand
    // at afterwards; none when nothing moved.
    std::optional<std::vector<int>> move(const ServiceSelection& selection, blockorder::MoveKind move) const;
    // The selection, in table order, so that its first service stands at
    // `target` (a drag: `gesture` non-zero joins the drag's step).
    std::optional<std::vector<int>> moveTo(const ServiceSelection& selection, std::size_t target,
                                           std::uint32_t gesture = 0) const;
    // Ctrl+G, "Konuma taşı…": asks for the 1-based position of the first
    // service (through `asker` when set, else a dialog) and moves there.
    using PositionAsker = std::function<std::optional<int>(int maxPosition, int current)>;
    std::optional<std::vector<int>> askAndMove(const ServiceSelection& selection,
                                               const PositionAsker& asker) const;

    // "Delete This Service?" or "Delete These N Services?".
    bool confirmDelete(std::size_t count) const;
    // Deletes the services with their favourite entries and reports it in
    // the status bar; false when nothing was deleted.
    bool remove(const ServiceSelection& selection) const;

    // Sets the flag on every selected service, or clears it when all of them
    // had it.
    bool toggleFlag(const ServiceSelection& selection, CTovanelDoc::ServiceFlag flag) const;
    // 0 when no selected service has the flag, 1 when all have it, 2 when some.
    int flagState(const ServiceSelection& selection, CTovanelDoc::ServiceFlag flag) const;

    // "Favori gruba ekle": appends the services the group lacks, in table
    // order, up to 50 entries; says so when the group filled up first. What
    // it did goes to the status bar, or into `said` for a caller that adds
    // to several groups and says them all at once.
    void addToGroup(const ServiceSelection& selection, int group, QStringList* said = nullptr) const;
    // The groups that may take services of `kind` (those of that kind and the
    // empty ones): (group, name).
    std::vector<std::pair<int, QString>> groupsFor(ServiceKind kind) const;

    // "Toplu yeniden adlandır…" (Ctrl+H): the services of `kind` the user
    // picks in the dialog among `scope`'s renamed as the dialog previews
    // them, as one step that ends with them selected; the status bar says
    // how many. Cancel, or a preview that changes nothing, does nothing.
    bool renameMany(ServiceKind kind, const RenameScope& scope) const;
    // Takes the place of the dialog (tests): the preview to apply, or none.
    using RenameAsker =
        std::function<std::optional<RenamePreview>(ServiceKind kind, const RenameScope& scope)>;
    void setRenameAsker(RenameAsker asker) { m_askRename = std::move(asker); }
    // The second list open beside the one shown, whose names the dialog may
    // take; null when there is none (the dialog then offers to open a file).
    using BesideList = std::function<const CTovanelDoc*()>;
    void setBesideList(BesideList beside) { m_beside = std::move(beside); }

    // F7: the duplicate service after `current` (a table position), the
    // groups of duplicates one after another, each in table order, from the
    // first again after the last. None, and a message, when the table has no
    // duplicates.
    std::optional<int> nextDuplicate(ServiceKind kind, std::optional<int> current) const;

  private:
    std::optional<std::vector<int>> apply(const ServiceSelection& selection,
                                          const blockorder::BlockMove& move, std::uint32_t gesture) const;

    CTovanelView& m_view;
    ShowMoved m_showMoved;
    RenameAsker m_askRename;
    BesideList m_beside;
};

// Says in the status bar that `count` services now start at `service`
// (0-based).
void reportMoved(QWidget* view, std::size_t count, int service);

} // namespace tovanel::ui
