/*
 * Checks the JSON form of the receiver database in both directions. Round trips export a document,
 * import it into a fresh one and compare the encoded satellite file byte for byte with the source,
 * whose free slots are cleared because slots past the counts are not carried. Field tests parse
 * the exported text to check named fields, hex for leftover bytes and the ten favourite slots.
 * Import tests edit that text and expect either an exact error with the target left unwritten, or
 * stored values with exact warnings. The last tests feed cut, mutated and pathological text and
 * require a failed Status rather than a crash.
 */
#include "datafile/satellitefile.h"
#include "fakeprompter.h"
#include "imagebuilder.h"
#include "jsonio/jsonio.h"
#include "randomdb.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <random>

namespace tovanel {
namespace {

using Json = nlohmann::ordered_json;
using test::makeDoc;

// EXPECT rather than ASSERT, because gtest's ASSERT only works in functions returning void; a
// failure is recorded and out is returned as it stands.
std::string exported(const CTovanelDoc& doc) {
    std::string out;
    EXPECT_TRUE(jsonio::exportDatabase(doc, out));
    return out;
}

// Export, import into a fresh document, encode: the file comes back byte for
// byte except for the free slots.
TEST(JsonRoundTrip, KeepsEveryByteOfEveryModelClass) {
    // The first four numbers are the model code and the satellite, TV and radio counts, as the
    // checks after the import compare. 65535 is the largest 16-bit code.
    const test::RandomDbShape shapes[] = {
        {1000, 5, 40, 15, 3},       // normal
        {1002, 3, 20, 10, 10},      // positioner
        {1006, 70, 3500, 1500, 10}, // twin-tuner, full capacity
        {1008, 1, 0, 0, 0},         // single-tuner, nearly empty
        {65535, 69, 1, 1500, 1},
    };
    // Incrementing the seed gives each shape different random content while keeping every run the
    // same.
    std::uint32_t seed = 1;
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.modelCode);
        auto doc = test::makeRandomDb(shape, seed++);
        const std::string json = exported(*doc);
        auto back = makeDoc();
        const Status s = jsonio::importDatabase(json, *back);
        ASSERT_TRUE(s) << s.message();
        EXPECT_TRUE(back->hasData());
        EXPECT_EQ(back->m_modelCode, shape.modelCode);
        EXPECT_EQ(back->modelClass(), doc->modelClass());
        EXPECT_EQ(back->m_isTwinTuner, doc->m_isTwinTuner);
        EXPECT_EQ(back->satelliteCount(), shape.satellites);
        EXPECT_EQ(back->tvCount(), shape.tv);
        EXPECT_EQ(back->radioCount(), shape.radio);
        // Free slots are not in the JSON and an import leaves them zero, so the source file is
        // compared with those slots cleared.
        const auto expected = test::fileWithFreeSlotsCleared(*doc);
        const auto got = datafile::encodeSatelliteFile(*back);
        ASSERT_EQ(got.size(), expected.size());
        // std::mismatch reads expected up to the length of got, which the size check above makes
        // safe.
        const auto diff = std::mismatch(got.begin(), got.end(), expected.begin());
        EXPECT_TRUE(diff.first == got.end())
            << "first difference at file offset " << (diff.first - got.begin());
        // A second trip changes nothing at all.
        EXPECT_EQ(exported(*back), json);
    }
}

// A small list with a known shape for the field checks.
std::unique_ptr<CTovanelDoc> smallList() {
    // Satellite 0 has 3 transponders and satellite 1 has 2. The counts are set after the records
    // are laid, and hasData is set by hand, as an import sets it.
    auto doc = makeDoc();
    doc->setModelCode(1000);
    test::laySatellite(*doc, 0, "Sat 42.0E", 3);
    test::laySatellite(*doc, 1, "Sat 13.0E", 2);
    doc->setSatelliteCount(2);
    // Flags 0x5000 read back as skip and scrambled but not locked, and the radio's 0x2000 reads
    // back as locked, per the checks below.
    test::layService(*doc, ServiceKind::Tv, 0, "Haber", 0, 2, 0x5000);
    test::layService(*doc, ServiceKind::Tv, 1, "Spor", 1, 1);
    test::layService(*doc, ServiceKind::Radio, 0, "Radyo", 0, 0, 0x2000);
    doc->setTvCount(2);
    doc->setRadioCount(1);
    test::layGroup(*doc, 0, "Fav", {{ServiceKind::Tv, 1}, {ServiceKind::Radio, 0}});
    doc->systemSettings().setFavoriteGroupCount(1);
    doc->setHasData(true);
    return doc;
}

