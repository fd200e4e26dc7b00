/*
 * record diffs the document against one kept copy of the last image, pushes or merges a step, and
 * then refreshes the copy. undo and redo XOR a step into that copy and write it back to the
 * document with the step's counts. Every state after a step gets a fresh id from m_nextId, and the
 * document is modified when the current id differs from m_savedId. Undo and redo assume the
 * document still equals the copy, so a pending change must be recorded first.
 */
#include "database/edithistory.h"

#include <algorithm>
#include <cstring>

namespace tovanel {

namespace {
// Equal stretches shorter than this stay inside a run: a run header costs
// about as much.
constexpr std::size_t kJoinGap = 16;
constexpr std::size_t kWord = 8;

// Compares eight bytes at once through memcpy, which needs no alignment of the image bytes.
bool wordsEqual(const std::uint8_t* a, const std::uint8_t* b) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, a, kWord);
    std::memcpy(&y, b, kWord);
    return x == y;
}
} // namespace

DocCounts DocCounts::of(const CTovanelDoc& doc) {
    return {doc.satelliteCount(), doc.tvCount(), doc.radioCount(), doc.m_modelCode, doc.hasData()};
}

void DocCounts::applyTo(CTovanelDoc& doc) const {
    doc.setSatelliteCount(satellites);
    doc.setTvCount(tv);
    doc.setRadioCount(radio);
    doc.setModelCode(modelCode);
    doc.setHasData(hasData);
}

std::size_t EditHistory::Step::bytes() const {
    // Counts capacity, not size, which is why diffInto shrinks the vectors after filling them.
    return sizeof(Step) + runs.capacity() * sizeof(Run) + xorBytes.capacity();
}

// A limit of zero is raised to one, so the newest step is always kept.
EditHistory::EditHistory(std::size_t limit)
    : m_limit(std::max<std::size_t>(limit, 1)), m_last(std::make_unique<CTovanelDoc::Image>()) {}

EditHistory::~EditHistory() = default;

void EditHistory::reset(const CTovanelDoc& doc) {
    *m_last = doc.image();
    m_lastCounts = DocCounts::of(doc);
    m_undo.clear();
    m_redo.clear();
    // A fresh id, different from every step's, becomes both the base and the saved state.
    m_baseId = m_nextId++;
    m_savedId = m_baseId;
    m_mergeOpen = false;
}

bool EditHistory::changed(const CTovanelDoc& doc) const {
    return DocCounts::of(doc) != m_lastCounts ||
           std::memcmp(doc.image().data(), m_last->data(), m_last->size()) != 0;
}

// A differing byte joins the open run when fewer than kJoinGap bytes separate it from the run's
// end. Differences at 3 and 10 give one run at 3 of length 8, and the equal bytes inside it XOR to
// zero; differences at 3 and 30 give two runs.
void EditHistory::diffInto(const CTovanelDoc::Image& a, const CTovanelDoc::Image& b, Step& step) const {
    const std::size_t n = a.size();
    std::size_t i = 0;
    std::size_t runStart = 0;
    std::size_t runEnd = 0; // one past the last differing byte of the open run
    bool open = false;
    auto flush = [&] {
        step.runs.push_back(
            {static_cast<std::uint32_t>(runStart), static_cast<std::uint32_t>(runEnd - runStart)});
        for (std::size_t k = runStart; k < runEnd; ++k)
            step.xorBytes.push_back(static_cast<std::uint8_t>(a[k] ^ b[k]));
    };
    while (i < n) {
        if (i + kWord <= n && wordsEqual(&a[i], &b[i])) {
            i += kWord;
            continue;
        }
        // A word that differs, or the last partial word, is compared byte by byte.
        const std::size_t end = std::min(n, i + kWord);
        for (; i < end; ++i) {
            if (a[i] == b[i])
                continue;
            if (open && i - runEnd < kJoinGap) {
                runEnd = i + 1;
            } else {
                if (open)
                    flush();
                open = true;
                runStart = i;
                runEnd = i + 1;
            }
        }
    }
    if (open)
        flush();
    step.runs.shrink_to_fit();
    step.xorBytes.shrink_to_fit();
}

// XOR undoes itself, so one step turns the after-state into the before-state and back. The bytes
// are consumed run by run, in order.
void EditHistory::applyXor(const Step& step, CTovanelDoc::Image& image) {
    const std::uint8_t* src = step.xorBytes.data();
    for (const Run& r : step.runs) {
        std::uint8_t* dst = image.data() + r.offset;
        for (std::uint32_t k = 0; k < r.length; ++k)
            dst[k] ^= src[k];
        src += r.length;
    }
}

