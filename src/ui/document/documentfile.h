#pragma once

#include "database/edithistory.h"

#include <QString>

#include <cstdint>

namespace tovanel::ui {

// The file the list belongs to. The file commands set it when they read or
// write a file, a read from the receiver leaves it unnamed, and the history
// puts it back when a step that loaded a list is undone or redone.
struct DocumentFile {
    // Where Save writes.
    QString path;
    // False: Save asks for a name.
    bool named = false;
    // The file last read or written (with its model tag), which Save may
    // replace without asking.
    QString lastFile;
    // The load that brought the list (0 until the list's owner names it).
    std::uint64_t list = 0;

    bool operator==(const DocumentFile&) const = default;

    // What the file pane shows: the file last read or written (the name the
    // model tag gave it), nothing for a list without a file of its own.
    QString shownPath() const { return named ? (lastFile.isEmpty() ? path : lastFile) : QString(); }

    FileIdentity identity() const { return {path.toStdString(), lastFile.toStdString(), named, list}; }
    static DocumentFile from(const FileIdentity& id) {
        return {QString::fromStdString(id.path), id.named, QString::fromStdString(id.lastFile), id.list};
    }
};

} // namespace tovanel::ui