TEST(JsonExport, DecodesNamedFieldsAndKeepsTheRestAsHex) {
    auto doc = smallList();
    // A Turkish name with bytes left after its terminator.
    std::uint8_t* name = test::serviceBytes(*doc, ServiceKind::Tv, 1) + 14;
    const std::uint8_t bytes[] = {0xDD, 'z', 'm', 'i', 'r', 0, 0, 0xAB};
    std::copy(std::begin(bytes), std::end(bytes), name);
    // Bytes that belong to no named field are exported as unnamed, two hex digits per byte. Only
    // byte 1 is set here, so the string reads 007e followed by zeros.
    test::serviceBytes(*doc, ServiceKind::Tv, 1)[1] = 0x7E;   // the unnamed byte
    // Setting the top three bits of byte 13 to 101 reads back as audioExtra 5.
    test::serviceBytes(*doc, ServiceKind::Tv, 1)[13] |= 0xA0; // audioExtra 5
    // 0xC5 is 11000101: the top two bits give nvodMode 3, and the remaining 0x05 lands in the NVOD
    // unnamed hex.
    doc->nvod(ServiceKind::Tv, 1).bytes()[0] = 0xC5;          // nvodMode 3 and unnamed bits

    const Json j = Json::parse(exported(*doc));
    const Json& svc = j["tvServices"][1];
    EXPECT_EQ(svc["name"], "İzmir");
    EXPECT_EQ(svc["nameTail"], "00ab00000000000000000000000000000000");
    EXPECT_EQ(svc["unnamed"], "007e" + std::string(76, '0'));
    EXPECT_EQ(svc["audioExtra"], 5);
    EXPECT_EQ(svc["nvod"]["nvodMode"], 3);
    EXPECT_EQ(svc["nvod"]["unnamed"], "05" + std::string(22, '0'));
    EXPECT_EQ(svc["satelliteIndex"], 1);
    EXPECT_EQ(svc["tpIndex"], 1);

    const Json& first = j["tvServices"][0];
    EXPECT_EQ(first["tpIndex"], 2);
    EXPECT_EQ(first["skip"], true);
    EXPECT_EQ(first["scrambled"], true);
    EXPECT_EQ(first["locked"], false);
    // The first service has no stray bytes, so both hex keys are left out rather than written as
    // zeros.
    EXPECT_FALSE(first.contains("nameTail"));
    EXPECT_FALSE(first.contains("unnamed"));
    EXPECT_EQ(j["radioServices"][0]["locked"], true);
    // Radio records carry no video PID, so the key is absent.
    EXPECT_FALSE(j["radioServices"][0].contains("videoPid"));

    ASSERT_EQ(j["satellites"].size(), 2u);
    EXPECT_EQ(j["satellites"][0]["name"], "Sat 42.0E");
    EXPECT_EQ(j["satellites"][0]["transponders"].size(), 3u);
    EXPECT_EQ(j["satellites"][0]["transponders"][2]["frequency"], 10720);
    EXPECT_EQ(j["satellites"][0]["transponders"][2]["polarity"], 1);
    // All ten group slots are exported even though the count is 1. entries and kinds are parallel
    // arrays: kind 0 is TV and 1 is radio, and the positions are 0-based.
    EXPECT_EQ(j["favoriteGroups"].size(), 10u);
    EXPECT_EQ(j["favoriteGroups"][0]["entries"], Json::parse("[1, 0]"));
    EXPECT_EQ(j["favoriteGroups"][0]["kinds"], Json::parse("[0, 1]"));
    EXPECT_EQ(j["systemSettings"]["favoriteGroupCount"], 1);
}

TEST(JsonExport, RefusesASatelliteWithMoreTransponderThanItsTable) {
    auto doc = smallList();
    std::string out;
    // 171 transponders is more than the satellite's table holds, so export reports failure.
    doc->satellite(1).setTpCount(171);
    EXPECT_FALSE(jsonio::exportDatabase(*doc, out));
}

