/*
 * Drives EditHistory against randomly filled documents. reset takes a baseline. Each record
 * compares the document with the last recorded state and pushes a step only when something
 * differs. undo and redo put the document back and return the place stored with that step.
 * Snapshot pairs the image bytes with DocCounts, so an edit that leaves the image alone still
 * shows. The tests cover nine kinds of edit, a long chain, the step limit, merging under one key,
 * load steps with file identities, the saved marker and the first load into an empty editor.
 */
#include "database/edithistory.h"
#include "imagebuilder.h"
#include "randomdb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tovanel {
namespace {

using test::makeRandomDb;

// Equality comes from the defaulted operator, so two snapshots match only when the image vectors
// and the DocCounts both compare equal.
struct Snapshot {
    std::vector<std::uint8_t> image;
    DocCounts counts;
    bool operator==(const Snapshot&) const = default;
};

// The image is copied into an owned vector, so later edits to the document cannot alter a snapshot
// already taken.
Snapshot snap(const CTovanelDoc& doc) {
    return {std::vector<std::uint8_t>(doc.image().begin(), doc.image().end()), DocCounts::of(doc)};
}

// The random database is marked as holding data. The last two tests show that a document without
// data never reports a modification, and that a first load into one makes no undo step.
std::unique_ptr<CTovanelDoc> loadedDoc(std::uint32_t seed) {
    auto doc = makeRandomDb({.modelCode = 1000, .satellites = 6, .tv = 60, .radio = 20, .groups = 3}, seed);
    doc->setHasData(true);
    return doc;
}

struct EditCase {
    const char* name;
    std::function<void(CTovanelDoc&)> edit;
};

// The vector is built on the first call and shared by both tests that walk it. Each lambda changes
// the document in a different way that the history has to capture and restore.
const std::vector<EditCase>& editCases() {
    static const std::vector<EditCase> cases = {
        {"one byte", [](CTovanelDoc& d) { d.image()[12345] ^= 0x40; }},
        {"first and last byte",
         [](CTovanelDoc& d) {
             // Both ends of the image are touched, so a step that dropped its first or last
             // changed byte would fail to restore the before state.
             d.image().front() ^= 1;
             d.image().back() ^= 0x80;
         }},
        {"move service", [](CTovanelDoc& d) { d.MoveService(ServiceKind::Tv, 3, 40); }},
        {"alphabetical sort", [](CTovanelDoc& d) { d.SortAlphabetical(ServiceKind::Tv); }},
        {"delete and purge",
         [](CTovanelDoc& d) {
             // Marking and purging happen inside one edit, so the single recorded step has to undo
             // both together.
             d.MarkDeleted(ServiceKind::Radio, 2);
             d.PurgeDeletedServices();
         }},
        {"counts only", [](CTovanelDoc& d) { d.setTvCount(d.tvCount() - 1); }},
        {"model only", [](CTovanelDoc& d) { d.setModelCode(1006); }},
        {"data dropped", [](CTovanelDoc& d) { d.setHasData(false); }},
        {"whole image replaced",
         [](CTovanelDoc& d) {
             // A list of another model and size (3 satellites, 10 TV, 4 radio) supplies the image,
             // counts and model code, so every part the snapshot compares changes in one step.
             auto other = makeRandomDb({.modelCode = 1002, .satellites = 3, .tv = 10, .radio = 4}, 99);
             d.image() = other->image();
             d.setSatelliteCount(other->satelliteCount());
             d.setTvCount(other->tvCount());
             d.setRadioCount(other->radioCount());
             d.setModelCode(other->m_modelCode);
         }},
    };
    return cases;
}

// Each case runs on its own fresh document from seed 7. The record passes kNoKey, a before place
// with item 3 and an after place with item 4. Undo must hand back the before place and redo the
// after place.
TEST(EditHistory, EveryEditUndoesAndRedoesBitForBit) {
    for (const EditCase& c : editCases()) {
        SCOPED_TRACE(c.name);
        auto doc = loadedDoc(7);
        EditHistory h;
        h.reset(*doc);
        const Snapshot before = snap(*doc);
        c.edit(*doc);
        const Snapshot after = snap(*doc);
        // The counts-only, model-only and data-dropped cases leave every image byte as it was, so
        // only the DocCounts half of the snapshot can make these differ.
        ASSERT_NE(before, after);
        ASSERT_TRUE(h.record(*doc, EditHistory::kNoKey, {.page = 1, .item = 3}, {.page = 1, .item = 4}));
        const auto back = h.undo(*doc);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->item, 3);
        EXPECT_EQ(snap(*doc), before);
        // The model-only case switches to 1006, a twin-tuner code. After undo, the cached
        // twin-tuner flag has to follow the restored model code, not keep the edited one.
        EXPECT_EQ(doc->m_isTwinTuner, ClassifyModel(doc->m_modelCode).isTwinTuner);
        const auto fwd = h.redo(*doc);
        ASSERT_TRUE(fwd);
        EXPECT_EQ(fwd->item, 4);
        EXPECT_EQ(snap(*doc), after);
        // After redo the document equals what the history last recorded, so there is nothing new
        // to record.
        EXPECT_FALSE(h.changed(*doc));
    }
}

