#pragma once

#include "database/tovaneldoc.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tovanel {

// Where the editor showed an edit, so undo and redo can bring the user back
// to it: the page and what it had selected. On the service pages `item` is
// the table position of the selected service (not the row a filter put it
// on) and `filter` the name filter in force; on the favourite page it is the
// entry. -1 means none. An action on several records keeps them all in
// `items`, so that undo and redo select them all again.
//
// The table page's own part of a place: the tab, the sort, the filters, the
// selected services by table position and the scroll.
struct TablePlace {
    int tab = 0;         // 0 TV, 1 radio
    int sortColumn = -1; // -1: list order
    bool descending = false;
    std::string nameFilter{}; // UTF-8
    int satellite = -1;       // -1: every satellite
    int cas = 0;              // 0 all, 1 scrambled, 2 free
    int locked = 0;           // 0 all, 1 set, 2 clear
    int skip = 0;             // as locked
    int group = -2;           // -2 any, -1 none, else the group
    std::vector<int> selected{};
    int current = -1; // the table position of the current row
    int topRow = 0;   // -1: scroll the current row into view
    bool operator==(const TablePlace&) const = default;
};

struct EditPlace {
    int page = -1;
    int satellite = -1;
    int tpRow = -1;
    int tuner = 0;
    int item = -1;
    int topRow = 0; // -1: scroll the selected record into view
    int group = -1;
    std::string filter{}; // UTF-8
    // Every selected record when several are (table positions or entries,
    // ascending); empty for one.
    std::vector<int> items{};
    TablePlace table{}; // the table page only
    bool operator==(const EditPlace&) const = default;
    // The same record is selected on the same page: typing may go on in one step.
    bool sameRecord(const EditPlace& o) const {
        return page == o.page && satellite == o.satellite && tpRow == o.tpRow && tuner == o.tuner &&
               item == o.item && group == o.group && table.tab == o.table.tab &&
               table.selected == o.table.selected;
    }
};

// What a load replaces beyond the image: the file the list belongs to. A
// step that loads a list carries the one before and the one after, so that
// undoing the load gives the old list its own file back. `list` names the
// load that brought the list (0: none), so that the editor can follow a
// list that was saved under another name since.
struct FileIdentity {
    std::string path;     // UTF-8; where Save writes
    std::string lastFile; // the file last read or written, which Save may replace unasked
    bool named = false;   // false: Save asks for a name
    std::uint64_t list = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The part of the document a step restores: the image, the counts, the model
// and whether a database is present. The service clipboard is not part of it.
struct DocCounts {
    std::uint8_t satellites = 0;
    std::uint16_t tv = 0;
    std::uint16_t radio = 0;
    std::uint16_t modelCode = 0;
    bool hasData = false;
    bool operator==(const DocCounts&) const = default;
    static DocCounts of(const CTovanelDoc& doc);
    void applyTo(CTovanelDoc& doc) const;
};

// Undo and redo of whole document states. The history keeps a copy of the
// last state it saw; a step stores only the byte runs that changed, as the
// XOR of the states before and after, so one buffer serves both directions
// and a step costs what it changed (a whole image at most).
class EditHistory final {
  public:
    static constexpr std::size_t kDefaultLimit = 100;
    // Consecutive records with the same non-zero key merge into one step.
    using Key = std::uint32_t;
    static constexpr Key kNoKey = 0;

    explicit EditHistory(std::size_t limit = kDefaultLimit);
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Forgets every step; the document's state becomes the base and counts
    // as saved.
    void reset(const CTovanelDoc& doc);

    // True when the document differs from the last state recorded.
    bool changed(const CTovanelDoc& doc) const;
    // Records the change since the last state as a step (none when nothing
    // changed; false then). Drops the redo steps. A step with the same key as
    // the newest one merges into it unless closeMerge() ran in between.
    bool record(const CTovanelDoc& doc, Key key = kNoKey, const EditPlace& before = {},
                const EditPlace& after = {});
    // Records a load: a step of its own (it never merges) that also carries
    // the file identity before and after it. Nothing is recorded when the
    // loaded state equals the last one.
    bool recordLoad(const CTovanelDoc& doc, const EditPlace& before, const EditPlace& after,
                    const FileIdentity& filesBefore, const FileIdentity& filesAfter);
    // The next record starts a step of its own.
    void closeMerge() { m_mergeOpen = false; }
    // True when the next record with `key` would join the newest step.
    bool mergeOpen(Key key) const;

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    std::size_t undoCount() const { return m_undo.size(); }
    std::size_t redoCount() const { return m_redo.size(); }
    std::size_t limit() const { return m_limit; }

    // Put the document into the state before (undo) or after (redo) the
    // step and return the place that showed it; nothing without a step. The
    // document must be in the last recorded state (record() first).
    // When the step loaded a list, `files` receives the file identity to
    // put back; otherwise it is left empty.
    std::optional<EditPlace> undo(CTovanelDoc& doc, std::optional<FileIdentity>* files = nullptr);
    std::optional<EditPlace> redo(CTovanelDoc& doc, std::optional<FileIdentity>* files = nullptr);

    // The current state is the one stored in a file (or the receiver).
    void markSaved();
    // A database is present and its state is not the saved one.
    bool isModified() const;

    // Bytes held by the history: the last state and every step.
    std::size_t memoryBytes() const;

  private:
    struct Run {
        std::uint32_t offset;
        std::uint32_t length;
    };
    struct Step {
        std::vector<Run> runs;
        std::vector<std::uint8_t> xorBytes; // the runs' bytes, in order
        DocCounts countsBefore;
        DocCounts countsAfter;
        EditPlace placeBefore;
        EditPlace placeAfter;
        Key key = kNoKey;
        std::uint64_t stateId = 0; // the state after the step
        // Set on a step that loaded a list.
        std::optional<FileIdentity> filesBefore;
        std::optional<FileIdentity> filesAfter;
        std::size_t bytes() const;
    };

    void diffInto(const CTovanelDoc::Image& a, const CTovanelDoc::Image& b, Step& step) const;
    static void applyXor(const Step& step, CTovanelDoc::Image& image);
    std::uint64_t currentId() const { return m_undo.empty() ? m_baseId : m_undo.back().stateId; }

    std::size_t m_limit;
    std::unique_ptr<CTovanelDoc::Image> m_last;
    DocCounts m_lastCounts;
    std::deque<Step> m_undo;
    std::vector<Step> m_redo;
    std::uint64_t m_baseId = 0;
    std::uint64_t m_nextId = 1;
    std::uint64_t m_savedId = 0;
    bool m_mergeOpen = false;
};

} // namespace tovanel
