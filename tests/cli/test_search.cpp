/*
 * Runs the list and duplicates commands of tovanel-cli against small lists built in memory, then
 * checks stdout, stderr and the exit status. Names are given in UTF-8. cp converts them to code
 * page 1254, plant lays them into service records, and ListFile encodes the whole document into a
 * temporary file. list prints the 1-based position and UTF-8 name of each service whose name
 * contains the match text, ignoring case but keeping the Turkish dotted and dotless i apart.
 * duplicates groups the services of one table that share satellite, transponder and service id,
 * whatever their names.
 */
#include "clirun.h"
#include "datafile/satellitefile.h"
#include "imagebuilder.h"
#include "text/cp1254.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovanel::test {
namespace {

constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// A name outside the code page is reported as a test failure, and the test goes on with whatever
// utf8ToCp1254 left in out.
std::string cp(std::string_view utf8) {
    std::string out;
    if (!text::utf8ToCp1254(utf8, out))
        ADD_FAILURE() << "not in the code page: " << utf8;
    return out;
}

// Service i with the values the duplicate test compares and a UTF-8 name.
void plant(CTovanelDoc& doc, ServiceKind kind, std::size_t i, std::string_view name, std::uint8_t sat = 0,
           std::uint16_t tp = 0, std::uint16_t sid = 0) {
    layService(doc, kind, i, cp(name), sat, tp);
    // An id of 0 means none was given and is replaced by 1000 plus the index, so such services
    // never share an id within a table.
    putU16(serviceBytes(doc, kind, i) + 4, sid ? sid : static_cast<std::uint16_t>(1000 + i));
}

struct ListFile {
    TempDir dir;
    std::string path = dir.file("list.std");
    explicit ListFile(const CTovanelDoc& doc) {
        // Encodes straight from the document with the data-file encoder, so the CLI reads this
        // document's bytes.
        const auto bytes = datafile::encodeSatelliteFile(doc);
        writeBytes(path, bytes.data(), bytes.size());
    }
};

std::unique_ptr<CTovanelDoc> namedList() {
    auto doc = makeDoc();
    doc->setModelCode(1000);
    laySatellite(*doc, 0, "Turksat", 2);
    plant(*doc, kTv, 0, "TRT 1");
    plant(*doc, kTv, 1, "İzmir TV");
    // list prints the escape byte as ?, as the expected output shows.
    plant(*doc, kTv, 2, "Show\x1b[2JTV");
    // Upper-case dotless I: of the two searches, only ızmır finds it.
    plant(*doc, kTv, 3, "IZMIR Int");
    plant(*doc, kTv, 4, "trt Haber");
    doc->setServiceCount(kTv, 5);
    plant(*doc, kRadio, 0, "Radyo ı");
    plant(*doc, kRadio, 1, "Kral FM");
    doc->setServiceCount(kRadio, 2);
    return doc;
}

TEST(CliList, PrintsTablePositionsOfTheMatchingNames) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"--table", "tv"}, "1. TRT 1\n2. İzmir TV\n3. Show?[2JTV\n4. IZMIR Int\n5. trt Haber\n"},
        {{"--table", "tv", "--match", "trt"}, "1. TRT 1\n5. trt Haber\n"},
        {{"--table", "tv", "--match", "İZMİR"}, "2. İzmir TV\n"},
        {{"--table", "tv", "--match", "ızmır"}, "4. IZMIR Int\n"},
        {{"--table", "tv", "--match", "tv"}, "2. İzmir TV\n3. Show?[2JTV\n"},
        {{"--table", "tv", "--match", ""},
         "1. TRT 1\n2. İzmir TV\n3. Show?[2JTV\n4. IZMIR Int\n5. trt Haber\n"},
        {{"--table", "tv", "--match", "Ж"}, ""},
        {{"--table", "tv", "--match", "ARD"}, ""},
        {{"--table", "radio", "--match", "I"}, "1. Radyo ı\n"},
        {{"--table", "radio"}, "1. Radyo ı\n2. Kral FM\n"},
    };
    // trt finds both TRT 1 and trt Haber, while İZMİR and ızmır each find only the name with the
    // same i. An empty match lists everything, and Ж, which is outside the code page, finds
    // nothing yet still exits 0.
    const auto doc = namedList();
    ListFile f(*doc);
    for (const Case& c : cases) {
        std::vector<std::string> args = {"list", f.path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(args.back());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

std::unique_ptr<CTovanelDoc> listWithDuplicates() {
    auto doc = makeDoc();
    doc->setModelCode(1000);
    laySatellite(*doc, 0, "Turksat", 3);
    laySatellite(*doc, 1, "Hotbird", 1);
    // Services 0, 2 and 7 share satellite 0, transponder 1 and id 10, so they form one group
    // despite 2's different name. Service 4 has the same id on satellite 1 and stays out.
    plant(*doc, kTv, 0, "TRT 1", 0, 1, 10);
    plant(*doc, kTv, 1, "Kanal D", 0, 1, 11);
    plant(*doc, kTv, 2, "TRT 1 (2)", 0, 1, 10);
    plant(*doc, kTv, 3, "Lost", 90, 3000, 5); // satellite and transponder outside the tables
    plant(*doc, kTv, 4, "TRT 1 other sat", 1, 1, 10);
    // Its values equal Lost's, so the out-of-range pair still forms a group.
    plant(*doc, kTv, 5, "Lost again", 90, 3000, 5);
    plant(*doc, kTv, 6, "Kanal D", 0, 1, 11);
    plant(*doc, kTv, 7, "TRT 1", 0, 1, 10);
    doc->setServiceCount(kTv, 8);
    // Radio TRT FM has TRT 1's values, but it is compared only within the radio table.
    plant(*doc, kRadio, 0, "TRT FM", 0, 1, 10);
    plant(*doc, kRadio, 1, "Kral", 0, 2, 20);
    plant(*doc, kRadio, 2, "Kral", 0, 2, 20);
    doc->setServiceCount(kRadio, 3);
    return doc;
}

TEST(CliDuplicates, PrintsEachGroupSeparatedByABlankLine) {
    // Positions are 1-based, groups come in the order of their first member, and one blank line
    // separates them.
    const char* tvGroups =
        "1. TRT 1\n3. TRT 1 (2)\n8. TRT 1\n\n2. Kanal D\n7. Kanal D\n\n4. Lost\n6. Lost again\n";
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--table", "tv"}, tvGroups},
        {{"--table", "radio"}, "2. Kral\n3. Kral\n"},
        // Both tables: each table's groups under its name.
        {{}, std::string("tv:\n") + tvGroups + "\nradio:\n2. Kral\n3. Kral\n"},
    };
    // Without --table, each table prints under a tv: or radio: header, with a blank line before
    // the radio part.
    const auto doc = listWithDuplicates();
    ListFile f(*doc);
    for (const Case& c : cases) {
        std::vector<std::string> args = {"duplicates", f.path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(args.back());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliDuplicates, NoneFoundPrintsNothingAndSucceeds) {
    auto withTvDuplicates = listWithDuplicates();
    // Cutting the radio count to 2 leaves one Kral, so the radio table has no duplicates while TV
    // still does.
    withTvDuplicates->setServiceCount(kRadio, 2); // "Kral" only once
    ListFile tvOnly(*withTvDuplicates);
    const auto none = namedList();
    // namedList gives every service a distinct id within its table, so neither table has
    // duplicates.
    ListFile plain(*none);
    for (const auto& args : {std::vector<std::string>{"duplicates", tvOnly.path, "--table", "radio"},
                             std::vector<std::string>{"duplicates", plain.path}}) {
        SCOPED_TRACE(args[1]);
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliSearch, UsageErrorsAndUnreadableFiles) {
    const auto doc = namedList();
    ListFile f(*doc);
    const std::string missing = f.dir.file("missing.std");
    // Ten bytes that are not a satellite list.
    writeBytes(f.dir.file("bad.std"), "not a list", 10);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err; // part of stderr
    } cases[] = {
        {{"list", f.path}, 2, "--table"},
        {{"list", f.path, "--table", "satellites"}, 2, "satellites"},
        {{"list", f.path, "--table", "tv", "--match", "ab\xC3"}, 2, "list: --match: invalid UTF-8 at byte 2"},
        {{"duplicates", f.path, "--table", "favourites"}, 2, "favourites"},
        {{"list", missing, "--table", "tv"}, 1, ""},
        {{"duplicates", f.dir.file("bad.std")}, 1, "Not Satellite Data File!"},
    };
    // Usage errors exit 2 and unreadable files exit 1. The final check makes sure something is
    // printed, since an empty expected text matches any stderr. The --match text breaks off inside
    // a multi-byte sequence at byte index 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_NE(r.err, "");
    }
}

TEST(CliSearch, ListsEveryServiceOfTheDemoList) {
    // TOVANEL_DEMO_STD is a path set at build time, and the test is skipped when no demo list
    // exists there.
    const std::string demo = TOVANEL_DEMO_STD;
    if (!std::filesystem::exists(demo))
        GTEST_SKIP() << "no demo list built";
    auto doc = makeDoc();
    const auto bytes = readBytes(demo);
    // The expected lines are built from this same file loaded here, with names converted from code
    // page 1254 to UTF-8.
    datafile::loadSatelliteFile(*doc, bytes);
    ASSERT_TRUE(doc->hasData());
    for (ServiceKind kind : {kTv, kRadio}) {
        const CliResult r = runCli({"list", demo, "--table", kind == kTv ? "tv" : "radio"});
        ASSERT_EQ(r.status, 0) << r.err;
        std::string expected;
        for (std::size_t i = 0; i < doc->serviceCount(kind); ++i)
            expected +=
                std::to_string(i + 1) + ". " + text::cp1254ToUtf8(doc->service(kind, i).name()) + "\n";
        EXPECT_EQ(r.out, expected);
    }
    // For duplicates only the exit status is checked, since the demo's groups are not known here.
    const CliResult r = runCli({"duplicates", demo});
    EXPECT_EQ(r.status, 0) << r.err;
}

} // namespace
} // namespace tovanel::test