// Every edit is recorded without a key, so each of the nine cases becomes its own step.
TEST(EditHistory, ChainOfEditsWalksBackAndForth) {
    auto doc = loadedDoc(3);
    EditHistory h;
    h.reset(*doc);
    // states[0] is the baseline and each edit appends one state, giving 10 states for nine cases.
    std::vector<Snapshot> states{snap(*doc)};
    for (const EditCase& c : editCases()) {
        c.edit(*doc);
        ASSERT_TRUE(h.record(*doc));
        states.push_back(snap(*doc));
    }
    // Starting from i = 9, each undo must land exactly on the state before it, down to the
    // baseline at states[0].
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(h.undo(*doc));
        ASSERT_EQ(snap(*doc), states[i - 1]) << "undo to state " << i - 1;
    }
    // All nine steps are undone, so one more undo has nothing to return.
    EXPECT_FALSE(h.undo(*doc));
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(h.redo(*doc));
        ASSERT_EQ(snap(*doc), states[i]) << "redo to state " << i;
    }
    EXPECT_FALSE(h.redo(*doc));
}

TEST(EditHistory, NoChangeRecordsNoStepAndANewEditDropsRedo) {
    auto doc = loadedDoc(4);
    EditHistory h;
    h.reset(*doc);
    // Right after reset the document equals the baseline, so record returns false and pushes no
    // step.
    EXPECT_FALSE(h.record(*doc));
    EXPECT_FALSE(h.canUndo());
    doc->image()[100] ^= 1;
    h.record(*doc);
    doc->image()[200] ^= 1;
    h.record(*doc);
    h.undo(*doc);
    EXPECT_TRUE(h.canRedo());
    // Recording after an undo discards the undone byte-200 step. That leaves the byte-100 step and
    // this one, two undo steps.
    doc->image()[300] ^= 1;
    h.record(*doc);
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undoCount(), 2u);
}

TEST(EditHistory, KeepsOnlyTheNewestStepsUpToItsLimit) {
    auto doc = loadedDoc(5);
    EditHistory h(5);
    h.reset(*doc);
    std::vector<Snapshot> states{snap(*doc)};
    // Limit 5 with eight records: the steps for the first three flips fall off the front.
    for (int i = 0; i < 8; ++i) {
        doc->image()[1000 + 50 * i] ^= 0xFF;
        h.record(*doc);
        states.push_back(snap(*doc));
    }
    EXPECT_EQ(h.undoCount(), 5u);
    int undone = 0;
    while (h.undo(*doc))
        ++undone;
    // Only five undos succeed, so the walk stops at states[3], the state after three of the eight
    // flips (8 − 5).
    EXPECT_EQ(undone, 5);
    EXPECT_EQ(snap(*doc), states[3]);
    while (h.redo(*doc)) {
    }
    EXPECT_EQ(snap(*doc), states[8]);
}

TEST(EditHistory, DefaultLimitHoldsAHundredSteps) {
    auto doc = loadedDoc(6);
    EditHistory h;
    h.reset(*doc);
    // Flips land at bytes 0, 7, …, 833. Of the 120 steps, the newest 100 are kept.
    for (int i = 0; i < 120; ++i) {
        doc->image()[static_cast<std::size_t>(i) * 7] ^= 1;
        h.record(*doc);
    }
    EXPECT_EQ(h.undoCount(), 100u);
    // A small step costs its changed bytes, not a copy of the image.
    EXPECT_LT(h.memoryBytes(), layout::kImageSize + 100 * 1024);
}

