#include "commands/transfercommands.h"
#include "dialogs/serialportdlg.h"
#include "document/listowner.h"
#include "document/safetynet.h"
#include "platform/appsettings.h"
#include "platform/commandrouter.h"
#include "platform/language.h"
#include "platform/qtprompter.h"
#include "platform/statusreport.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "resources/safetytexts.h"
#include "serial/portmessage.h"
#include "serial/protocol.h"
#include "serial/seriallink.h"
#include "serial/systemline.h"
#include "safety/beforewrite.h"
#include "serial/dbstream.h"
#include "view/tovanelview.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QThread>
#include <QToolBar>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace tovanel::ui {

namespace {

// A message whose "%1" is the reason a step of the safety net failed.
void tellReason(Prompter& prompter, const res::MessageText& m, const Status& failure) {
    const QString text =
        QString::fromUtf8(m.text.data(), static_cast<qsizetype>(m.text.size())).arg(reasonText(failure));
    prompter.message(text.toStdString(), m.caption, m.icon);
}

QString settingsKey(int port) {
    return QStringLiteral("SerialPort/COM%1").arg(port);
}

bool onUiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

// The document's prompter as the worker sees it: each call waits for the
// user-interface thread, so that messages keep their order. A port failure
// is shown with the system's reason when the device does not open.
class TransferCommands::WorkerPrompter final : public Prompter {
  public:
    WorkerPrompter(TransferCommands& owner, Prompter& target, const CSerialPort& port)
        : m_owner(owner), m_target(target), m_port(port) {}

    void message(std::string_view text, std::string_view caption, PromptIcon icon) override {
        const std::string shown = transferMessageText(text, m_port);
        m_owner.post([target = &m_target, shown, cap = std::string(caption),
                      icon] { target->message(shown, cap, icon); },
                     true);
    }
    bool askYesNo(std::string_view text, std::string_view caption, PromptIcon icon) override {
        // Shared: a worker released early must not read an answer still being given.
        auto yes = std::make_shared<std::atomic<bool>>(false);
        m_owner.post([target = &m_target, yes, t = std::string(text), cap = std::string(caption),
                      icon] { *yes = target->askYesNo(t, cap, icon); },
                     true);
        return *yes;
    }

  private:
    TransferCommands& m_owner;
    Prompter& m_target;
    // The worker's own port: its last open says why it failed.
    const CSerialPort& m_port;
};

// The transfer's progress, carried to the status bar without waiting.
class TransferCommands::WorkerProgress final : public Progress {
  public:
    WorkerProgress(TransferCommands& owner, Progress* target) : m_owner(owner), m_target(target) {}

    void StartProgress(std::string_view caption, int lower, int upper, int position) override {
        if (m_target)
            m_owner.post([t = m_target, c = std::string(caption), lower, upper,
                          position] { t->StartProgress(c, lower, upper, position); },
                         false);
    }
    void SetProgressPos(int position) override {
        if (m_target)
            m_owner.post([t = m_target, position] { t->SetProgressPos(position); }, false);
    }
    void StopProgress() override {
        if (m_target)
            m_owner.post([t = m_target] { t->StopProgress(); }, false);
    }
    void SetProgressCaption(std::string_view caption) override {
        if (m_target)
            m_owner.post([t = m_target, c = std::string(caption)] { t->SetProgressCaption(c); }, false);
    }

  private:
    TransferCommands& m_owner;
    Progress* m_target;
};

// What the worker and the calls it posted share: whether the commands are
// gone, and the wake-up of a worker that waits for its call.
struct TransferCommands::Gate {
    std::mutex lock;
    std::condition_variable released;
    bool abandoned = false;
    int waiting = 0;
};

TransferCommands::TransferCommands(CTovanelView& view, ListOwner& owner, Progress* progress,
                                   std::function<void()> refresh)
    : m_view(view), m_owner(owner), m_progressSink(progress), m_refresh(std::move(refresh)),
      m_gate(std::make_shared<Gate>()) {}

TransferCommands::~TransferCommands() {
    {
        std::lock_guard lock(m_gate->lock);
        m_gate->abandoned = true;
    }
    // A worker waiting for a message goes on at once; one on the line ends
    // its transfer at the next read instead of running it to the end.
    m_gate->released.notify_all();
    if (m_worker.joinable()) {
        if (SerialLink* l = m_copy ? m_copy->existingSerialLink() : nullptr)
            l->serialPort().abandon();
        m_worker.join();
    }
}

bool TransferCommands::workerWaiting() const {
    std::lock_guard lock(m_gate->lock);
    return m_gate->waiting > 0;
}

void TransferCommands::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdUploadInfo, [this] { OnUploadInfo(); });
    router.setHandler(res::kCmdDownloadInfo, [this] { OnDownloadInfo(); });
    router.setHandler(res::kCmdSerialSettings, [this] { OnSerialSettings(); });
}

