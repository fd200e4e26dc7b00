#pragma once

#include "view/formpage.h"

#include <QObject>

#include <cstdint>

namespace tovanel::ui {

class CTovanelView;
class SatellitePage;
class ServicePage;
class FavoritePage;

// What one turn of the dispatcher carried out.
enum class PendingAction : std::uint8_t {
    None,
    Rename,             // 2
    DeleteService,      // 3
    Sort,               // 4
    Clipboard,          // 5
    RemoveFavoriteItem, // 6
    AddFavoriteGroup,   // 7
    DeleteFavoriteGroup,
    EditFavoriteGroup,
    SpecialTvDelete, // 10
    SpecialRadioDelete,
    TpDelete, // 12
    // Requests on a selection of several services, after those above.
    SelectionMove,  // Alt+Up, Alt+Down, Alt+Home, Alt+End
    MoveToPosition, // "Konuma taşı…"
    AddToFavoriteGroup,
    // Requests on the favourite group's selected entries.
    FavoriteEntriesMove,
};

struct DispatchTurn {
    bool dragged = false; // check 1 found `moved` set
    PendingAction action = PendingAction::None;
    bool operator==(const DispatchTurn&) const = default;
};

// Carries out the requests the list controls leave in their fields, one per
// turn, in a fixed order. A control that leaves a request calls
// requestDispatch(), which posts one zero-delay call unless one is waiting;
// the call runs one turn and posts again while a request is left. Nothing
// runs periodically.
class PendingDispatcher final : public QObject, public PendingRequests {
    Q_OBJECT
  public:
    PendingDispatcher(CTovanelView& view, SatellitePage& satellites, ServicePage& services,
                      FavoritePage& favorites);

    void requestDispatch() override;
    bool posted() const { return m_posted; }

    // One turn: check 1 (drag) goes on to check 2; checks 2 to 12 end the
    // turn at the first request found. Does nothing while a turn is already
    // running (a question or dialog of a check runs its own event loop) or a
    // transfer runs; the request then waits for the next turn.
    DispatchTurn DispatchPendingActions();

    // A request is set in one of the fields the checks read.
    bool anyPending() const override;
    // Clears every request field; on database replaced or dropped.
    void clearAll() override;

    // While held (a dialog or question of a command is open), turns wait;
    // the last release runs any request left meanwhile.
    void hold() override { ++m_holds; }
    void release() override;
    bool held() const { return m_holds > 0; }

  private:
    DispatchTurn runChecks();

    CTovanelView& m_view;
    SatellitePage& m_satellites;
    ServicePage& m_services;
    FavoritePage& m_favorites;
    bool m_posted = false;
    bool m_running = false;
    int m_holds = 0;
};

// Holds the dispatcher for one scope.
class DispatchHold final {
  public:
    explicit DispatchHold(PendingDispatcher& d) : m_d(d) { m_d.hold(); }
    ~DispatchHold() { m_d.release(); }
    DispatchHold(const DispatchHold&) = delete;
    DispatchHold& operator=(const DispatchHold&) = delete;

  private:
    PendingDispatcher& m_d;
};

} // namespace tovanel::ui
