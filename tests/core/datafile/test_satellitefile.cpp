/*
 * Tests reading, writing and file-name tagging of the satellite data file, building each input
 * byte by byte at fixed file offsets so that every region and limit is checked where it lies. A
 * Loaded document records every prompt in a FakePrompter, so tests check the exact message and
 * icon as well as the document state. Rejected loads must leave the image and counts untouched,
 * drop the data and clear the clipboard. The write tests cover the round trip, saves that fail on
 * a small or read-only tmpfs (run only as root), and a writer killed mid-save, which must leave
 * the old or the new file whole.
 */
#include "common/atomicfile.h"
#include "datafile/satellitefile.h"
#include "fakeprompter.h"
#include "imagebuilder.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tovanel {
namespace {

using datafile::kFileSize;
using test::FakePrompter;
using test::makeDoc;
using test::putU16;

// A file laid out byte by byte: header, counts, marker, and one satellite with
// two transponders so that the satellite count comes back as 1.
std::vector<std::uint8_t> fileBytes(std::uint16_t modelCode = 1000, std::uint16_t tv = 2,
                                    std::uint16_t radio = 1) {
    // The buffer starts all zero at full size, so every count and slot not set below reads as
    // empty.
    std::vector<std::uint8_t> f(kFileSize, 0);
    // Ten magic bytes with no terminator; the wrong-magic test changes byte 9, the last of them.
    std::memcpy(f.data(), "KorSatFile", 10);
    // Version 102 is the current form; VersionBytes and the older-form test overwrite these two
    // bytes.
    putU16(&f[10], 102);
    putU16(&f[12], modelCode);
    // Satellite slots are 1416 bytes apart from offset 14, as the limits test shows; a non-zero
    // tpCount marks the slot in use.
    putU16(&f[14], 2);                  // satellite 0: tpCount
    std::memcpy(&f[16], "Astra", 5);    // its name
    putU16(&f[297826], tv);             // tvCount()
    putU16(&f[297828], radio);          // radioCount()
    // Five bytes, 297830 to 297834, so the TV NVOD table starts at 297835 and the file holds the
    // marker only when it is at least that long.
    std::memcpy(&f[297830], "NVOD", 5); // marker with its zero byte
    // The first test expects nvodMode() 3 from this byte.
    f[297835] = 0xC1;                   // TV NVOD entry 0
    // The radio NVOD table starts at 339835, so the TV table spans 42000 bytes; radio entries are
    // 12 bytes and nvodValue is their byte 1.
    f[339835 + 12 + 1] = 0x42;          // radio NVOD entry 1, nvodValue
    return f;
}

// The prompter is attached in the constructor, so every prompt raised during a load is recorded in
// prompter.shown.
struct Loaded {
    std::unique_ptr<CTovanelDoc> doc = makeDoc();
    FakePrompter prompter;
    Loaded() { doc->setPrompter(&prompter); }
};

// Each region gets one distinctive byte at its file offset, and its accessor must return it; an
// empty prompt list shows that a clean load is silent.
TEST(SatelliteFileRead, PlacesEveryRegionFromItsFileOffset) {
    auto f = fileBytes(1006, 2, 1);
    // TV services start at 99134 in 40-byte entries with the name at byte 14.
    f[99134 + 40 + 14] = 'T'; // TV service 1, first name byte
    f[239134 + 12] = 'R';     // radio service 0, first name byte
    // Favourite groups start at 296134, 164 bytes each, with entryCount at byte 162.
    f[296134 + 162] = 3;      // favourite group 0 entryCount
    // The system settings block starts at 297774; byte 13 is the group count, which must cover
    // group 0 for its entry count to matter.
    f[297774 + 13] = 1;       // favoriteGroupCount
    f[297802 + 6] = 7;        // tvServiceNumber
    f[297814 + 8] = 0x99;     // positioner 32-bit value
    Loaded l;
    datafile::loadSatelliteFile(*l.doc, f);
    ASSERT_TRUE(l.doc->hasData());
    EXPECT_TRUE(l.prompter.shown.empty());
    EXPECT_EQ(l.doc->m_modelCode, 1006);
    // Model code 1006 must mark a twin tuner and not a positioner.
    EXPECT_TRUE(l.doc->m_isTwinTuner);
    EXPECT_FALSE(l.doc->m_isPositioner);
    EXPECT_EQ(l.doc->satelliteCount(), 1);
    EXPECT_EQ(l.doc->satellite(0).name(), "Astra");
    EXPECT_EQ(l.doc->tvCount(), 2);
    EXPECT_EQ(l.doc->radioCount(), 1);
    EXPECT_EQ(l.doc->service(ServiceKind::Tv, 1).name(), "T");
    EXPECT_EQ(l.doc->service(ServiceKind::Radio, 0).name(), "R");
    EXPECT_EQ(l.doc->favoriteGroup(0).entryCount(), 3);
    EXPECT_EQ(l.doc->systemSettings().favoriteGroupCount(), 1);
    EXPECT_EQ(l.doc->extraSettings().tvServiceNumber(), 7);
    EXPECT_EQ(l.doc->positioner().value32(), 0x99u);
    EXPECT_EQ(l.doc->nvod(ServiceKind::Tv, 0).nvodMode(), 3u);
    EXPECT_EQ(l.doc->nvod(ServiceKind::Radio, 1).nvodValue(), 0x42);
}

// The field is accepted as 102 in either byte order (0x66 is 102) and as zero; 103 and 0x0167 are
// refused with the upgrade error.
TEST(SatelliteFileRead, VersionBytes) {
    struct Case {
        std::uint8_t lo, hi;
        bool accepted;
    } cases[] = {
        {0x66, 0x00, true}, {0x67, 0x00, false}, {0x00, 0x66, true}, {0x67, 0x01, false}, {0x00, 0x00, true}};
    for (const Case& c : cases) {
        // The trace prints both bytes in hex so a failing case can be told apart.
        SCOPED_TRACE(testing::Message() << std::hex << int(c.lo) << " " << int(c.hi));
        auto f = fileBytes();
        f[10] = c.lo;
        f[11] = c.hi;
        Loaded l;
        datafile::loadSatelliteFile(*l.doc, f);
        EXPECT_EQ(l.doc->hasData(), c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(l.prompter.shown.size(), 1u);
            EXPECT_EQ(l.prompter.shown[0].text,
                      "New Version of Satellite Data File!\n\nPlease Upgrade Tovanel.");
            EXPECT_EQ(l.prompter.shown[0].caption, "Cihaz Güncelleniyor");
            EXPECT_EQ(l.prompter.shown[0].icon, PromptIcon::Error);
        }
    }
}

// Every rejection leaves the image and the counts as they were, drops the
// database and clears the clipboard.
void expectRejected(const std::vector<std::uint8_t>& f, const std::string& textStart) {
    Loaded l;
    // A known satellite, counts and data flag are laid first, so any partial write by a rejected
    // load would show.
    test::laySatellite(*l.doc, 0, "Before", 4);
    l.doc->setTvCount(11);
    l.doc->setRadioCount(12);
    l.doc->setHasData(true);
    // The clipboard is filled with non-zero bytes so that clearing it on rejection is visible.
    std::ranges::fill(l.doc->clipboard().tv, 0x5A);
    const auto before = l.doc->image();
    datafile::loadSatelliteFile(*l.doc, f);
    EXPECT_FALSE(l.doc->hasData());
    EXPECT_EQ(l.doc->image(), before);
    EXPECT_EQ(l.doc->tvCount(), 11);
    EXPECT_EQ(l.doc->radioCount(), 12);
    EXPECT_TRUE(std::ranges::all_of(l.doc->clipboard().tv, [](auto b) { return b == 0; }));
    ASSERT_EQ(l.prompter.shown.size(), 1u);
    // Only the start of the message is compared; on failure the whole text is printed.
    EXPECT_EQ(l.prompter.shown[0].text.substr(0, textStart.size()), textStart) << l.prompter.shown[0].text;
    EXPECT_EQ(l.prompter.shown[0].icon, PromptIcon::Error);
}

// Changing the last magic byte is enough; an empty input also counts as not a satellite file,
// whereas 11 bytes with intact magic count as damaged.
TEST(SatelliteFileRead, WrongMagicIsNotASatelliteFile) {
    auto f = fileBytes();
    f[9] = 'x';
    expectRejected(f, "Not Satellite Data File!");
    expectRejected({}, "Not Satellite Data File!");
}

// Cuts fall inside the version field, the services, the radio count, right after the NVOD marker,
// inside the radio NVOD table, and one byte short of full size.
TEST(SatelliteFileRead, TruncatedFilesAreRejectedWithoutTouchingTheDocument) {
    const auto full = fileBytes();
    for (std::size_t size : {std::size_t{11}, std::size_t{5000}, std::size_t{297829}, std::size_t{297835},
                             std::size_t{340000}, kFileSize - 1}) {
        SCOPED_TRACE(size);
        // The cast turns the size into a signed iterator offset.
        expectRejected(std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<long>(size)),
                       "Damaged Satellite Data File!");
    }
}

