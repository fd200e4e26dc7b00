#pragma once

#include "database/edithistory.h"
#include "safety/filestamp.h"
#include "safety/recoveryscheduler.h"

#include <QObject>
#include <QTimer>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tovanel {
class CTovanelDoc;
namespace safety {
class RecoveryStore;
}
} // namespace tovanel

namespace tovanel::ui {

class ListOwner;

// Keeps the running editor's recovery: while the list shown differs from its
// file, its bytes, file identity and page go to the recovery store when the
// scheduler says so; once nothing is unsaved the recovery goes. The list is
// packed on the user-interface thread (a copy of the image) and written on a
// thread of its own, so that the disk's flushes never stall typing. Its end
// is a clean exit: the writes in flight finish, then the store removes the
// recovery.
class RecoveryKeeper final : public QObject {
    Q_OBJECT
  public:
    RecoveryKeeper(ListOwner& owner, const CTovanelDoc& doc, std::unique_ptr<safety::RecoveryStore> store,
                   safety::RecoveryScheduler scheduler = safety::RecoveryScheduler());
    ~RecoveryKeeper() override;
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    // Waits until the writer has carried out everything handed to it.
    void flush();
    // Recovery writes carried out so far (failed ones included).
    int writesDone() const;
    // The store's key, for whoever looks at the folder.
    const std::string& key() const;

  signals:
    // A write reached the disk (or failed); on the user-interface thread.
    void recoveryWritten();

  private:
    struct Job {
        bool discard = false;
        std::vector<std::uint8_t> bytes;
        FileIdentity identity;
        int page = 0;
        std::optional<safety::FileStamp> lastFileStamp;
    };

    void onListChanged();
    void onTimer();
    void arm();
    void enqueue(Job job);
    void run();

    ListOwner& m_owner;
    const CTovanelDoc& m_doc;
    std::unique_ptr<safety::RecoveryStore> m_store;
    safety::RecoveryScheduler m_scheduler;
    QTimer m_timer;
    bool m_written = false; // a recovery is on disk or on its way there

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_busy = false;
    bool m_stop = false;
    int m_done = 0;
    std::thread m_writer;
};

} // namespace tovanel::ui
