#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace tovanel {
class CTovanelDoc;
class Prompter;
} // namespace tovanel

namespace tovanel::ui {

// Reads a satellite data file into a document of its own, as every open
// does: the reader tells the user through `prompter` why it refuses a file,
// and the list shown stays as it is. Nothing when refused.
std::unique_ptr<CTovanelDoc> readListFile(const QString& path, Prompter& prompter);

// Writes `doc` under `path` with its model tag; whether the file there may be
// replaced is the caller's to settle first. The file about to be replaced
// goes to the backups before. The name written (tag included), nothing when
// nothing was written.
std::optional<QString> writeListFile(CTovanelDoc& doc, const QString& path);

// A path as the core takes it, and back into the editor's form ("/").
std::string toNativePath(const QString& path);
QString fromNativePath(const std::string& path);

// `path` with the list's model tag in its file name, as it is written.
QString taggedPath(const CTovanelDoc& doc, const QString& path);

// The same file on disk (links resolved where the files exist).
bool sameFile(const QString& a, const QString& b);

} // namespace tovanel::ui