// Each case edits the small list's JSON; the import must fail with the
// message and leave the target document as it was.
TEST(JsonImport, RejectsBadFieldsNamingThemAndTouchesNothing) {
    // message is the whole text the import must return: the field's path, then the fault. The
    // limits follow the field widths, with 65535 for 16 bits, 8191 for 13, 4095 for 12, 32767 for
    // 15 and 3 for two.
    struct Case {
        const char* what;
        std::function<void(Json&)> edit;
        const char* message;
    } cases[] = {
        {"pid width", [](Json& j) { j["tvServices"][1]["pmtPid"] = 65536; },
         "tvServices[1].pmtPid: 65536 is above 65535"},
        {"audio pid width", [](Json& j) { j["radioServices"][0]["audioPid"] = 8192; },
         "radioServices[0].audioPid: 8192 is above 8191"},
        {"index width", [](Json& j) { j["tvServices"][0]["tpIndex"] = 4096; },
         "tvServices[0].tpIndex: 4096 is above 4095"},
        {"entry width", [](Json& j) { j["favoriteGroups"][0]["entries"][0] = 32768; },
         "favoriteGroups[0].entries[0]: 32768 is above 32767"},
        {"entry count", [](Json& j) { j["favoriteGroups"][0]["entryCount"] = 51; },
         "favoriteGroups[0].entryCount: 51 is above 50"},
        {"negative", [](Json& j) { j["radioServices"][0]["serviceId"] = -1; },
         "radioServices[0].serviceId: -1 is below 0"},
        {"type", [](Json& j) { j["modelCode"] = "1000"; },
         "modelCode: expected a whole number, found a string"},
        {"fraction", [](Json& j) { j["satellites"][0]["transponders"][0]["frequency"] = 11000.5; },
         "satellites[0].transponders[0].frequency: expected a whole number, found the fraction 11000.5"},
        {"flag type", [](Json& j) { j["tvServices"][0]["skip"] = 1; },
         "tvServices[0].skip: expected true or false, found 1"},
        {"bit width", [](Json& j) { j["satellites"][1]["lnb"][1]["tunerLink"] = 4; },
         "satellites[1].lnb[1].tunerLink: 4 is above 3"},
        {"missing", [](Json& j) { j["tvServices"][0].erase("audioPid"); }, "tvServices[0].audioPid: missing"},
        {"unknown", [](Json& j) { j["tvServices"][0]["audioPID"] = 1; },
         "tvServices[0].audioPID: unknown field"},
        {"radio has no video", [](Json& j) { j["radioServices"][0]["videoPid"] = 1; },
         "radioServices[0].videoPid: unknown field"},
        {"name length", [](Json& j) { j["tvServices"][0]["name"] = std::string(25, 'x'); },
         "tvServices[0].name: 25 characters, the field holds 24"},
        {"code page", [](Json& j) { j["satellites"][0]["name"] = "Спутник"; },
         "satellites[0].name: character 1, 'С' (U+0421), is not in the Windows-1254 code page"},
        {"nul in name", [](Json& j) { j["favoriteGroups"][0]["name"] = std::string("a\0b", 3); },
         "favoriteGroups[0].name: character 2, U+0000, cannot be part of a name"},
        {"group count", [](Json& j) { j["systemSettings"]["favoriteGroupCount"] = 11; },
         "systemSettings.favoriteGroupCount: 11 is above 10"},
        {"too many satellites",
         [](Json& j) {
             // Copies satellite 0 until there are 71, one past the 70 the message allows.
             while (j["satellites"].size() < 71)
                 j["satellites"].push_back(j["satellites"][0]);
         },
         "satellites: 71 entries, at most 70 fit"},
        {"no transponders", [](Json& j) { j["satellites"][1]["transponders"] = Json::array(); },
         "satellites[1].transponders: a satellite needs at least one transponder"},
        {"unnamed length", [](Json& j) { j["positioner"]["unnamed"] = "00ff"; },
         "positioner.unnamed: expected 24 hex digits, found 4"},
        {"unnamed digit", [](Json& j) { j["extraSettings"]["unnamed"] = "0x" + std::string(22, '0'); },
         "extraSettings.unnamed: character 2 is not a hex digit"},
        {"unnamed overlaps", [](Json& j) { j["tvServices"][0]["unnamed"] = "01" + std::string(78, '0'); },
         "tvServices[0].unnamed: byte 0 sets bits that belong to named fields"},
        {"name tail", [](Json& j) { j["tvServices"][0]["nameTail"] = "00"; },
         "tvServices[0].nameTail: expected 36 hex digits, found 2"},
        {"top level", [](Json& j) { j = Json::array(); }, ": expected an object, found an array"},
    };
    // Every case starts from the same valid export, so each message comes from its one edit.
    const std::string good = exported(*smallList());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json j = Json::parse(good);
        c.edit(j);
        auto target = makeDoc();
        // Filling the image with 0x5A makes any partial write visible, so a failing import must
        // check the whole text before it touches the document.
        std::ranges::fill(target->image(), 0x5A);
        const Status s = jsonio::importDatabase(j.dump(), *target);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.message(), c.message);
        EXPECT_FALSE(target->hasData());
        EXPECT_TRUE(std::ranges::all_of(target->image(), [](std::uint8_t b) { return b == 0x5A; }));
    }
}