TEST(EditHistory, SameKeyMergesUntilClosedOrInterrupted) {
    auto doc = loadedDoc(8);
    EditHistory h;
    h.reset(*doc);
    const Snapshot start = snap(*doc);
    // The key is an arbitrary field id. Records under the same key merge until something closes
    // the run.
    const EditHistory::Key field = 1014;
    // Three keystrokes in one field: one step.
    for (int i = 0; i < 3; ++i) {
        doc->image()[500 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>('a' + i);
        // The second and third records carry the same key, so they fold into the first step
        // instead of pushing new ones.
        h.record(*doc, field, {.page = 0, .satellite = 1}, {.page = 0, .satellite = 1, .tpRow = i});
    }
    EXPECT_EQ(h.undoCount(), 1u);
    const Snapshot typed = snap(*doc);
    // A keystroke that changes a byte back still merges; the step keeps the
    // first place before and the last place after.
    doc->image()[500] = start.image[500];
    h.record(*doc, field);
    EXPECT_EQ(h.undoCount(), 1u);
    const Snapshot retyped = snap(*doc);
    // One undo rewinds all four keystrokes to start. It returns the before place of the first
    // keystroke, satellite 1.
    auto place = h.undo(*doc);
    EXPECT_EQ(place->satellite, 1);
    EXPECT_EQ(snap(*doc), start);
    h.redo(*doc);
    EXPECT_EQ(snap(*doc), retyped);
    // retyped differs from typed because byte 500 went back to its start value in the fourth
    // keystroke.
    EXPECT_NE(retyped, typed);

    // After an undo/redo, another key, no key or closeMerge, a new step starts.
    doc->image()[600] ^= 1;
    // The undo and redo just done ended the run, so the same key opens step 2.
    h.record(*doc, field);
    EXPECT_EQ(h.undoCount(), 2u);
    doc->image()[601] ^= 1;
    // Key 1042 differs from 1014, so this is step 3, and the next record under 1042 merges into
    // it.
    h.record(*doc, 1042);
    EXPECT_EQ(h.undoCount(), 3u);
    doc->image()[602] ^= 1;
    h.record(*doc, 1042);
    EXPECT_EQ(h.undoCount(), 3u);
    // After closeMerge, the following record under 1042 opens step 4 even though the key is
    // unchanged.
    h.closeMerge();
    doc->image()[603] ^= 1;
    h.record(*doc, 1042);
    EXPECT_EQ(h.undoCount(), 4u);
    doc->image()[604] ^= 1;
    // Records without a key never merge, so these two add steps 5 and 6.
    h.record(*doc);
    doc->image()[605] ^= 1;
    h.record(*doc);
    EXPECT_EQ(h.undoCount(), 6u);
}

// A merged step that cancelled out is gone; the next keystroke in the same
// field starts a step of its own instead of reopening the one before.
TEST(EditHistory, CancelledMergeDoesNotReopenTheStepBefore) {
    auto doc = loadedDoc(9);
    EditHistory h;
    h.reset(*doc);
    const EditHistory::Key field = 1014;
    doc->image()[500] ^= 1;
    h.record(*doc, field);
    h.closeMerge();
    const Snapshot first = snap(*doc);
    doc->image()[700] ^= 1;
    // Flipping byte 700 and flipping it back under one key leaves the merged step with no change.
    // It is dropped, and only the byte-500 step remains.
    h.record(*doc, field);
    doc->image()[700] ^= 1;
    h.record(*doc, field);
    ASSERT_EQ(h.undoCount(), 1u);
    doc->image()[800] ^= 1;
    h.record(*doc, field);
    EXPECT_EQ(h.undoCount(), 2u);
    // Undo removes only the byte-800 step. Had that record merged into the byte-500 step, this
    // undo would also have reverted byte 500 and missed first.
    h.undo(*doc);
    EXPECT_EQ(snap(*doc), first);
}

// A load carries the file identity on both sides; other steps carry none.
TEST(EditHistory, LoadStepsCarryTheFileIdentity) {
    auto doc = loadedDoc(10);
    EditHistory h;
    h.reset(*doc);
    const FileIdentity a{"/lists/a.std", "/lists/a.std", true};
    const FileIdentity b{"/lists/b.std", "/lists/b.std", true};
    auto other = loadedDoc(11);
    // Copying another random database changes the document, so recordLoad returns true and pushes
    // a step holding both identities.
    doc->CopyDatabaseFrom(*other);
    ASSERT_TRUE(h.recordLoad(*doc, {}, {}, a, b));
    doc->image()[900] ^= 1;
    h.record(*doc, 1014);
    std::optional<FileIdentity> files;
    // Undoing the keyed edit reports no identity. Undoing the load reports a, the identity before
    // it, and redoing the load reports b, the one after.
    h.undo(*doc, &files);
    EXPECT_FALSE(files);
    h.undo(*doc, &files);
    EXPECT_EQ(files, a);
    h.redo(*doc, &files);
    EXPECT_EQ(files, b);
    // Loading the same state again records nothing.
    EXPECT_FALSE(h.recordLoad(*doc, {}, {}, b, b));
}

TEST(EditHistory, SavedMarkerFollowsTheState) {
    auto doc = loadedDoc(9);
    EditHistory h;
    h.reset(*doc);
    // Right after reset the document counts as saved.
    EXPECT_FALSE(h.isModified());
    doc->image()[10] ^= 1;
    h.record(*doc);
    EXPECT_TRUE(h.isModified());
    h.undo(*doc);
    EXPECT_FALSE(h.isModified()) << "undone back to the saved state";
    h.redo(*doc);
    // Saving now moves the marker to the state after the byte-10 step, so undoing past it counts
    // as modified.
    h.markSaved();
    EXPECT_FALSE(h.isModified());
    h.undo(*doc);
    EXPECT_TRUE(h.isModified()) << "before the saved state";
    h.redo(*doc);
    EXPECT_FALSE(h.isModified());

    // Typing after a save never merges into the saved step.
    doc->image()[20] ^= 1;
    // This step ends at the state that is then saved. The next record under the same key 77 opens
    // its own step, so one undo returns exactly to the saved state.
    h.record(*doc, 77);
    h.markSaved();
    doc->image()[21] ^= 1;
    h.record(*doc, 77);
    EXPECT_TRUE(h.isModified());
    h.undo(*doc);
    EXPECT_FALSE(h.isModified());

    // The saved state left behind by a new branch never comes back.
    h.undo(*doc);
    doc->image()[30] ^= 1;
    h.record(*doc);
    EXPECT_TRUE(h.isModified());
    // The state reached is the one that was saved earlier, but the marker had moved to the dropped
    // branch, so it still counts as modified.
    h.undo(*doc);
    EXPECT_TRUE(h.isModified());

    // Nothing to lose without a database.
    doc->setHasData(false);
    // With the data dropped, the document has nothing unsaved, whatever the history holds.
    h.record(*doc);
    EXPECT_FALSE(h.isModified());
}

// Type, save, type, erase back to the saved text (that step drops out), type
// again: the saved state stays a step boundary, so one undo lands on it.
TEST(EditHistory, SavedStateInsideARunOfKeystrokesStaysABoundary) {
    auto doc = loadedDoc(11);
    EditHistory h;
    h.reset(*doc);
    const Snapshot start = snap(*doc);
    const EditHistory::Key field = 1014;
    // Each keystroke writes one byte and records under the same field key.
    auto type = [&](std::size_t at, std::uint8_t c) {
        doc->image()[at] = c;
        h.record(*doc, field);
    };
    type(700, 'a');
    type(701, 'b');
    h.markSaved();
    const Snapshot saved = snap(*doc);
    // markSaved closed the run, so 'c' opens a new step. Restoring byte 702 cancels that step and
    // it drops out, leaving one undo step.
    type(702, 'c');
    type(702, saved.image[702]);
    ASSERT_EQ(snap(*doc), saved);
    EXPECT_FALSE(h.isModified());
    EXPECT_EQ(h.undoCount(), 1u);
    // 'd' and 'e' merge into one new step after the saved state.
    type(703, 'd');
    type(704, 'e');
    EXPECT_TRUE(h.isModified());

    h.undo(*doc);
    EXPECT_EQ(snap(*doc), saved);
    EXPECT_FALSE(h.isModified());
    // The second undo crosses the saved state back to start, which was never saved.
    h.undo(*doc);
    EXPECT_EQ(snap(*doc), start);
    EXPECT_TRUE(h.isModified());
    h.redo(*doc);
    h.redo(*doc);
    EXPECT_TRUE(h.isModified());
    EXPECT_EQ(doc->image()[704], 'e');
}

TEST(EditHistory, FirstLoadIntoAnEmptyEditorIsNoStep) {
    // makeDoc gives a document without data, so the editor starts empty.
    auto doc = test::makeDoc();
    EditHistory h;
    h.reset(*doc);
    auto loaded = loadedDoc(10);
    doc->image() = loaded->image();
    doc->setTvCount(loaded->tvCount());
    doc->setHasData(true);
    // record reports the change, but a load into a document without data becomes the new baseline,
    // not an undo step.
    EXPECT_TRUE(h.record(*doc));
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.isModified());
    EXPECT_FALSE(h.changed(*doc));
}

} // namespace
} // namespace tovanel