SerialLink& TransferCommands::link() {
    SerialLink& l = serialLink(m_view.GetDocument());
    if (!m_devicesApplied) {
        m_devicesApplied = true;
        AppSettings settings;
        for (int port : {1, 2}) {
            const char* env = std::getenv(port == 1 ? "TOVANEL_COM1" : "TOVANEL_COM2");
            const QString saved = settings.value(settingsKey(port)).toString();
            if ((!env || !*env) && !saved.isEmpty())
                l.serialPort().setDevicePath(port, saved.toStdString());
        }
    }
    return l;
}

void TransferCommands::post(std::function<void()> call, bool blocking) {
    if (onUiThread()) {
        call();
        return;
    }
    auto done = std::make_shared<bool>(false);
    std::unique_lock lock(m_gate->lock);
    if (m_gate->abandoned)
        return;
    // Posted to the application, which outlives the commands; a call that
    // finds them gone does nothing.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [gate = m_gate, done, call = std::move(call)] {
            {
                std::lock_guard held(gate->lock);
                if (gate->abandoned)
                    return;
            }
            // Not under the lock: a message box runs an event loop, in which
            // the commands may be destroyed, and their destructor takes it.
            call();
            {
                std::lock_guard held(gate->lock);
                *done = true;
            }
            gate->released.notify_all();
        },
        Qt::QueuedConnection);
    if (!blocking)
        return;
    ++m_gate->waiting;
    m_gate->released.wait(lock, [&] { return *done || m_gate->abandoned; });
    --m_gate->waiting;
}

void TransferCommands::refuseWhileRunning() {
    m_view.GetDocument().prompter().message(kTransferRunningText, kAppTitle, PromptIcon::Information);
}

void TransferCommands::setWindowEnabled(bool enabled) {
    m_view.setEnabled(enabled);
    if (auto* frame = qobject_cast<QMainWindow*>(m_view.window())) {
        if (QWidget* menu = frame->menuWidget())
            menu->setEnabled(enabled);
        for (QToolBar* bar : frame->findChildren<QToolBar*>())
            bar->setEnabled(enabled);
    }
}

void TransferCommands::OnUploadInfo() {
    if (running()) {
        refuseWhileRunning();
        return;
    }
    if (!m_owner.confirmDiscardChanges())
        return;
    CTovanelDoc& doc = m_view.GetDocument();
    m_beside = false;
    // The open list is replaced only when the read succeeds. "Yanına al"
    // keeps it and puts the list read beside it; Enter still replaces and
    // Escape still reads nothing.
    if (doc.hasData()) {
        bool go = true;
        if (!m_besideTaker) {
            go = res::ask(doc.prompter(), res::kAskDeleteCurrentInfo);
        } else {
            static constexpr std::array<std::string_view, 3> kChoices = {res::kChoiceReplace, res::kChoiceBeside,
                                                                         res::kChoiceCancel};
            const res::MessageText& q = res::kAskReplaceOrBeside;
            const std::size_t chosen =
                doc.prompter().askChoiceKeyed(q.text, q.caption, q.icon, kChoices, 0, 2);
            go = chosen == 0 || chosen == 1;
            m_beside = chosen == 1;
        }
        if (!go) {
            reportOutcome(&m_view, uiText("Status", res::kStatusReadDeclined));
            return;
        }
    }
    start(true);
}

void TransferCommands::OnDownloadInfo() {
    if (running()) {
        refuseWhileRunning();
        return;
    }
    // Nothing to send: the command says so and touches no port.
    if (!m_view.GetDocument().hasData()) {
        link().DownloadCommand();
        return;
    }
    start(false);
}