// Each case goes one past a limit: 3500 TV, 1500 radio, 170 transponders per satellite, 10 groups
// and 50 entries per group.
TEST(SatelliteFileRead, CountsBeyondTheTablesAreRejected) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<std::uint8_t>&);
    } cases[] = {
        {"3501 TV services", [](auto& f) { putU16(&f[297826], 3501); }},
        {"1501 radio services", [](auto& f) { putU16(&f[297828], 1501); }},
        {"171 transponders", [](auto& f) { putU16(&f[14], 171); }},
        {"11 favourite groups", [](auto& f) { f[297774 + 13] = 11; }},
        {"51 entries",
         [](auto& f) {
             // Group 1, at 164 bytes past group 0, is checked only because the group count now
             // reaches it.
             f[297774 + 13] = 2;
             f[296134 + 164 + 162] = 51;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = fileBytes();
        c.damage(f);
        expectRejected(f, "Damaged Satellite Data File!");
    }
}

// Every limit reached exactly loads.
TEST(SatelliteFileRead, LimitsThemselvesAndUnusedSlotsAreAccepted) {
    auto f = fileBytes(1000, 3500, 1500);
    putU16(&f[14], 170);
    f[297774 + 13] = 10;
    f[296134 + 9 * 164 + 162] = 50;
    // Slot 1 is empty, so satellite 2 is not in use and its tpCount of 999 is never checked
    // against the 170 limit.
    putU16(&f[14 + 2 * 1416], 999); // satellite 2 follows an empty slot: not in use
    Loaded l;
    datafile::loadSatelliteFile(*l.doc, f);
    EXPECT_TRUE(l.doc->hasData());
    EXPECT_EQ(l.doc->satelliteCount(), 1);
    EXPECT_EQ(l.doc->tvCount(), 3500);
}

// Version 101 loads either without the NVOD area or with a wrong marker, and both give an
// information prompt and zeroed NVOD tables.
TEST(SatelliteFileRead, OlderFormHasEmptyNvodTables) {
    auto f = fileBytes();
    putU16(&f[10], 101);
    for (bool cut : {true, false}) {
        SCOPED_TRACE(cut);
        auto older = f;
        // Cutting at 297830 keeps every region before the marker.
        if (cut)
            older.resize(297830);
        else
            older[297833] = 'X'; // a full-length file whose marker differs
        Loaded l;
        // The NVOD tables are prefilled with 0xAA so that the zeroing on load is visible.
        std::ranges::fill(l.doc->region(layout::kTvNvodOffset, layout::kTvNvodSize + layout::kRadioNvodSize),
                          0xAA);
        datafile::loadSatelliteFile(*l.doc, older);
        EXPECT_TRUE(l.doc->hasData());
        EXPECT_EQ(l.doc->tvCount(), 2);
        ASSERT_EQ(l.prompter.shown.size(), 1u);
        EXPECT_EQ(l.prompter.shown[0].text, "This File is too old version.\n\nNVOD Information is empty.");
        EXPECT_EQ(l.prompter.shown[0].icon, PromptIcon::Information);
        const auto nvod = l.doc->region(layout::kTvNvodOffset, layout::kTvNvodSize + layout::kRadioNvodSize);
        EXPECT_TRUE(std::ranges::all_of(nvod, [](auto b) { return b == 0; }));
    }
}

// A path that cannot be opened clears the data flag and names the path in the prompt.
TEST(SatelliteFileRead, MissingFileIsReported) {
    Loaded l;
    l.doc->setHasData(true);
    l.doc->ReadSatelliteFile("/nonexistent/folder/list.std");
    EXPECT_FALSE(l.doc->hasData());
    ASSERT_EQ(l.prompter.shown.size(), 1u);
    EXPECT_NE(l.prompter.shown[0].text.find("/nonexistent/folder/list.std"), std::string::npos);
}

// Each model code is written from an image of random bytes, read back into a fresh document, and
// compared region by region.
TEST(SatelliteFileWrite, RoundTripRestoresEveryStoredRegion) {
    test::TempDir dir;
    std::mt19937 rng(7);
    for (std::uint16_t model : {1000, 1002, 1006, 1008}) {
        SCOPED_TRACE(model);
        auto doc = makeDoc();
        for (auto& b : doc->image())
            b = static_cast<std::uint8_t>(rng());
        for (std::size_t s = 0; s < 70; ++s)
            putU16(test::satelliteBytes(*doc, s), static_cast<std::uint16_t>(s < 9 ? 1 + s : 0));
        // Counts inside the image must stay within the tables for the file to load.
        doc->systemSettings().setFavoriteGroupCount(10);
        for (std::size_t g = 0; g < 10; ++g)
            doc->favoriteGroup(g).setEntryCount(static_cast<std::uint8_t>(rng() % 51));
        doc->setModelCode(model);
        doc->setTvCount(3500);
        doc->setRadioCount(17);
        doc->setSatelliteCount(9);
        ASSERT_TRUE(doc->WriteSatelliteFile(dir.file("list.std")));

        // WriteSatelliteFile saves under the tagged name, so the same tag is applied here to find
        // the file.
        const std::string written = doc->ApplyModelTag(dir.file("list.std"));
        EXPECT_EQ(test::readAll(written).size(), 357835u);
        // The bytes on disk must equal the in-memory encoding.
        EXPECT_EQ(datafile::encodeSatelliteFile(*doc), test::readAll(written));

        auto back = makeDoc();
        back->ReadSatelliteFile(written);
        ASSERT_TRUE(back->hasData());
        EXPECT_EQ(back->m_modelCode, model);
        EXPECT_EQ(back->m_isPositioner, doc->m_isPositioner);
        EXPECT_EQ(back->m_isTwinTuner, doc->m_isTwinTuner);
        EXPECT_EQ(back->tvCount(), 3500);
        EXPECT_EQ(back->radioCount(), 17);
        EXPECT_EQ(back->satelliteCount(), 9);
        // Everything but the two unused image bytes is stored.
        auto a = doc->image();
        auto b = back->image();
        // Both copies zero the two unused bytes, which are not stored in the file.
        a[layout::kImageUnusedOffset] = b[layout::kImageUnusedOffset] = 0;
        a[layout::kImageUnusedOffset + 1] = b[layout::kImageUnusedOffset + 1] = 0;
        EXPECT_EQ(a, b);
    }
}

// Only the name after the last slash is tagged; the first existing tag is replaced, so
// "a[Normal]b[Normal]" keeps its second one; the new tag goes before the first ".std", or at the
// front when there is none.
TEST(ApplyModelTag, TagFollowsTheModelClass) {
    struct Case {
        std::uint16_t model;
        const char* in;
        const char* out;
    } cases[] = {
        {1000, "D:\\lists\\sat.std", "D:\\lists\\sat[Normal].std"},
        {1002, "D:\\lists\\sat[Normal].std", "D:\\lists\\sat[Positioner].std"},
        {1008, "D:\\lists\\sat[TwinTuner].std", "D:\\lists\\sat[OneTunerPvr].std"},
        {1006, "D:\\lists\\sat[OneTuner].std", "D:\\lists\\sat[TwinTuner].std"},
        {1000, "a[Normal]b[Normal].std", "ab[Normal][Normal].std"},
        {1006, "/home/u/x[OneTunerPvr].std", "/home/u/x[TwinTuner].std"},
        {1000, "list", "[Normal]list"},
        {1000, "a.std.std", "a[Normal].std.std"},
        // Only the file name is tagged; folders keep their names.
        {1000, "/tmp/x/outfile", "/tmp/x/[Normal]outfile"},
        {1002, "/home/u/lists.std.d/sat.std", "/home/u/lists.std.d/sat[Positioner].std"},
        {1000, "lists.std.d/sat", "lists.std.d/[Normal]sat"},
        {1006, "/a[Normal]/b[Positioner]/c[OneTuner].std", "/a[Normal]/b[Positioner]/c[TwinTuner].std"},
        {1008, "old[TwinTuner].std/new.std", "old[TwinTuner].std/new[OneTunerPvr].std"},
        {1000, "dir/", "dir/[Normal]"},
        {1000, "/sat.std", "/sat[Normal].std"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        auto doc = makeDoc();
        doc->setModelCode(c.model);
        EXPECT_EQ(doc->ApplyModelTag(c.in), c.out);
    }
}

// Saves that fail must leave the previous file byte for byte and say so.
class SaveFailure : public testing::Test {
  protected:
    // The 420k tmpfs holds the 100000-byte previous file but not that plus a new file of the size
    // written in the round trip.
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "mounting a small file system for this test needs root";
        m_mount = m_dir.file("mnt");
        std::filesystem::create_directory(m_mount);
        // Output is discarded; a failed mount skips rather than fails.
        if (::system(("mount -t tmpfs -o size=420k tmpfs " + m_mount + " 2>/dev/null").c_str()) != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here";
        m_mounted = true;
    }
    void TearDown() override {
        // The result is kept only to silence the unused-result warning; a lazy unmount does not
        // fail on busy files.
        if (m_mounted) [[maybe_unused]]
            int rc = ::system(("umount -l " + m_mount).c_str());
    }

    // Lays the previous file, tries to save over it, and checks that the save
    // failed with its message and left the previous bytes.
    void expectSaveFailsKeeping(const std::vector<std::uint8_t>& previous) {
        // Model 1000 tags the saved name with [Normal], so the previous file is laid under that
        // name while the save below uses the untagged path.
        const std::string target = m_mount + "/list[Normal].std";
        test::writeAll(target, previous);
        // The folder is remounted read-only only after the previous file is written.
        if (m_readOnly) {
            ASSERT_EQ(::system(("mount -o remount,ro " + m_mount).c_str()), 0);
        }
        auto doc = makeDoc();
        FakePrompter prompter;
        doc->setPrompter(&prompter);
        doc->setModelCode(1000);
        EXPECT_FALSE(doc->WriteSatelliteFile(m_mount + "/list.std"));
        EXPECT_EQ(test::readAll(target), previous);
        ASSERT_EQ(prompter.shown.size(), 1u);
        // rfind from position 0 checks that the message starts with this text.
        EXPECT_EQ(prompter.shown[0].text.rfind("Cannot Create or Open File!", 0), 0u);
        EXPECT_EQ(prompter.shown[0].icon, PromptIcon::Error);
    }

    test::TempDir m_dir;
    std::string m_mount;
    bool m_mounted = false;
    // Set by a test before expectSaveFailsKeeping to remount read-only.
    bool m_readOnly = false;
};

TEST_F(SaveFailure, FullFileSystemKeepsThePreviousFile) {
    expectSaveFailsKeeping(std::vector<std::uint8_t>(100000, 0x3C));
    // The previous file must be the only entry, so a failed save removes its temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_mount), {}), 1)
        << "temporary file left behind";
}

TEST_F(SaveFailure, ReadOnlyFolderKeepsThePreviousFile) {
    m_readOnly = true;
    // 1000 bytes leave ample space, so the failure comes from the read-only mount alone.
    expectSaveFailsKeeping(std::vector<std::uint8_t>(1000, 0x3C));
}

} // namespace
} // namespace tovanel

