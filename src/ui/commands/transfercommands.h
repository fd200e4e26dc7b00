#pragma once

#include "resources/translate.h"

#include <QObject>

#include "dialogs/beforewritedlg.h"
#include "safety/verify.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace tovanel {
class CTovanelDoc;
class PhasedProgress;
class Progress;
class Prompter;
class SerialLink;
} // namespace tovanel

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;
class ListOwner;

// Shown when the user tries to start something that would use the port or
// replace the list while a transfer runs, or to close the window then.
inline constexpr std::string_view kTransferRunningText =
    TOVANEL_TR("Message", "A transfer with the receiver is running.\r\rWait until it has ended.");

// Read from the receiver (32778), write to it (32779) and the serial settings
// (32810). A transfer runs on a worker thread over a copy of the document, so
// that the window stays alive and the open list stays as it was unless a
// read succeeds; while it runs the view's transferRunning() is true, every
// command is disabled and no pending action is carried out. Its messages and
// questions reach the document's prompter on the user-interface thread, in
// order, while the worker waits; its progress reaches the progress sink it
// was given as queued calls, and `refresh` brings the commands' enable
// states up to date when a transfer starts and ends. The end arrives as
// transferFinished().
class TransferCommands final : public QObject {
    Q_OBJECT
  public:
    TransferCommands(CTovanelView& view, ListOwner& owner, Progress* progress, std::function<void()> refresh);
    ~TransferCommands() override;

    void registerCommands(CommandRouter& router);

    void OnUploadInfo();
    void OnDownloadInfo();
    void OnSerialSettings();
    // After Ctrl+U the question offers "Yanına al": the list read goes to `taker`
    // and the list shown stays. Without one the question is Yes/No.
    void setBesideTaker(std::function<void(const CTovanelDoc&)> taker) { m_besideTaker = std::move(taker); }
    // Where the question before a write that would drop services is asked
    // (none: the dialog).
    using BeforeWriteAsker = std::function<BeforeWriteDlg::Answer(const safety::WriteLoss&)>;
    void setBeforeWriteAsker(BeforeWriteAsker asker) { m_askBeforeWrite = std::move(asker); }

    bool running() const { return m_worker.joinable(); }
    // The worker waits for a message or question on the user-interface thread.
    bool workerWaiting() const;
    // Tells the user that nothing else can start while a transfer runs.
    void refuseWhileRunning();

    // The document's link, with the devices chosen in the serial dialog of an
    // earlier run applied on first use (unless TOVANEL_COM1 / TOVANEL_COM2 name
    // the devices for this run).
    SerialLink& link();

  signals:
    // After the view was updated (on a successful read) and the window enabled again.
    void transferFinished(bool ok);

  private:
    class WorkerPrompter;
    class WorkerProgress;
    struct Gate;

    void start(bool upload);
    void finish(bool ok);
    // On the worker, before a write: reads the receiver's list; true when
    // the write may go on (the user's answer taken, the list kept).
    bool readBeforeWrite(SerialLink& l);
    // On the user-interface thread: keeps the list read, compares it with
    // the list to write and asks; true when the write goes on.
    bool decideBeforeWrite();
    // After a write: what the read-back found, told on the user-interface thread.
    void reportVerify();
    void setWindowEnabled(bool enabled);
    // Runs `call` on the user-interface thread: queued, or waiting for it
    // (blocking); nothing once the commands are being destroyed. The call
    // must own what it uses: a waiting worker is released when the commands
    // go, and may return before the call has run or ended.
    void post(std::function<void()> call, bool blocking);

    CTovanelView& m_view;
    ListOwner& m_owner;
    // Where the progress is shown (none: nowhere).
    Progress* m_progressSink;
    std::function<void()> m_refresh;
    bool m_devicesApplied = false;
    bool m_upload = false;
    // The read goes beside the list shown rather than replacing it.
    bool m_beside = false;
    std::function<void(const CTovanelDoc&)> m_besideTaker;
    // A write is read back and compared (the serial dialog's check box).
    bool m_verify = false;
    // Set by the worker before it posts the end: whether the read-back came
    // in, and what the comparison found.
    bool m_verifyRan = false;
    bool m_verifyRead = false;
    safety::VerifyResult m_verifyResult;
    // Before a write: the receiver's list is read first (the serial
    // dialog's check box), what became of that, and the list read.
    enum class BeforeWrite { Off, Went, NotRead, NotKept, Cancelled, NotCopied };
    bool m_readBeforeWrite = true;
    BeforeWrite m_beforeWrite = BeforeWrite::Off;
    std::unique_ptr<CTovanelDoc> m_receiverList;
    BeforeWriteAsker m_askBeforeWrite;
    std::unique_ptr<PhasedProgress> m_phases;
    Prompter* m_prompterTarget = nullptr;
    std::unique_ptr<CTovanelDoc> m_copy;
    std::unique_ptr<WorkerPrompter> m_prompter;
    std::unique_ptr<WorkerProgress> m_progress;
    std::thread m_worker;
    // Shared with the calls in flight, which may outlive the commands.
    std::shared_ptr<Gate> m_gate;
};

} // namespace tovanel::ui