void TransferCommands::start(bool upload) {
    CTovanelDoc& doc = m_view.GetDocument();
    SerialLink& from = link();
    m_upload = upload;
    m_copy = std::make_unique<CTovanelDoc>();
    m_copy->CopyDatabaseFrom(doc);
    SerialLink& l = attachSerialLink(*m_copy, makeSystemSerialLine());
    l.m_portIndex = from.m_portIndex;
    l.m_speedMode = from.m_speedMode;
    for (int port : {1, 2})
        l.serialPort().setDevicePath(port, from.serialPort().devicePath(port));
    l.serialPort().setReadTimeout(from.serialPort().readTimeout());

    m_progress = std::make_unique<WorkerProgress>(*this, m_progressSink);
    m_prompter = std::make_unique<WorkerPrompter>(*this, doc.prompter(), l.serialPort());
    l.setProgress(m_progress.get());
    m_copy->setPrompter(m_prompter.get());

    // The list about to be written is kept, so that the receiver's list can
    // be compared with it later; a failed backup does not stop the write.
    if (!upload)
        if (const Status kept = keepReceiverList(doc, true); !kept)
            tellReason(doc.prompter(), res::kReceiverBackupFailed, kept);
    m_verify = !upload && AppSettings().value(QString::fromLatin1(res::kVerifySettingsKey), false).toBool();
    m_readBeforeWrite =
        !upload && AppSettings().value(QString::fromLatin1(res::kReadBeforeWriteSettingsKey), true).toBool();
    m_beforeWrite = m_readBeforeWrite ? BeforeWrite::Went : BeforeWrite::Off;
    m_prompterTarget = &doc.prompter();
    // Both transfers on one bar: the read's blocks, then the write's.
    m_phases.reset();
    if (m_readBeforeWrite) {
        m_phases = std::make_unique<PhasedProgress>(
            *m_progress, link::kBeforeWriteCaption, static_cast<int>(DatabaseStreamLength(doc) / link::kBlockSize));
        l.setProgress(m_phases.get());
    }
    m_verifyRan = m_verifyRead = false;
    m_verifyResult = {};

    m_view.setTransferRunning(true);
    setWindowEnabled(false);
    if (m_refresh)
        m_refresh();
    m_worker = std::thread([this, &l, upload] {
        // With the check on, the receiver's success waits for the check: a
        // user told to reboot first would never see a fault it finds.
        if (!upload && m_readBeforeWrite && !readBeforeWrite(l)) {
            post([this] { finish(false); }, false);
            return;
        }
        l.m_holdSuccessMessage = m_verify;
        const bool ok = upload ? l.UploadCommand() : l.DownloadCommand();
        if (m_phases)
            m_phases->end();
        if (ok && m_verify) {
            // Read back at once over the same port with the same progress: the
            // copy takes what the receiver now holds, the list written is kept.
            auto written = std::make_unique<CTovanelDoc>();
            written->CopyDatabaseFrom(*m_copy);
            m_verifyRan = true;
            m_verifyRead = l.UploadCommand();
            if (m_verifyRead)
                m_verifyResult = safety::verifyStoredList(*written, *m_copy);
        }
        post([this, ok] { finish(ok); }, false);
    });
}

bool TransferCommands::readBeforeWrite(SerialLink& l) {
    m_receiverList = std::make_unique<CTovanelDoc>();
    SerialLink& r = attachSerialLink(*m_receiverList, makeSystemSerialLine());
    r.m_portIndex = l.m_portIndex;
    r.m_speedMode = l.m_speedMode;
    for (int port : {1, 2})
        r.serialPort().setDevicePath(port, l.serialPort().devicePath(port));
    r.serialPort().setReadTimeout(l.serialPort().readTimeout());
    r.setProgress(m_phases.get());
    WorkerPrompter prompter(*this, *m_prompterTarget, r.serialPort());
    m_receiverList->setPrompter(&prompter);
    const bool read = r.UploadCommand();
    m_receiverList->setPrompter(nullptr);
    if (!read) {
        m_phases->end();
        m_beforeWrite = BeforeWrite::NotRead;
        return false;
    }
    // Shared: a worker released early must not read an answer still being given.
    auto go = std::make_shared<std::atomic<bool>>(false);
    post([this, go] { *go = decideBeforeWrite(); }, true);
    if (!*go)
        m_phases->end();
    return *go;
}

bool TransferCommands::decideBeforeWrite() {
    CTovanelDoc& doc = m_view.GetDocument();
    if (const Status kept = keepReceiverListBeforeWrite(*m_receiverList); !kept) {
        tellReason(doc.prompter(), res::kBeforeWriteNotKept, kept);
        m_beforeWrite = BeforeWrite::NotKept;
        return false;
    }
    // A receiver that refuses the list changes nothing: the write says why.
    if (safety::receiverRefuses(*m_receiverList, *m_copy))
        return true;
    const safety::WriteLoss loss = safety::compareBeforeWrite(*m_receiverList, *m_copy, m_owner.startingList());
    if (!loss.any())
        return true;
    const BeforeWriteDlg::Answer answer =
        m_askBeforeWrite ? m_askBeforeWrite(loss) : askBeforeWrite(loss, m_view.window());
    if (answer == BeforeWriteDlg::WriteAnyway)
        return true;
    if (answer == BeforeWriteDlg::Cancel) {
        m_beforeWrite = BeforeWrite::Cancelled;
        return false;
    }
    // Copied with the merge as one step, then the merged list is written.
    MergeResult merged;
    {
        EditScope edit(m_view);
        merged = safety::copyLostServices(doc, *m_receiverList, loss);
    }
    if (!merged.merged) {
        QStringList problems;
        for (const std::string& p : merged.problems)
            problems << QString::fromStdString(p);
        tellReason(doc.prompter(), res::kBeforeWriteNotCopied, Status::fail(problems.join(QStringLiteral("; ")).toStdString()));
        m_beforeWrite = BeforeWrite::NotCopied;
        return false;
    }
    m_copy->CopyDatabaseFrom(doc);
    return true;
}

