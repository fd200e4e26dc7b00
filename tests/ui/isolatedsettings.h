#pragma once

#include <QString>

namespace tovanel::test {

// The folder every editor test (and any editor it starts) keeps its settings
// in: a temporary one of its own, never the user's.
QString isolatedSettingsFolder();

// Where a test keeps many short-lived files: a folder in memory when the
// system has one, so that the writer's syncs cost nothing; else the
// temporary folder.
QString scratchBase();

} // namespace tovanel::test
