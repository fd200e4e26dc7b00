#include "sameentries.h"
#include "scantable/scantable.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The tables Debian's dtv-scan-tables installs, and the folders they are
// looked for in: Linux's own (the reading itself is tested on every system
// in test_scantable.cpp).
namespace tovanel::scantable {
namespace {

// The package's two formats of one satellite are read to the same entries,
// and every entry is a plausible satellite value.
TEST(ScanTableRead, BothInstalledFormatsOfARealTableAgree) {
    const std::filesystem::path v5 = "/usr/share/dvb/dvb-s/Turksat-42.0E";
    const std::filesystem::path legacy = "/usr/share/dvb/dvb-legacy/dvb-s/Turksat-42.0E";
    ASSERT_TRUE(std::filesystem::exists(v5) && std::filesystem::exists(legacy))
        << "the scan tables are missing: scripts/bootstrap installs dtv-scan-tables";
    const ReadResult a = readTableFile(v5);
    const ReadResult b = readTableFile(legacy);
    ASSERT_TRUE(a.ok()) << describe(*a.failure);
    ASSERT_TRUE(b.ok()) << describe(*b.failure);
    EXPECT_EQ(a.format, Format::DvbV5);
    EXPECT_EQ(b.format, Format::Legacy);
    EXPECT_EQ(a.satellites.at(0).name, "Turksat-42.0E");
    EXPECT_GT(a.satellites[0].entries.size(), 50u);
    EXPECT_TRUE(sameEntries(a.satellites[0].entries, b.satellites.at(0).entries));
}

TEST(ScanTableInstalled, ListsFilterAndFindTablesInTheChosenFolder) {
    test::TempDir dir;
    for (const char* name : {"Hotbird-13.0E", "Turksat-42.0E", "Astra-19.2E", ".hidden"})
        std::ofstream(dir.path() / name) << "S 10968000 V 4557000\n";
    std::filesystem::create_directory(dir.path() / "Folder-1.0E");
    ::setenv("TOVANEL_SCAN_TABLES", dir.path().c_str(), 1);
    const auto all = installedTables();
    const auto turk = installedTables("TURK");
    const auto found = findInstalledTable("Astra-19.2E");
    const auto notFound = findInstalledTable("Astra");
    ::unsetenv("TOVANEL_SCAN_TABLES");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].name, "Astra-19.2E");
    EXPECT_EQ(all[2].name, "Turksat-42.0E");
    ASSERT_EQ(turk.size(), 1u);
    EXPECT_EQ(turk[0].path, dir.path() / "Turksat-42.0E");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, dir.path() / "Astra-19.2E");
    EXPECT_FALSE(notFound);
}

TEST(ScanTableInstalled, ThePackagesFolderIsFound) {
    ::unsetenv("TOVANEL_SCAN_TABLES");
    const auto t = findInstalledTable("Turksat-42.0E");
    ASSERT_TRUE(t) << "the scan tables are missing: scripts/bootstrap installs dtv-scan-tables";
    EXPECT_TRUE(std::filesystem::equivalent(t->path, "/usr/share/dvb/dvb-s/Turksat-42.0E"));
}

} // namespace
} // namespace tovanel::scantable