void TransferCommands::finish(bool ok) {
    m_worker.join();
    CTovanelDoc& doc = m_view.GetDocument();
    SerialLink& from = link();
    const SerialLink& l = *m_copy->existingSerialLink();
    from.m_timedOut = l.m_timedOut;
    from.m_crcError = l.m_crcError;
    from.m_outOfMemory = l.m_outOfMemory;
    from.m_receiverAccepted = l.m_receiverAccepted;
    if (m_upload && ok) {
        if (!m_beside) {
            doc.CopyDatabaseFrom(*m_copy);
            doc.ClearClipboard();
        }
        if (const Status kept = keepReceiverList(*m_copy, false); !kept)
            tellReason(doc.prompter(), res::kReceiverBackupFailed, kept);
    }
    m_phases.reset();
    m_prompter.reset();
    m_progress.reset();
    m_receiverList.reset();
    setWindowEnabled(true);
    if (m_beforeWrite == BeforeWrite::NotRead)
        res::tell(doc.prompter(), res::kBeforeWriteNotRead);
    else if (m_beforeWrite == BeforeWrite::Cancelled)
        reportOutcome(&m_view, uiText("Status", res::kStatusWriteCancelled));
    if (ok)
        reportOutcome(
            &m_view, m_upload
                         ? uiText("Status", res::kStatusRead).arg(m_copy->tvCount()).arg(m_copy->radioCount())
                         : uiText("Status", res::kStatusWritten));
    if (ok && m_verifyRan)
        reportVerify();
    if (m_upload && ok && m_beside && m_besideTaker) {
        m_besideTaker(*m_copy);
    } else if (m_upload && ok) {
        // Ctrl+S must ask for a name rather than overwrite the file last opened.
        m_view.OnDatabaseReplaced(m_owner.receivedFile());
    }
    m_copy.reset();
    m_view.setTransferRunning(false);
    if (m_refresh)
        m_refresh();
    emit transferFinished(ok);
}

void TransferCommands::reportVerify() {
    Prompter& prompter = m_view.GetDocument().prompter();
    if (!m_verifyRead || !m_verifyResult.status) {
        res::tell(prompter, res::kVerifyNotRead);
        return;
    }
    if (m_verifyResult.equal()) {
        reportOutcome(&m_view, uiText("Status", res::kStatusVerified));
        res::tell(prompter, res::kWrittenAndVerified);
        return;
    }
    // What the receiver holds is kept, so that it can be opened and compared.
    QString kept;
    const Status s = keepReceiverList(*m_copy, false, &kept);
    const res::MessageText& m = res::kVerifyDifferent;
    const QString text = QString::fromUtf8(m.text.data(), static_cast<qsizetype>(m.text.size()))
                             .arg(QString::fromStdString(m_verifyResult.difference->text()),
                                  s ? QDir::toNativeSeparators(kept) : reasonText(s));
    prompter.message(text.toStdString(), m.caption, m.icon);
}

void TransferCommands::OnSerialSettings() {
    if (running()) {
        refuseWhileRunning();
        return;
    }
    SerialLink& l = link();
    SerialPortValues shown;
    shown.portIndex = l.m_portIndex;
    shown.speedIndex = l.m_speedMode;
    AppSettings settings;
    const QString verifyKey = QString::fromLatin1(res::kVerifySettingsKey);
    shown.verifyAfterWrite = settings.value(verifyKey, false).toBool();
    const QString readBeforeKey = QString::fromLatin1(res::kReadBeforeWriteSettingsKey);
    shown.readBeforeWrite = settings.value(readBeforeKey, true).toBool();
    for (int port : {1, 2})
        shown.devices[static_cast<std::size_t>(port - 1)] = toQString(l.serialPort().devicePath(port));
    CSerialPortDlg dlg(m_view.GetDocument().prompter(), shown, m_view.window());
    if (dlg.exec() != QDialog::Accepted)
        return;
    const SerialPortValues& chosenValues = dlg.values();
    l.m_portIndex = static_cast<std::uint8_t>(chosenValues.portIndex);
    l.m_speedMode = static_cast<std::uint8_t>(chosenValues.speedIndex);
    settings.setValue(verifyKey, chosenValues.verifyAfterWrite);
    settings.setValue(readBeforeKey, chosenValues.readBeforeWrite);
    for (int port : {1, 2}) {
        const QString chosen = chosenValues.devices[static_cast<std::size_t>(port - 1)].trimmed();
        if (chosen.isEmpty() || chosen.toStdString() == l.serialPort().devicePath(port))
            continue;
        l.serialPort().setDevicePath(port, chosen.toStdString());
        settings.setValue(settingsKey(port), chosen);
    }
}

} // namespace tovanel::ui