// Values a field can hold but receivers do not use are stored as given, each
// with a warning that names the field, and survive the next export.
TEST(JsonImport, KeepsOddValuesThatTheFieldsCanHoldAndWarns) {
    // warnings is the exact list expected, in order. An empty list means the value is stored
    // without a warning.
    struct Case {
        const char* what;
        std::function<void(Json&)> edit;
        std::vector<std::string> warnings;
    } cases[] = {
        {"pids",
         [](Json& j) {
             // 9000 and 65535 fit the 16-bit PMT and video words and are kept with a warning. The
             // audio value 8192 in the rejection cases fails instead, because that word stops at
             // 8191.
             j["tvServices"][1]["pmtPid"] = 9000;
             j["tvServices"][1]["videoPid"] = 65535;
             j["radioServices"][0]["pcrPid"] = 8192;
         },
         {"tvServices[1].pmtPid: 9000 is above 8191", "tvServices[1].videoPid: 65535 is above 8191",
          "radioServices[0].pcrPid: 8192 is above 8191"}},
        {"satellite reference",
         [](Json& j) { j["tvServices"][1]["satelliteIndex"] = 255; },
         {"tvServices[1].satelliteIndex: 255 names no satellite (there are 2)"}},
        {"transponder reference",
         [](Json& j) { j["tvServices"][1]["tpIndex"] = 4095; },
         {"tvServices[1].tpIndex: 4095 names no transponder of satellite 1 (it has 2)"}},
        {"favourite reference",
         [](Json& j) { j["favoriteGroups"][0]["entries"][1] = -7; },
         {"favoriteGroups[0].entries[1]: -7 names no radio service (there are 1)"}},
        {"favourite kind",
         [](Json& j) { j["favoriteGroups"][0]["kinds"][0] = 200; },
         {"favoriteGroups[0].kinds[0]: 200 is neither 0 (TV) nor 1 (radio)"}},
        {"entries left out are zero", [](Json& j) { j["favoriteGroups"][0]["entryCount"] = 3; }, {}},
    };
    const std::string good = exported(*smallList());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json j = Json::parse(good);
        c.edit(j);
        auto doc = makeDoc();
        // The list is seeded with stale to show that an import replaces the list rather than
        // appending to it.
        std::vector<std::string> warnings{"stale"};
        const Status s = jsonio::importDatabase(j.dump(), *doc, &warnings);
        ASSERT_TRUE(s) << s.message();
        EXPECT_EQ(warnings, c.warnings);
        // The values are in the record, and the next export gives them back.
        auto again = makeDoc();
        // Exporting the imported document and importing it again must give the same file, so the
        // odd values survive a second trip.
        ASSERT_TRUE(jsonio::importDatabase(exported(*doc), *again));
        EXPECT_EQ(datafile::encodeSatelliteFile(*again), datafile::encodeSatelliteFile(*doc));
        // Only the pids case is read back field by field; the file comparison above covers the
        // others.
        if (std::string_view(c.what) == "pids") {
            EXPECT_EQ(doc->service(ServiceKind::Tv, 1).pmtPid(), 9000);
            EXPECT_EQ(doc->service(ServiceKind::Tv, 1).videoPid(), 65535);
        }
    }
}

// Files of every state the reader accepts, with random bytes in every PID,
// flag and index field, go through JSON and come back byte for byte except
// for their free slots.
TEST(JsonRoundTrip, EveryFileTheReaderAcceptsComesBack) {
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        const auto file = test::makeAcceptedFile(seed, seed % 4 == 0 ? 1.0 : 0.05);
        auto doc = makeDoc();
        datafile::loadSatelliteFile(*doc, file);
        ASSERT_TRUE(doc->hasData());
        // The reader and the encoder must reproduce the file first, so any later difference comes
        // from the JSON trip alone.
        ASSERT_EQ(datafile::encodeSatelliteFile(*doc), file);
        auto back = makeDoc();
        const Status s = jsonio::importDatabase(exported(*doc), *back);
        ASSERT_TRUE(s) << s.message();
        const auto expected = test::fileWithFreeSlotsCleared(*doc);
        const auto got = datafile::encodeSatelliteFile(*back);
        const auto diff = std::mismatch(got.begin(), got.end(), expected.begin());
        EXPECT_TRUE(diff.first == got.end())
            << "first difference at file offset " << (diff.first - got.begin());
    }
}

