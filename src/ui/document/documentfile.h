#pragma once

#include "database/edithistory.h"

#include <QString>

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

    bool operator==(const DocumentFile&) const = default;

    // What the file pane shows: nothing for a list without a file of its own.
    QString shownPath() const { return named ? path : QString(); }

    FileIdentity identity() const { return {path.toStdString(), lastFile.toStdString(), named}; }
    static DocumentFile from(const FileIdentity& id) {
        return {QString::fromStdString(id.path), id.named, QString::fromStdString(id.lastFile)};
    }
};

} // namespace tovanel::ui
