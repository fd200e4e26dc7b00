#pragma once

#include "database/blockmove.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tovanel::ui {

// What the service list leaves for the dispatcher: the user's requests on
// the table shown, carried out one a turn in a fixed order.
struct ServiceListRequests {
    // A drag of one service reached this row.
    std::optional<int> dragTo{};
    // The name typed in place: receiver bytes, at most 22.
    std::optional<std::string> rename{};
    // Delete, after its question.
    bool remove = false;
    // 1 alphabetical, 2 scrambled first, 3 favourites first, 4 by satellite.
    std::uint8_t sort = 0;
    // 1 copy, 2 cut, 3 paste.
    std::uint8_t clip = 0;
    // Alt+Up, Alt+Down, Alt+Home, Alt+End on the selection.
    std::optional<blockorder::MoveKind> selectionMove{};
    // A drag of a selection of several: its first service to this row.
    std::optional<int> blockDrop{};
    // "Konuma taşı…": the page asks for the position.
    bool moveTo = false;
    // "Favori gruba ekle": the group chosen.
    std::optional<int> addToGroup{};

    bool any() const {
        return dragTo || rename || remove || sort != 0 || clip != 0 || selectionMove || blockDrop || moveTo ||
               addToGroup;
    }
};

// What the favourite list leaves for the dispatcher.
struct FavoriteListRequests {
    // Delete on the selected entries, after its question.
    bool removeEntry = false;
    // The right-click menu's group commands.
    bool addGroup = false;
    bool deleteGroup = false;
    bool editGroup = false;
    // Alt+Up, Alt+Down, Alt+Home, Alt+End on the selected entries.
    std::optional<blockorder::MoveKind> entriesMove{};
    // A drag of the selected entries: the first to this row.
    std::optional<int> entriesDrop{};

    bool any() const {
        return removeEntry || addGroup || deleteGroup || editGroup || entriesMove || entriesDrop;
    }
};

} // namespace tovanel::ui
