#include "document/listfile.h"

#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "document/safetynet.h"
#include "resources/messages.h"
#include "resources/safetytexts.h"

#include <QDir>
#include <QFileInfo>

namespace tovanel::ui {

// UTF-8 everywhere: on Windows the core makes it wide for the system's
// calls (the ANSI code page of QFile::encodeName would lose a Turkish
// name there). With the system's separators, as the core's messages name
// the file to the user.
std::string toNativePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

QString fromNativePath(const std::string& path) {
    return QDir::fromNativeSeparators(QString::fromStdString(path));
}

// The core looks for the file's name after the last "/": given the editor's
// own form, a folder named like a list keeps its name on Windows too.
QString taggedPath(const CTovanelDoc& doc, const QString& path) {
    return QString::fromStdString(doc.ApplyModelTag(QDir::fromNativeSeparators(path).toStdString()));
}

bool sameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

std::unique_ptr<CTovanelDoc> readListFile(const QString& path, Prompter& prompter) {
    // A document holds a whole image: on the heap, never on the stack.
    auto fresh = std::make_unique<CTovanelDoc>();
    fresh->setPrompter(&prompter);
    fresh->ReadSatelliteFile(toNativePath(path));
    if (!fresh->hasData())
        return nullptr;
    return fresh;
}

std::optional<QString> writeListFile(CTovanelDoc& doc, const QString& path) {
    const QString tagged = taggedPath(doc, path);
    // The file about to be replaced goes to the backups first. When that
    // fails the user decides; No (the default) leaves the file as it is.
    if (const Status kept = backupBeforeSave(tagged); !kept) {
        const QString text = QString::fromUtf8(res::kAskSaveWithoutBackup.text.data(),
                                               static_cast<qsizetype>(res::kAskSaveWithoutBackup.text.size()))
                                 .arg(reasonText(kept));
        if (!doc.prompter().askYesNoDefaultNo(text.toStdString(), res::kAskSaveWithoutBackup.caption,
                                              res::kAskSaveWithoutBackup.icon))
            return std::nullopt;
    }
    if (!datafile::writeSatelliteFileTo(doc, toNativePath(tagged)))
        return std::nullopt;
    return tagged;
}

} // namespace tovanel::ui
