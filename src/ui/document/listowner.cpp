#include "document/listowner.h"

#include "document/listfile.h"
#include "platform/commandrouter.h"
#include "platform/filechooser.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "resources/safetytexts.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <utility>

namespace tovanel::ui {

namespace {

// One key for one file, however its path was written.
QString fileKey(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

ListOwner::ListOwner(CTovanelDoc& doc, PlaceKeeper& places) : m_doc(doc), m_places(places) {
    m_history.reset(doc);
    // The list the editor starts with is a list of its own too.
    m_file.list = ++m_lastList;
    m_fileOf[m_file.list] = m_file;
}

void ListOwner::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdEditUndo, [this] { OnEditUndo(); });
    router.setHandler(res::kCmdEditRedo, [this] { OnEditRedo(); });
}

DocumentFile ListOwner::receivedFile() const {
    DocumentFile received = m_file;
    received.named = false;
    // A list of its own, whatever the last one was saved as.
    received.list = 0;
    return received;
}

void ListOwner::rememberOnDisk(const QString& key) {
    OnDisk& disk = m_onDisk[key];
    if (!disk.image)
        disk.image = std::make_unique<CTovanelDoc::Image>();
    *disk.image = m_doc.image();
    disk.counts = DocCounts::of(m_doc);
}

bool ListOwner::isModified() const {
    if (!m_doc.hasData())
        return false;
    // A list without a file of its own (read from the receiver) is saved
    // nowhere the user can open it again.
    if (!m_file.named)
        return true;
    const auto it = m_onDisk.find(m_file.lastFile);
    if (it == m_onDisk.end())
        return true;
    // Bytes, not steps: an edit undone by hand leaves nothing to save.
    const OnDisk& disk = it->second;
    return !(disk.counts == DocCounts::of(m_doc) && *disk.image == m_doc.image());
}

void ListOwner::setFile(DocumentFile file, const QString& shown) {
    m_file = std::move(file);
    emit fileChanged(shown);
}

void ListOwner::listArrived(DocumentFile arrived, const std::function<void()>& refill) {
    arrive(std::move(arrived), refill, true);
}

void ListOwner::listRecovered(DocumentFile file, const std::function<void()>& refill,
                              const std::optional<safety::FileStamp>& lastFileStamp) {
    arrive(std::move(file), refill, false);
    if (lastFileStamp && m_file.named && !m_file.lastFile.isEmpty()) {
        m_stamps[fileKey(m_file.lastFile)] = *lastFileStamp;
        m_told.erase(fileKey(m_file.lastFile));
    }
}

std::optional<safety::FileStamp> ListOwner::lastFileStamp() const {
    if (!m_file.named || m_file.lastFile.isEmpty())
        return std::nullopt;
    const auto it = m_stamps.find(fileKey(m_file.lastFile));
    if (it == m_stamps.end())
        return std::nullopt;
    return it->second;
}

void ListOwner::arrive(DocumentFile arrived, const std::function<void()>& refill, bool stored) {
    const EditPlace before = currentPlace();
    const DocumentFile filesBefore = m_file;
    if (arrived.list == 0)
        arrived.list = ++m_lastList;
    m_fileOf[arrived.list] = arrived;
    const QString shown = arrived.shownPath();
    setFile(std::move(arrived), shown);
    // The list as it arrived, before the refill adds anything; it goes under
    // the list's number once that is settled below.
    std::unique_ptr<CTovanelDoc> starting;
    if (stored) {
        starting = std::make_unique<CTovanelDoc>();
        starting->CopyDatabaseFrom(m_doc);
    }
    // The file holds the list as read, before anything the editor adds to
    // it on arrival (the default favourite groups).
    if (m_file.named && stored)
        rememberOnDisk(m_file.lastFile);
    else if (m_file.named)
        // What the file held in this session says nothing of the list restored.
        m_onDisk.erase(m_file.lastFile);
    beginRefill();
    refill();
    endRefill();
    m_lastPlace = currentPlace();
    m_lastKey = EditHistory::kNoKey;
    if (!m_history.recordLoad(m_doc, before, m_lastPlace, filesBefore.identity(), m_file.identity())) {
        // The list that arrived equals the one shown: no step, so it is the
        // same list, which belongs to the file just read from now.
        m_fileOf.erase(m_file.list);
        m_file.list = filesBefore.list;
        m_fileOf[m_file.list] = m_file;
    }
    if (starting)
        m_startingOf[m_file.list] = std::move(starting);
    else
        m_startingOf.erase(m_file.list);
    // A list just read from a file or the receiver is stored there.
    if (stored)
        m_history.markSaved();
    emit historyChanged();
}

void ListOwner::savedTo(const QString& path, const QString& written) {
    // The list shown takes the new name in every step that shows it.
    DocumentFile file{path, true, written, m_file.list};
    m_fileOf[file.list] = file;
    setFile(std::move(file), written);
    recordStray();
    m_history.markSaved();
    rememberOnDisk(written);
    emit historyChanged();
}

void ListOwner::gestureStarts(EditHistory::Key key) {
    if (m_refilling > 0)
        return;
    m_gesture = key;
    m_gesturePlace = currentPlace();
}

void ListOwner::editBegins(EditHistory::Key key) {
    if (m_refilling > 0)
        return;
    // A drag's step starts where the press found the user, not on the row
    // the selection has followed the pointer to since.
    m_placeBefore = isGesture(key) && key == m_gesture ? m_gesturePlace : currentPlace();
    // Typing on another record than the last edit's is a new step; a
    // gesture's edits stay together while its selection moves.
    if (!isGesture(key) && !m_placeBefore.sameRecord(m_lastPlace))
        m_history.closeMerge();
}

void ListOwner::editEnded(EditHistory::Key key) {
    if (m_refilling > 0)
        return;
    const EditPlace after = currentPlace();
    if (!m_history.record(m_doc, key, m_placeBefore, after))
        return;
    // An edit that changed nothing leaves the typing it interrupted open.
    m_lastPlace = after;
    m_lastKey = key;
    emit historyChanged();
}

void ListOwner::selectionMoved() {
    if (m_refilling > 0 || m_places.editing() || isGesture(m_lastKey))
        return;
    if (!m_history.mergeOpen(m_lastKey))
        return;
    if (!currentPlace().sameRecord(m_lastPlace))
        m_history.closeMerge();
}

bool ListOwner::canUndo() const {
    return m_history.canUndo() && !m_places.transferRunning();
}

bool ListOwner::canRedo() const {
    return m_history.canRedo() && !m_places.transferRunning();
}

void ListOwner::OnEditUndo() {
    step(true);
}

void ListOwner::OnEditRedo() {
    step(false);
}

void ListOwner::recordStray() {
    if (m_history.record(m_doc, EditHistory::kNoKey, currentPlace(), currentPlace()))
        emit historyChanged();
}

void ListOwner::step(bool undo) {
    // Not from inside an edit, nor under a running transfer's feet.
    if (m_places.editing() || m_places.transferRunning())
        return;
    recordStray();
    std::optional<FileIdentity> files;
    const std::optional<EditPlace> place =
        undo ? m_history.undo(m_doc, &files) : m_history.redo(m_doc, &files);
    if (!place)
        return;
    // A step that loaded a list takes the list's file with it.
    if (files) {
        DocumentFile file = DocumentFile::from(*files);
        // The list may have been saved under another name since the step.
        if (const auto it = m_fileOf.find(file.list); file.list != 0 && it != m_fileOf.end())
            file = it->second;
        const QString shown = file.shownPath();
        setFile(std::move(file), shown);
    }
    showPlace(*place);
    emit historyChanged();
    emit stepped(undo);
}

void ListOwner::showPlace(const EditPlace& place) {
    beginRefill();
    m_places.showPlace(place);
    endRefill();
    m_lastPlace = currentPlace();
    m_lastKey = EditHistory::kNoKey;
}

bool ListOwner::confirmDiscardChanges() {
    recordStray();
    if (!isModified())
        return true;
    const res::MessageText& q = res::kAskSaveChanges;
    switch (m_doc.prompter().askYesNoCancel(q.text, q.caption, q.icon)) {
    case PromptAnswer::Yes:
        // A cancelled dialog or a failed write leaves the list modified.
        save();
        return !isModified();
    case PromptAnswer::No:
        return true;
    case PromptAnswer::Cancel:
        break;
    }
    return false;
}

void ListOwner::stampFile(const QString& path) {
    m_stamps[fileKey(path)] = safety::stampFile(toNativePath(path));
    m_told.erase(fileKey(path));
}

QString ListOwner::fileChangedOnDisk() {
    if (!m_file.named || m_file.lastFile.isEmpty())
        return {};
    const QString key = fileKey(m_file.lastFile);
    const auto seen = m_stamps.find(key);
    if (seen == m_stamps.end())
        return {};
    const safety::FileStamp now = safety::stampFile(toNativePath(m_file.lastFile));
    if (now.sameContent(seen->second))
        return {};
    if (const auto told = m_told.find(key); told != m_told.end() && told->second.sameContent(now))
        return {};
    m_told[key] = now;
    return m_file.lastFile;
}

ListOwner::Replace ListOwner::checkBeforeReplacing(const QString& target, const QString& confirmed) {
    const QFileInfo info(target);
    if (!info.exists())
        return Replace::Go;
    const QString shown = QDir::toNativeSeparators(target);
    auto filled = [&shown](const res::MessageText& q) {
        return QString::fromUtf8(q.text.data(), static_cast<qsizetype>(q.text.size())).arg(shown).toStdString();
    };
    // No file can take a folder's place: the only ways on are another name
    // or none.
    if (info.isDir()) {
        const res::MessageText& q = res::kAskSaveOverFolder;
        static constexpr std::array<std::string_view, 2> kChoices = {res::kChoiceSaveAs, res::kChoiceCancel};
        return m_doc.prompter().askChoice(filled(q), q.caption, q.icon, kChoices, 1) == 0 ? Replace::SaveAs
                                                                                          : Replace::Cancel;
    }
    const auto seen = m_stamps.find(fileKey(target));
    if (seen == m_stamps.end()) {
        // The Save As dialog asked about this very file already.
        if (sameFile(target, confirmed))
            return Replace::Go;
    } else if (safety::stampFile(toNativePath(target)).sameContent(seen->second)) {
        return Replace::Go;
    }
    // A file this editor never read or wrote merely exists; only one it did
    // can have changed since.
    const res::MessageText& q = seen == m_stamps.end() ? res::kAskReplaceTaggedFile : res::kAskFileChanged;
    static constexpr std::array<std::string_view, 4> kChoices = {res::kChoiceOverwrite, res::kChoiceSaveAs,
                                                                 res::kChoiceCompare, res::kChoiceCancel};
    switch (m_doc.prompter().askChoice(filled(q), q.caption, q.icon, kChoices, 3)) {
    case 0:
        return Replace::Go;
    case 1:
        return Replace::SaveAs;
    case 2:
        return Replace::Compare;
    default:
        return Replace::Cancel;
    }
}

bool ListOwner::readFile(const QString& path) {
    // Taken before the read: a change that lands during it counts as a change.
    const safety::FileStamp held = safety::stampFile(toNativePath(path));
    const std::unique_ptr<CTovanelDoc> fresh = readListFile(path, m_doc.prompter());
    if (!fresh)
        return false;
    m_doc.CopyDatabaseFrom(*fresh);
    m_doc.ClearClipboard();
    m_stamps[fileKey(path)] = held;
    m_told.erase(fileKey(path));
    return true;
}

bool ListOwner::comparisonClosed() {
    const std::optional<PendingSave> pending = std::exchange(m_afterCompare, std::nullopt);
    // Only while the list compared is still the one shown.
    if (!pending || pending->list != m_file.list || !m_doc.hasData())
        return false;
    return saveTo(pending->path, pending->confirmed);
}

bool ListOwner::save() {
    if (!m_doc.hasData() || m_readOnly)
        return false;
    endTyping();
    // The file this list was opened from or last written to needs no
    // question, unless it changed on disk since.
    if (m_file.named)
        return saveTo(m_file.path, QString());
    return saveAs();
}

bool ListOwner::saveAs() {
    if (!m_doc.hasData() || m_readOnly || !m_askName)
        return false;
    endTyping();
    const QString folder = m_file.path.isEmpty() ? QString() : QFileInfo(m_file.path).absolutePath();
    std::optional<QString> path = m_askName(folder);
    if (!path)
        return false;
    if (QFileInfo(*path).suffix().isEmpty())
        *path += QStringLiteral(".") + QString::fromUtf8(kStdSuffix);
    return saveTo(*path, *path);
}

bool ListOwner::saveTo(const QString& path, const QString& confirmed) {
    if (m_readOnly)
        return false;
    const QString target = taggedPath(m_doc, path);
    switch (checkBeforeReplacing(target, confirmed)) {
    case Replace::Go:
        break;
    case Replace::SaveAs:
        return saveAs();
    case Replace::Compare:
        // Nothing is written yet: the question comes again once the
        // comparison is closed.
        m_afterCompare = PendingSave{path, confirmed, m_file.list};
        emit compareRequested(target);
        return false;
    case Replace::Cancel:
        emit saveCancelled(target);
        return false;
    }
    const std::optional<QString> written = writeListFile(m_doc, path);
    if (!written)
        return false;
    stampFile(*written);
    // The model tag may have changed the name: the pane shows the one written.
    savedTo(path, *written);
    emit saved(*written);
    return true;
}

} // namespace tovanel::ui
