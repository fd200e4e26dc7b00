#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace tovanel::ui {

// The table's favourites cell: a checklist of the groups (group, name) that
// may take the selected services, those in `checked` ticked. The groups
// ticked when OK closes it; none when it is cancelled.
std::optional<std::vector<int>> askFavouriteGroups(QWidget* parent,
                                                   const std::vector<std::pair<int, QString>>& groups,
                                                   const std::vector<int>& checked);

} // namespace tovanel::ui
