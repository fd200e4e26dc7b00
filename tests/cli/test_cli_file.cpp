/*
 * Drives the built tovanel-cli binary through runCli on satellite data files and JSON, checking
 * the exit status, standard output, standard error and the files left on disk. Each test builds a
 * document in memory, writes it with writeStd into a temporary folder, then runs info, export or
 * import on it. Round trips compare the imported bytes with fileWithFreeSlotsCleared of the source
 * document, so free slots are the one allowed difference. Failing cases check the message and that
 * the target file was neither created nor changed.
 */
#include "clirun.h"
#include "datafile/satellitefile.h"
#include "imagebuilder.h"
#include "randomdb.h"

#include <gtest/gtest.h>

namespace tovanel::test {
namespace {

// Encodes the whole document as a satellite data file and replaces whatever file is at `p`.
void writeStd(const std::filesystem::path& p, const CTovanelDoc& doc) {
    const auto bytes = datafile::encodeSatelliteFile(doc);
    writeBytes(p, bytes.data(), bytes.size());
}

TEST(CliInfo, SummarisesFilesBuiltByteByByte) {
    // Each case lays one file: its model code, the transponders of each satellite slot, the
    // service and group counts, and the exact text info must print for it.
    struct Case {
        std::uint16_t model;
        std::vector<std::uint16_t> tps; // per satellite slot; a 0 ends the list
        std::size_t tv, radio, groups;
        const char* expected;
    } cases[] = {
        {1000,
         {2, 5, 1},
         4,
         2,
         1,
         "model: 1000 (Normal Model)\nsatellites: 3\ntransponders: 8\ntv services: 4\nradio services: 2\n"
         "favourite groups: 1\n"},
        {34,
         {170},
         0,
         9,
         0,
         "model: 34 (Positioner Model)\nsatellites: 1\ntransponders: 170\ntv services: 0\nradio services: 9\n"
         "favourite groups: 0\n"},
        {1006,
         {3, 3, 0, 7},
         12,
         0,
         10,
         "model: 1006 (Twin-Tuner PVR Model)\nsatellites: 2\ntransponders: 6\ntv services: 12\n"
         "radio services: 0\nfavourite groups: 10\n"},
        {1008,
         {},
         0,
         0,
         0,
         "model: 1008 (Single-Tuner PVR Model)\nsatellites: 0\ntransponders: 0\ntv services: 0\n"
         "radio services: 0\nfavourite groups: 0\n"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        auto doc = makeDoc();
        doc->setModelCode(c.model);
        // Every slot is laid, even one with 0 transponders, yet the third case's {3, 3, 0, 7}
        // expects satellites: 2 and transponders: 6, so the 7 after the zero is not counted.
        for (std::size_t s = 0; s < c.tps.size(); ++s)
            laySatellite(*doc, s, "S", c.tps[s]);
        for (std::size_t i = 0; i < c.tv; ++i)
            layService(*doc, ServiceKind::Tv, i, "tv");
        for (std::size_t i = 0; i < c.radio; ++i)
            layService(*doc, ServiceKind::Radio, i, "radio");
        // The tv and radio counts are set apart from laying the services; the expected lines print
        // exactly these values.
        doc->setTvCount(static_cast<std::uint16_t>(c.tv));
        doc->setRadioCount(static_cast<std::uint16_t>(c.radio));
        doc->systemSettings().setFavoriteGroupCount(static_cast<std::uint8_t>(c.groups));
        // Every case overwrites the same list.std in the one folder.
        writeStd(dir.path() / "list.std", *doc);
        const CliResult r = runCli({"info", dir.path() / "list.std"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected);
        EXPECT_EQ(r.err, "");
    }
}

// export then import through the real binary gives back the file, free slots
// aside, for every model class.
TEST(CliExportImport, RoundTripKeepsTheFileForEveryModelClass) {
    // One shape per model class; the numbers after the model code size the random list, the third
    // being much larger than the rest.
    const RandomDbShape shapes[] = {
        {1000, 6, 300, 120, 4},
        {1002, 2, 10, 5, 1},
        {1006, 70, 3500, 1500, 10},
        {1008, 12, 50, 0, 2},
    };
    TempDir dir;
    // Each shape gets its own seed, 100 to 103, so a failing shape builds the same list again.
    std::uint32_t seed = 100;
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.modelCode);
        auto doc = makeRandomDb(shape, seed++);
        writeStd(dir.path() / "in.std", *doc);
        CliResult r = runCli({"export", dir.path() / "in.std", "-o", dir.path() / "list.json"});
        ASSERT_EQ(r.status, 0) << r.err;
        // With -o, export prints nothing on standard output.
        EXPECT_EQ(r.out, "");
        r = runCli({"import", dir.path() / "list.json", "-o", dir.path() / "out.std"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const auto got = readBytes(dir.path() / "out.std");
        // The source document's file with its free slots cleared, the one difference the round
        // trip may make.
        const auto expected = fileWithFreeSlotsCleared(*doc);
        // Checked first and fatal, so a file of the wrong size stops before the byte comparison.
        ASSERT_EQ(got.size(), datafile::kFileSize);
        EXPECT_TRUE(got == expected);

        // Without -o the JSON goes to standard output, the same text.
        r = runCli({"export", dir.path() / "in.std"});
        EXPECT_EQ(r.status, 0);
        // The JSON printed without -o must equal the file the first export wrote.
        EXPECT_EQ(r.out, readText(dir.path() / "list.json"));
    }
}

// Each model code must produce the given tagged file name from the same -o path.
TEST(CliImport, TagPutsTheModelClassIntoTheName) {
    struct Case {
        std::uint16_t model;
        const char* name;
    } cases[] = {{1000, "out[Normal].std"},
                 {1004, "out[Positioner].std"},
                 {1006, "out[TwinTuner].std"},
                 {1008, "out[OneTunerPvr].std"}};
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        auto doc = makeDoc();
        doc->setModelCode(c.model);
        laySatellite(*doc, 0, "S", 1);
        writeStd(dir.path() / "in.std", *doc);
        ASSERT_EQ(runCli({"export", dir.path() / "in.std", "-o", dir.path() / "in.json"}).status, 0);
        // An old tag in the given name is replaced, as a save does.
        const CliResult r =
            runCli({"import", dir.path() / "in.json", "-o", dir.path() / "out[Normal].std", "--tag"});
        // The tag replaces the [Normal] already in the given name, so model 1006 leaves
        // out[TwinTuner].std.
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(std::filesystem::exists(dir.path() / c.name));
        // For model 1000 the tagged name is the given one, so that file rightly exists.
        if (c.model != 1000) {
            EXPECT_FALSE(std::filesystem::exists(dir.path() / "out[Normal].std"));
        }
        // Removed so that the next case's check does not see this case's output.
        std::filesystem::remove(dir.path() / c.name);
    }
    // Only the file name is tagged, not a folder whose name holds ".std".
    std::filesystem::create_directory(dir.path() / "lists.std.d");
    // The file name "out" has no .std, and the expected path shows the tag put in front of it
    // while the folder name lists.std.d stays untouched.
    ASSERT_EQ(
        runCli({"import", dir.path() / "in.json", "-o", dir.path() / "lists.std.d" / "out", "--tag"}).status,
        0);
    // in.json is the last case's list, a single-tuner PVR.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "lists.std.d" / "[OneTunerPvr]out"));
    // Without --tag the path is taken as it is.
    ASSERT_EQ(runCli({"import", dir.path() / "in.json", "-o", dir.path() / "plain.std"}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "plain.std"));
}

// Exports a one-service list, breaks one field of the JSON, and checks that import refuses it
// without writing anything.
TEST(CliImport, RejectedJsonWritesNothingAndNamesTheField) {
    TempDir dir;
    auto doc = makeDoc();
    doc->setModelCode(1000);
    laySatellite(*doc, 0, "S", 2);
    layService(*doc, ServiceKind::Tv, 0, "Haber");
    doc->setTvCount(1);
    writeStd(dir.path() / "in.std", *doc);
    ASSERT_EQ(runCli({"export", dir.path() / "in.std", "-o", dir.path() / "in.json"}).status, 0);
    std::string json = readText(dir.path() / "in.json");
    const auto at = json.find("\"pmtPid\": 0");
    ASSERT_NE(at, std::string::npos);
    // 11 is the length of "pmtPid": 0 with its quotes, colon, space and digit; 65536 is one above
    // the 16-bit range.
    json.replace(at, 11, "\"pmtPid\": 65536");
    writeBytes(dir.path() / "bad.json", json.data(), json.size());

    const std::string bad = dir.path() / "bad.json";
    CliResult r = runCli({"import", bad, "-o", dir.path() / "new.std"});
    EXPECT_EQ(r.status, 1);
    // The message names the file, the JSON path of the field, the value and the bound it broke.
    EXPECT_EQ(r.err, bad + ": tvServices[0].pmtPid: 65536 is above 65535\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "new.std"));

    // An existing file at the target stays as it was.
    writeBytes(dir.path() / "keep.std", "old", 3);
    // With --tag the target would become keep[Normal].std; neither that name nor the existing
    // keep.std may change.
    r = runCli({"import", bad, "-o", dir.path() / "keep.std", "--tag"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(readText(dir.path() / "keep.std"), "old");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "keep[Normal].std"));

    // A document cut off after its first key, which the JSON parser cannot read.
    const char* notJson = "{\"modelCode\": ";
    writeBytes(dir.path() / "cut.json", notJson, std::strlen(notJson));
    r = runCli({"import", dir.path() / "cut.json", "-o", dir.path() / "new.std"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cut.json: not valid JSON: "), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "new.std"));
}

// A value the field holds but receivers do not use is written with a warning
// naming the field; the import still succeeds.
TEST(CliImport, OddValuesAreWrittenWithAWarning) {
    TempDir dir;
    auto doc = makeDoc();
    doc->setModelCode(1000);
    laySatellite(*doc, 0, "S", 2);
    layService(*doc, ServiceKind::Tv, 0, "Haber");
    // 9000 fits the field but is above 8191, the largest PID a transport stream uses; satellite
    // index 7 points past the single laid satellite.
    doc->service(ServiceKind::Tv, 0).setPmtPid(9000);
    doc->service(ServiceKind::Tv, 0).setSatelliteIndex(7);
    doc->setTvCount(1);
    writeStd(dir.path() / "in.std", *doc);
    ASSERT_EQ(runCli({"export", dir.path() / "in.std", "-o", dir.path() / "in.json"}).status, 0);
    const std::string json = dir.path() / "in.json";
    const CliResult r = runCli({"import", json, "-o", dir.path() / "out.std"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Warnings come satellite index first, then PID, each prefixed by the JSON file's path, and
    // the status stays 0.
    EXPECT_EQ(r.err, json + ": warning: tvServices[0].satelliteIndex: 7 names no satellite (there are 1)\n" +
                         json + ": warning: tvServices[0].pmtPid: 9000 is above 8191\n");
    // The odd values come back unchanged in the written file.
    EXPECT_EQ(readBytes(dir.path() / "out.std"), fileWithFreeSlotsCleared(*doc));
}

// Whatever info accepts, export and import give back byte for byte except
// for free slots, random bytes in every PID, flag and index field included.
TEST(CliExportImport, RandomFilesTheReaderAcceptsComeBack) {
    TempDir dir;
    for (std::uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        const auto file = makeAcceptedFile(seed, seed == 13 ? 1.0 : 0.1);
        writeBytes(dir.path() / "in.std", file.data(), file.size());
        // info must accept the random file first, so the round trip is judged only on files the
        // reader takes.
        CliResult r = runCli({"info", dir.path() / "in.std"});
        ASSERT_EQ(r.status, 0) << r.err;
        r = runCli({"export", dir.path() / "in.std", "-o", dir.path() / "in.json"});
        ASSERT_EQ(r.status, 0) << r.err;
        r = runCli({"import", dir.path() / "in.json", "-o", dir.path() / "out.std"});
        ASSERT_EQ(r.status, 0) << r.err;
        auto doc = makeDoc();
        // The expected bytes come from loading the random file itself, so whatever the reader
        // keeps is what import must reproduce.
        datafile::loadSatelliteFile(*doc, file);
        EXPECT_TRUE(readBytes(dir.path() / "out.std") == fileWithFreeSlotsCleared(*doc));
    }
}

TEST(CliFile, FailuresAndUsageErrorsHaveTheirExitStatus) {
    TempDir dir;
    // A 12-byte file the reader rejects as not a satellite data file.
    writeBytes(dir.path() / "notstd.std", "KorSatFilx\x66\x00", 12);
    auto doc = makeDoc();
    doc->setModelCode(1000);
    laySatellite(*doc, 0, "S", 1);
    writeStd(dir.path() / "in.std", *doc);
    ASSERT_EQ(runCli({"export", dir.path() / "in.std", "-o", dir.path() / "in.json"}).status, 0);

    // Status 1 marks a failure on a file and 2 a usage error; err is matched only as the start of
    // standard error.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err; // expected start of stderr
    } cases[] = {
        {{"export", dir.path() / "notstd.std"}, 1, "Not Satellite Data File!\n"},
        {{"info", dir.path() / "notstd.std"}, 1, "Not Satellite Data File!\n"},
        {{"export", dir.path() / "missing.std"}, 1, "Cannot open the satellite data file."},
        {{"import", dir.path() / "missing.json", "-o", dir.path() / "x.std"},
         1,
         (dir.path() / "missing.json").string()},
        {{"import", dir.path() / "in.json", "-o", dir.path() / "no-such-folder" / "x.std"},
         1,
         "Cannot Create or Open File!"},
        {{"export", dir.path() / "in.std", "-o", dir.path() / "no-such-folder" / "x.json"},
         1,
         (dir.path() / "no-such-folder").string()},
        {{"import", dir.path() / "in.json"}, 2, ""},
        {{"export"}, 2, ""},
        {{"import", dir.path() / "in.json", "-o", dir.path() / "x.std", "--bogus"}, 2, ""},
        {{}, 2, ""},
        {{"infoo", dir.path() / "in.std"},
         2,
         "tovanel-cli: unknown command 'infoo'\nThe commands are: info, export, import, "},
    };
    for (const Case& c : cases) {
        // The trace shows the command and its first argument, or (none) for an empty command line.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        // An empty expected err matches any standard error, so the usage cases check only their
        // status.
        EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
    }
    // The --bogus case names x.std as its target; a usage error must not create it.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.std"));
}

TEST(CliExport, OlderFileExportsWithEmptyNvodAndItsNotice) {
    TempDir dir;
    auto doc = makeDoc();
    doc->setModelCode(1000);
    laySatellite(*doc, 0, "S", 1);
    layService(*doc, ServiceKind::Tv, 0, "Haber");
    doc->setTvCount(1);
    // A nonzero NVOD value on the only TV service, which the older file cannot keep.
    doc->nvod(ServiceKind::Tv, 0).setNvodValue(9);
    auto bytes = datafile::encodeSatelliteFile(*doc);
    // Cut to the older file size with an older version byte, so the NVOD value set above is lost
    // and export shows 0 for it.
    bytes.resize(datafile::kOlderFileSize);
    bytes[datafile::kVersionOffset] = 101;
    writeBytes(dir.path() / "old.std", bytes.data(), bytes.size());
    const CliResult r = runCli({"export", dir.path() / "old.std"});
    EXPECT_EQ(r.status, 0);
    // The kTooOld notice is the only text on standard error, and export still succeeds.
    EXPECT_EQ(r.err, std::string(datafile::kTooOld) + "\n");
    EXPECT_NE(r.out.find("\"nvod\": {\"nvodMode\": 0, \"nvodValue\": 0}"), std::string::npos) << r.out;
}

TEST(CliDemo, TheBundledListLoads) {
    const std::string demo = TOVANEL_DEMO_STD;
    ASSERT_FALSE(demo.empty());
    const CliResult r = runCli({"info", demo});
    EXPECT_EQ(r.status, 0) << r.err;
    // Only the start of the summary is fixed: the model line and the satellite count.
    EXPECT_TRUE(r.out.starts_with("model: 1100 (Normal Model)\nsatellites: 6\n")) << r.out;
    EXPECT_EQ(r.err, "");

    // The build makes it with a small tool of its own; `import` gives the same bytes.
    TempDir dir;
    const CliResult imported = runCli({"import", TOVANEL_DEMO_JSON, "-o", dir.file("demo.std")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    // Importing the bundled JSON must give the bundled .std byte for byte.
    EXPECT_TRUE(readBytes(dir.path() / "demo.std") == readBytes(demo));
}

} // namespace
} // namespace tovanel::test