bool EditHistory::record(const CTovanelDoc& doc, Key key, const EditPlace& before, const EditPlace& after) {
    // Nothing changed, so the redo steps survive.
    if (!changed(doc))
        return false;
    m_redo.clear();
    const DocCounts now = DocCounts::of(doc);

    // The first database loaded into an empty editor is where history starts:
    // there is nothing to go back to.
    if (m_undo.empty() && !m_lastCounts.hasData) {
        reset(doc);
        return true;
    }

    bool mergeNext = key != kNoKey;
    if (mergeOpen(key)) {
        // Rebuild the step from the state before it to the state now.
        Step& top = m_undo.back();
        // m_last holds the state after the top step, so XORing that step into a copy recovers the
        // state before it.
        auto before0 = std::make_unique<CTovanelDoc::Image>(*m_last);
        applyXor(top, *before0);
        Step merged;
        diffInto(*before0, doc.image(), merged);
        top.runs = std::move(merged.runs);
        top.xorBytes = std::move(merged.xorBytes);
        top.countsAfter = now;
        top.placeAfter = after;
        top.stateId = m_nextId++;
        // Typed and erased again: the step changes nothing any more. The
        // step before it is finished; the next keystroke starts a new one.
        if (top.runs.empty() && top.countsBefore == top.countsAfter) {
            m_undo.pop_back();
            mergeNext = false;
        }
    } else {
        Step step;
        diffInto(*m_last, doc.image(), step);
        step.countsBefore = m_lastCounts;
        step.countsAfter = now;
        step.placeBefore = before;
        step.placeAfter = after;
        step.key = key;
        step.stateId = m_nextId++;
        m_undo.push_back(std::move(step));
        // With a limit of 100, the 101st step drops the oldest. The base becomes that step's
        // after-state, which is the state before the new oldest step.
        while (m_undo.size() > m_limit) {
            m_baseId = m_undo.front().stateId;
            m_undo.pop_front();
        }
    }
    *m_last = doc.image();
    m_lastCounts = now;
    m_mergeOpen = mergeNext;
    return true;
}

bool EditHistory::mergeOpen(Key key) const {
    // A top step that is the saved state never merges, so typing after a save starts a new step
    // and undo can return to the saved state.
    return key != kNoKey && m_mergeOpen && !m_undo.empty() && m_undo.back().key == key &&
           m_undo.back().stateId != m_savedId;
}

bool EditHistory::recordLoad(const CTovanelDoc& doc, const EditPlace& before, const EditPlace& after,
                             const FileIdentity& filesBefore, const FileIdentity& filesAfter) {
    m_mergeOpen = false;
    // The first load into an empty editor is absorbed by reset, leaving no step to carry file
    // identities.
    const bool wasEmpty = !m_lastCounts.hasData;
    if (!record(doc, kNoKey, before, after))
        return false;
    if (!wasEmpty && !m_undo.empty()) {
        m_undo.back().filesBefore = filesBefore;
        m_undo.back().filesAfter = filesAfter;
    }
    m_mergeOpen = false;
    return true;
}

std::optional<EditPlace> EditHistory::undo(CTovanelDoc& doc, std::optional<FileIdentity>* files) {
    if (m_undo.empty())
        return std::nullopt;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    // m_last is the state after the step, and XOR turns it into the state before, which is then
    // copied into the document.
    applyXor(step, *m_last);
    m_lastCounts = step.countsBefore;
    doc.image() = *m_last;
    m_lastCounts.applyTo(doc);
    const EditPlace place = step.placeBefore;
    // Steps that loaded nothing hold no identity, so for them files is emptied.
    if (files)
        *files = step.filesBefore;
    m_redo.push_back(std::move(step));
    m_mergeOpen = false;
    return place;
}

std::optional<EditPlace> EditHistory::redo(CTovanelDoc& doc, std::optional<FileIdentity>* files) {
    if (m_redo.empty())
        return std::nullopt;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    applyXor(step, *m_last);
    m_lastCounts = step.countsAfter;
    doc.image() = *m_last;
    m_lastCounts.applyTo(doc);
    const EditPlace place = step.placeAfter;
    if (files)
        *files = step.filesAfter;
    m_undo.push_back(std::move(step));
    m_mergeOpen = false;
    return place;
}

void EditHistory::markSaved() {
    m_savedId = currentId();
    m_mergeOpen = false;
}

bool EditHistory::isModified() const {
    // Without a database present, the document never counts as modified, whatever the ids say.
    return m_lastCounts.hasData && currentId() != m_savedId;
}

std::size_t EditHistory::memoryBytes() const {
    std::size_t total = sizeof(*this) + m_last->size();
    for (const Step& s : m_undo)
        total += s.bytes();
    for (const Step& s : m_redo)
        total += s.bytes();
    return total;
}

} // namespace tovanel