TEST(JsonImport, ReportsSyntaxErrorsWithTheirPlace) {
    auto doc = makeDoc();
    const Status s = jsonio::importDatabase("{\n  \"modelCode\": 1000,\n  ]", *doc);
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.message().starts_with("not valid JSON: ")) << s.message();
    EXPECT_NE(s.message().find("line 3"), std::string::npos) << s.message();
    EXPECT_FALSE(doc->hasData());
}

TEST(JsonImport, SetsTheDocumentAsAFileLoadDoes) {
    auto doc = makeDoc();
    // The clipboard is filled with 7 first, to show that the import clears it as a file load does.
    doc->clipboard().tv.fill(7);
    ASSERT_TRUE(jsonio::importDatabase(exported(*smallList()), *doc));
    EXPECT_TRUE(doc->hasData());
    EXPECT_EQ(doc->satelliteCount(), 2);
    EXPECT_EQ(doc->service(ServiceKind::Tv, 1).name(), "Spor");
    EXPECT_EQ(doc->clipboard().tv[0], 0);
    // Slots the JSON does not fill are zero, so free slots carry nothing over.
    EXPECT_EQ(doc->satellite(2).tpCount(), 0);
    EXPECT_EQ(doc->service(ServiceKind::Tv, 2).serviceId(), 0);
}

// What a fuzzer would try first: cut and damaged texts, deep nesting, huge
// numbers. Every one must come back as a failed Status, never a crash.
TEST(JsonImport, SurvivesDamagedText) {
    const std::string good = exported(*smallList());
    auto doc = makeDoc();
    std::mt19937 rng(7);
    int accepted = 0;
    for (int i = 0; i < 200; ++i) {
        // rng() % size is always below size, so the cut text always ends early, down to empty, and
        // must never be accepted.
        std::string bad = good.substr(0, rng() % good.size());
        EXPECT_FALSE(jsonio::importDatabase(bad, *doc));
        // Random bytes, and digits and letters swapped for others of their
        // kind, which mostly leave valid JSON with other values. What is
        // accepted must travel through JSON again unchanged.
        for (bool sameKind : {false, true}) {
            bad = good;
            for (int k = 0; k < 3; ++k) {
                // Three changes per text. In the sameKind pass, characters other than digits and
                // lowercase letters are left alone.
                char& c = bad[rng() % bad.size()];
                if (!sameKind)
                    c = static_cast<char>(rng() & 0xFF);
                else if (c >= '0' && c <= '9')
                    c = static_cast<char>('0' + rng() % 10);
                else if (c >= 'a' && c <= 'z')
                    c = static_cast<char>('a' + rng() % 26);
            }
            // Rejected texts need no further check; only accepted ones must survive another export
            // and import.
            if (!jsonio::importDatabase(bad, *doc))
                continue;
            auto again = makeDoc();
            const Status s = jsonio::importDatabase(exported(*doc), *again);
            ASSERT_TRUE(s) << s.message();
            EXPECT_EQ(datafile::encodeSatelliteFile(*again), datafile::encodeSatelliteFile(*doc));
            ++accepted;
        }
    }
    // Most damage lands in names and numbers and leaves the text valid.
    EXPECT_GT(accepted, 20);
    // 200000 brackets each way. Balanced nesting must parse and then fail on type, while
    // unbalanced nesting must fail as syntax.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // 1e3 is a float in JSON though its value is whole, so it is reported as the fraction 1000.0.
    // 2^64 exceeds 64-bit integers and also parses as a float. 1e400 is beyond double range and
    // fails as syntax, and \xff is not valid UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(200000, '['), "not valid JSON: "},
        {deep, ": expected an object, found an array"},
        {"{\"modelCode\": [" + deep + "]}", "modelCode: expected a whole number, found an array"},
        {"{\"modelCode\": 1e400}", "not valid JSON: "},
        {"{\"modelCode\": 1e3}", "modelCode: expected a whole number, found the fraction 1000.0"},
        {"{\"modelCode\": 18446744073709551616}", "modelCode: expected a whole number, found the fraction"},
        {"{\"modelCode\": 65536}", "modelCode: 65536 is above 65535"},
        {"\"\xff\"", "not valid JSON: "},
        {"", "not valid JSON: "},
    };
    // A fresh document is needed because accepted mutations above loaded data into doc. hasData
    // still false at the end shows that none of these cases loaded anything.
    doc = makeDoc();
    for (const auto& [text, message] : cases) {
        const Status s = jsonio::importDatabase(text, *doc);
        ASSERT_FALSE(s) << text.substr(0, 40);
        EXPECT_TRUE(s.message().starts_with(message)) << s.message();
    }
    EXPECT_FALSE(doc->hasData());
}

} // namespace
} // namespace tovanel