namespace tovanel {
namespace {

// A save killed at any moment leaves either the previous file or the complete
// new one, never a mixture or a truncated file.
TEST(SaveInterrupted, KilledWriterLeavesOldOrNewFileWhole) {
    test::TempDir dir;
    const std::string target = dir.file("list.std");
    auto oldDoc = makeDoc();
    oldDoc->setModelCode(1000);
    test::laySatellite(*oldDoc, 0, "Old", 3);
    // Old and new differ in satellite 0, so the file read after each kill matches exactly one of
    // them.
    const auto oldBytes = datafile::encodeSatelliteFile(*oldDoc);
    auto newDoc = makeDoc();
    newDoc->setModelCode(1000);
    test::laySatellite(*newDoc, 0, "New", 5);
    const auto newBytes = datafile::encodeSatelliteFile(*newDoc);

    // Kill times from before the writer starts to after it is done, so that
    // both outcomes are actually met; random ones in between.
    std::mt19937 rng(3);
    int sawOld = 0, sawNew = 0;
    // At least 30 rounds, and up to 60 until both outcomes have been seen.
    for (int round = 0; round < 60 && (round < 30 || sawOld == 0 || sawNew == 0); ++round) {
        test::writeAll(target, oldBytes);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child writes and leaves through _exit, skipping the test framework's exit handling.
        if (child == 0) {
            const bool ok = datafile::writeSatelliteFileTo(*newDoc, target);
            ::_exit(ok ? 0 : 1);
        }
        // Every third round kills at once, the next after 200 ms so the writer has finished, the
        // next after a random 0 to 3999 microseconds.
        const unsigned delayUs = round % 3 == 0 ? 0 : round % 3 == 1 ? 200000 : rng() % 4000;
        if (delayUs > 0)
            ::usleep(delayUs);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const auto now = test::readAll(target);
        if (now == oldBytes)
            ++sawOld;
        else if (now == newBytes)
            ++sawNew;
        else
            FAIL() << "round " << round << ": the file is neither the old nor the new one (" << now.size()
                   << " bytes)";
        // Whatever a killed writer leaves is one of our recognisable temporaries.
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name != "list.std") {
                EXPECT_TRUE(isSaveTemporaryName(name)) << name;
                EXPECT_TRUE(name.starts_with(".list.std.tmp-")) << name;
                std::filesystem::remove(e.path());
            }
        }
    }
    EXPECT_GT(sawOld, 0) << "no kill landed before the rename";
    EXPECT_GT(sawNew, 0) << "no writer finished before its kill";
    // The counts are recorded in the test's properties.
    RecordProperty("old", sawOld);
    RecordProperty("new", sawNew);
}

} // namespace
} // namespace tovanel
