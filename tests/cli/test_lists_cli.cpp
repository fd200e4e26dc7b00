// tovanel-cli export --format csv, print and diff: what each writes and
// prints, and its exit statuses. The PDF is read back with pdftotext and
// pdfinfo (poppler-utils), which the machine must have.
#include "clirun.h"
#include "datafile/satellitefile.h"
#include "imagebuilder.h"
#include "loadeddoc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace tovanel::test {
namespace {

constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

void writeStd(const std::string& path, const CTovanelDoc& doc) {
    const auto bytes = datafile::encodeSatelliteFile(doc);
    writeBytes(path, bytes.data(), bytes.size());
}

// Two satellites; "Çay, \"Ocak\"" carries a comma, quotes and code-page letters.
// `haberFlags` and `radioFlags` are the flags of the second TV and the radio service.
std::unique_ptr<CTovanelDoc> small(std::uint16_t haberFlags = 0, std::uint16_t radioFlags = 0x1000) {
    return LoadedDocBuilder()
        .satellite("T\xFCrksat", 2)
        .tv("\xC7"
            "ay, \"Ocak\"",
            0, 1, 0x4000)
        .tv("Haber", 0, 0, haberFlags)
        .radio("Radyo \xDE", 0, 0, radioFlags)
        .group("Sabah", {{kRadio, 0}, {kTv, 1}})
        .build();
}

const char kCsvHeader[] = "table,position,name,satellite,frequency,polarisation,symbol_rate,service_id,"
                          "video_pid,audio_pid,pcr_pid,pmt_pid,scrambled,locked,skip,favourites\r\n";

TEST(CliCsv, WritesTheTablesToAFileOrStandardOutput) {
    TempDir dir;
    const std::string list = dir.file("list.std");
    writeStd(list, *small());

    const CliResult toFile = runCli({"export", list, "--format", "csv", "-o", dir.file("list.csv")});
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(readText(dir.path() / "list.csv"),
              std::string(kCsvHeader) +
                  "tv,1,\"Çay, \"\"Ocak\"\"\",Türksat,10710,H,27500,100,0,0,0,0,1,0,0,\r\n"
                  "tv,2,Haber,Türksat,10700,H,27500,101,0,0,0,0,0,0,0,Sabah\r\n"
                  "radio,1,Radyo Ş,Türksat,10700,H,27500,100,,0,0,0,0,0,1,Sabah\r\n");

    const CliResult radio = runCli({"export", list, "--format", "csv", "--table", "radio"});
    ASSERT_EQ(radio.status, 0) << radio.err;
    EXPECT_EQ(radio.out,
              std::string(kCsvHeader) + "radio,1,Radyo Ş,Türksat,10700,H,27500,100,,0,0,0,0,0,1,Sabah\r\n");

    // A name a spreadsheet would run gets a leading ', unless --raw.
    auto formula = LoadedDocBuilder().satellite("Sat", 1).tv("=1+1", 0, 0).build();
    writeStd(list, *formula);
    const std::string row = ",Sat,10700,H,27500,100,0,0,0,0,0,0,0,\r\n";
    const CliResult guarded = runCli({"export", list, "--format", "csv"});
    ASSERT_EQ(guarded.status, 0) << guarded.err;
    EXPECT_EQ(guarded.out, std::string(kCsvHeader) + "tv,1,'=1+1" + row);
    const CliResult raw = runCli({"export", list, "--format", "csv", "--raw"});
    ASSERT_EQ(raw.status, 0) << raw.err;
    EXPECT_EQ(raw.out, std::string(kCsvHeader) + "tv,1,=1+1" + row);

    // JSON stays the default.
    const CliResult json = runCli({"export", list});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.front(), '{');
}

TEST(CliCsv, RefusalsAndWrongUsage) {
    TempDir dir;
    const std::string list = dir.file("list.std");
    writeStd(list, *small());
    writeBytes(dir.path() / "bad.std", "KorSatFile", 10);
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{"export", list, "--table", "tv"}, 2}, // --table is for CSV
        {{"export", list, "--raw"}, 2},         // and so is --raw
        {{"export", list, "--format", "xml"}, 2},
        {{"export", list, "--format", "csv", "--table", "all"}, 2},
        {{"export", dir.file("bad.std"), "--format", "csv"}, 1},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[1] << ' ' << c.args.back() << ": " << r.err;
        EXPECT_EQ(r.out, "");
    }
}

struct DiffFiles {
    TempDir dir;
    std::string a = dir.file("a.std");
    std::string same = dir.file("same.std");
    std::string b = dir.file("b.std");
    std::string bad = dir.file("bad.std");
    std::string tvLocked = dir.file("tv.std");
    std::string radioLocked = dir.file("radio.std");
    DiffFiles() {
        writeStd(a, *small());
        writeStd(same, *small());
        writeStd(tvLocked, *small(0x2000));
        writeStd(radioLocked, *small(0, 0x3000));
        // Haber moved first and renamed, the radio service gone, a new one last.
        auto other = LoadedDocBuilder()
                         .satellite("T\xFCrksat", 2)
                         .tv("Haber TV", 0, 0)
                         .tv("\xC7"
                             "ay, \"Ocak\"",
                             0, 1, 0x4000)
                         .tv("Yeni", 0, 1)
                         .build();
        // Each keeps its service id from the first list, so the key pairs them.
        putU16(serviceBytes(*other, kTv, 0) + 4, 101);
        putU16(serviceBytes(*other, kTv, 1) + 4, 100);
        putU16(serviceBytes(*other, kTv, 2) + 4, 300);
        writeStd(b, *other);
        writeBytes(bad, "not a list", 10);
    }
};

TEST(CliDiff, ReportsAndExitStatuses) {
    DiffFiles f;
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    const std::string sabah = "favourites: 1 in both, 0 only in A, 0 only in B, 0 changed\n";
    const std::string sameTuning = "satellites: 1 in both, 0 only in A, 0 only in B, 0 changed\n"
                                   "transponders: 2 in both, 0 only in A, 0 only in B, 0 changed\n";
    const Case cases[] = {
        {"identical",
         {"diff", f.a, f.same},
         0,
         "tv: 2 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"
         "radio: 1 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n" +
             sabah + sameTuning},
        // Haber moved first and was renamed: it is changed, and no other
        // service moved.
        {"different",
         {"diff", f.a, f.b, "--moves"},
         1,
         "tv: 2 in both, 0 only in A, 1 only in B, 0 moved, 1 changed\n"
         "+ tv 3. Yeni\n"
         "~ tv 2 -> 1. Haber: name \"Haber\" -> \"Haber TV\"\n"
         "radio: 0 in both, 1 only in A, 0 only in B, 0 moved, 0 changed\n"
         "- radio 1. Radyo Ş\n"
         "favourites: 0 in both, 1 only in A, 0 only in B, 0 changed\n"
         "- favourites 1. Sabah\n" +
             sameTuning},
        {"only the radio table",
         {"diff", f.b, f.a, "--table", "radio"},
         1,
         "radio: 0 in both, 0 only in A, 1 only in B, 0 moved, 0 changed\n"
         "+ radio 1. Radyo Ş\n"
         "favourites: 0 in both, 0 only in A, 1 only in B, 0 changed\n"
         "+ favourites 1. Sabah\n" +
             sameTuning},
        {"moves left out",
         {"diff", f.a, f.b, "--table", "tv"},
         1,
         "tv: 2 in both, 0 only in A, 1 only in B, 0 moved, 1 changed\n"
         "+ tv 3. Yeni\n"
         "~ tv 2 -> 1. Haber: name \"Haber\" -> \"Haber TV\"\n"
         "favourites: 0 in both, 1 only in A, 0 only in B, 0 changed\n"
         "- favourites 1. Sabah\n" +
             sameTuning},
        {"only a TV service differs",
         {"diff", f.a, f.tvLocked},
         1,
         "tv: 2 in both, 0 only in A, 0 only in B, 0 moved, 1 changed\n"
         "~ tv 2 -> 2. Haber: locked 0 -> 1\n"
         "radio: 1 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n" +
             sabah + sameTuning},
        {"only a radio service differs",
         {"diff", f.a, f.radioLocked},
         1,
         "tv: 2 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"
         "radio: 1 in both, 0 only in A, 0 only in B, 0 moved, 1 changed\n"
         "~ radio 1 -> 1. Radyo Ş: locked 0 -> 1\n" +
             sabah + sameTuning},
        {"a rejected file", {"diff", f.a, f.bad}, 2, ""},
        {"a missing file", {"diff", f.dir.file("none.std"), f.a}, 2, ""},
        {"one list only", {"diff", f.a}, 2, ""},
        {"an unknown table", {"diff", f.a, f.b, "--table", "sat"}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err.empty(), c.status != 2) << r.err;
    }
}

#ifdef TOVANEL_CLI_PRINT

// What a shell command printed; the test fails when it could not run.
std::string capture(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << command;
    return out;
}

// A list whose names all differ and use the code page's own letters.
std::unique_ptr<CTovanelDoc> printable(std::size_t tv, std::size_t radio, std::vector<std::string>& names) {
    LoadedDocBuilder b;
    b.satellite("T\xFCrksat 42E", 20);
    const auto utf8 = [](std::size_t i, const char* stem) {
        return std::string(stem) + " " + std::to_string(i) + " ŞĞİ";
    };
    for (std::size_t i = 0; i < tv; ++i) {
        b.tv("Kanal " + std::to_string(i) + " \xDE\xD0\xDD", 0, static_cast<std::uint16_t>(i % 20),
             static_cast<std::uint16_t>((i % 8) << 12));
        names.push_back(utf8(i, "Kanal"));
    }
    for (std::size_t i = 0; i < radio; ++i) {
        b.radio("Radyo " + std::to_string(i) + " \xDE\xD0\xDD", 0, 0);
        names.push_back(utf8(i, "Radyo"));
    }
    b.group("Haberler", {{kTv, 0}, {kRadio, 0}});
    b.group("Bo\xFE", {});
    return b.build();
}

int pageCount(const std::string& pdf) {
    const std::string info = capture("pdfinfo '" + pdf + "'");
    std::smatch m;
    if (!std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")))
        return -1;
    return std::stoi(m[1]);
}

std::string pageSize(const std::string& pdf) {
    const std::string info = capture("pdfinfo '" + pdf + "'");
    std::smatch m;
    if (!std::regex_search(info, m, std::regex("Page size:\\s+([0-9.]+ x [0-9.]+)")))
        return {};
    return m[1];
}

TEST(CliPrint, ThePdfHoldsEveryNameOnASaneNumberOfPages) {
    TempDir dir;
    const std::string list = dir.file("Benim listem.std");
    std::vector<std::string> names;
    writeStd(list, *printable(300, 40, names));
    const std::string pdf = dir.file("list.pdf");
    // The Turkish texts, whatever the locale of the run.
    const CliResult r = runCli({"print", list, "-o", pdf, "--lang", "tr"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");

    const std::string text = capture("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Benim listem.std"), std::string::npos);
    EXPECT_NE(text.find("Model: 1000 (Normal Model)"), std::string::npos);
    for (const char* column : {"Uydu", "Frekans", "CAS", "Kilitli", "Atla", "Haberler", "Boş"})
        EXPECT_NE(text.find(column), std::string::npos) << column;
    EXPECT_NE(text.find("Türksat 42E"), std::string::npos);
    EXPECT_NE(text.find("10710 H"), std::string::npos);
    for (const std::string& name : names)
        EXPECT_NE(text.find(name), std::string::npos) << name;

    // 340 rows and two groups: at the least 30 and at the most 90 rows a page.
    const int pages = pageCount(pdf);
    EXPECT_GE(pages, 340 / 90);
    EXPECT_LE(pages, 340 / 30 + 2);
    const std::string last = "Sayfa " + std::to_string(pages) + " / " + std::to_string(pages);
    EXPECT_NE(text.find(last), std::string::npos) << last;
    EXPECT_EQ(text.find("Sayfa " + std::to_string(pages + 1) + " /"), std::string::npos);
}

TEST(CliPrint, OneTableAndTheLocalesPaper) {
    TempDir dir;
    const std::string list = dir.file("list.std");
    std::vector<std::string> names;
    writeStd(list, *printable(5, 3, names));
    const char* saved = std::getenv("LC_ALL");
    const std::string restore = saved ? saved : "";
    for (const auto& [locale, size] :
         {std::pair{"en_US.UTF-8", "612 x 792"}, std::pair{"tr_TR.UTF-8", "595"}}) {
        ::setenv("LC_ALL", locale, 1);
        const std::string pdf = dir.file(std::string(locale) + ".pdf");
        const CliResult r = runCli({"print", list, "-o", pdf, "--table", "radio"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(pageSize(pdf).rfind(size, 0), 0u) << locale << ": " << pageSize(pdf);
        const std::string text = capture("pdftotext '" + pdf + "' -");
        EXPECT_NE(text.find("Radyo 2 ŞĞİ"), std::string::npos);
        EXPECT_EQ(text.find("Kanal 0 ŞĞİ"), std::string::npos) << "TV printed with --table radio";
    }
    if (saved)
        ::setenv("LC_ALL", restore.c_str(), 1);
    else
        ::unsetenv("LC_ALL");

    EXPECT_EQ(runCli({"print", list}).status, 2); // no -o
    EXPECT_EQ(runCli({"print", dir.file("none.std"), "-o", dir.file("x.pdf")}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.pdf")));
}

// A group's entries from the table left out are counted, not hidden: the
// group is empty only when it holds nothing. Qt's notices stay off stderr
// where the environment lacks XDG_RUNTIME_DIR, as under cron.
TEST(CliPrint, GroupsCountTheOtherTablesEntriesAndStderrStaysQuiet) {
    TempDir dir;
    const std::string list = dir.file("list.std");
    writeStd(list, *LoadedDocBuilder()
                        .satellite("Astra", 1)
                        .tv("Kanal A", 0, 0)
                        .tv("Kanal B", 0, 0)
                        .radio("Radyo A", 0, 0)
                        .group("Sadece TV", {{kTv, 0}, {kTv, 1}})
                        .group("Karma", {{kTv, 1}, {kRadio, 0}})
                        .group("Bos", {})
                        .build());
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string restore = saved ? saved : "";
    ::unsetenv("XDG_RUNTIME_DIR");
    struct Case {
        const char* table;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"radio", {"2 TV servisi (bu çıktıda yok)", "1 TV servisi (bu çıktıda yok)", "Radyo A"}, {"Kanal"}},
        {"tv", {"1 radyo servisi (bu çıktıda yok)", "Kanal B"}, {"TV servisi (bu", "Radyo A"}},
        {"both", {"Kanal A", "Radyo A"}, {"(bu çıktıda yok)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string pdf = dir.file(std::string(c.table) + ".pdf");
        const CliResult r = runCli({"print", list, "-o", pdf, "--table", c.table, "--lang", "tr"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const std::string text = capture("pdftotext '" + pdf + "' -");
        for (const std::string& p : c.present)
            EXPECT_NE(text.find(p), std::string::npos) << p;
        for (const std::string& a : c.absent)
            EXPECT_EQ(text.find(a), std::string::npos) << a;
        // Only the group that holds nothing is called empty.
        std::size_t empties = 0;
        for (std::size_t at = text.find("(boş)"); at != std::string::npos; at = text.find("(boş)", at + 1))
            ++empties;
        EXPECT_EQ(empties, 1u);
    }
    if (saved)
        ::setenv("XDG_RUNTIME_DIR", restore.c_str(), 1);
}

// The printed texts in each language, written out as a reader of the page
// would look for them: the table's heading and columns, the group table's
// columns, the count of the table left out, the empty group, the title's
// lines and the page number of a one-page print of radioOnlyList().
const std::vector<std::string> kTurkishTexts = {"Radyo Servisleri",
                                                "Uydu",
                                                "Frekans",
                                                "Kilitli",
                                                "Atla",
                                                "Tablo",
                                                "Sıra",
                                                "(boş)",
                                                "Favori Gruplar",
                                                "Sayfa 1 / 1",
                                                "Tarih:",
                                                "Favori grup:",
                                                "1 TV servisi (bu çıktıda yok)"};
const std::vector<std::string> kEnglishTexts = {"Radio Services",
                                                "Satellite",
                                                "Frequency",
                                                "Locked",
                                                "Skip",
                                                "Table",
                                                "Position",
                                                "(empty)",
                                                "Favourite Groups",
                                                "Page 1 of 1",
                                                "Date:",
                                                "Favourite groups:",
                                                "1 TV services (not in this print)"};
// The original's texts: the Turkish ones with the table's heading as the
// original words it.
const std::vector<std::string> kOriginalTexts = [] {
    std::vector<std::string> texts = kTurkishTexts;
    texts.front() = "Radyo Servisi";
    return texts;
}();
const std::vector<std::string> kTurkishHeading = {"Radyo Servisleri"};
const std::vector<std::string> kOriginalHeading = {"Radyo Servisi"};

// Printed with --table radio: a group with a TV entry counts it, an empty
// group is called empty. No name spells any of the texts above.
std::string radioOnlyList(const TempDir& dir) {
    const std::string list = dir.file("list.std");
    writeStd(list, *LoadedDocBuilder()
                        .satellite("Astra", 1)
                        .tv("Kanal A", 0, 0)
                        .radio("FM Bir", 0, 0)
                        .group("Karma", {{kTv, 0}, {kRadio, 0}})
                        .group("Bos", {})
                        .build());
    return list;
}

// Every text of `expected` is on the page and none of `other`.
void expectTexts(const std::string& text, const std::vector<std::string>& expected,
                 const std::vector<std::string>& other) {
    for (const std::string& e : expected)
        EXPECT_NE(text.find(e), std::string::npos) << "missing: " << e;
    for (const std::string& o : other)
        EXPECT_EQ(text.find(o), std::string::npos) << "from the other language: " << o;
}

// --lang picks the words on the page, whatever the locale: Turkish, English
// or the original's texts; only the page changes: the command stays silent
// and the list's own names stay as they are.
TEST(CliPrint, LangPutsThePagesTextsInTheLanguageAsked) {
    TempDir dir;
    const std::string list = radioOnlyList(dir);
    struct Case {
        const char* lang;
        const char* locale;
        const std::vector<std::string>& expected;
        const std::vector<std::string>& other;
    } cases[] = {
        {"tr", "en_US.UTF-8", kTurkishTexts, kEnglishTexts},
        {"tr", "en_US.UTF-8", kTurkishTexts, kOriginalHeading},
        {"en", "tr_TR.UTF-8", kEnglishTexts, kTurkishTexts},
        {"original", "tr_TR.UTF-8", kOriginalTexts, kEnglishTexts},
        {"original", "en_US.UTF-8", kOriginalTexts, kTurkishHeading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " under " + c.locale);
        ScopedEnv locale("LC_ALL", c.locale);
        const std::string pdf = dir.file(std::string(c.lang) + "-" + c.locale + ".pdf");
        const CliResult r = runCli({"print", list, "-o", pdf, "--table", "radio", "--lang", c.lang});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        const std::string text = capture("pdftotext '" + pdf + "' -");
        expectTexts(text, c.expected, c.other);
        for (const char* name : {"FM Bir", "1. Karma", "2. Bos", "Astra"})
            EXPECT_NE(text.find(name), std::string::npos) << name;
    }

    // An unknown language is a usage error, told on stderr, and writes nothing.
    const CliResult r = runCli({"print", list, "-o", dir.file("de.pdf"), "--lang", "de"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--lang"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("de.pdf")));
}

// Without --lang the page follows the locale as the editor does: Turkish
// under a Turkish one, English under any other. The locale's name is read
// from the environment as POSIX orders it (LC_ALL, then LC_MESSAGES, then
// LANG; an empty one counts as unset), so tr_TR need not be installed.
TEST(CliPrint, WithoutLangThePageFollowsTheLocale) {
    TempDir dir;
    const std::string list = radioOnlyList(dir);
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool turkish;
    } cases[] = {
        {"", "", "tr_TR.UTF-8", true},
        {"", "", "C", false},
        {"", "", "en_US.UTF-8", false},
        {"", "", "", false},
        {"tr_TR.UTF-8", "", "C", true},
        {"C", "", "tr_TR.UTF-8", false},
        {"", "tr_TR.UTF-8", "en_US.UTF-8", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("LC_ALL=") + c.lcAll + " LC_MESSAGES=" + c.lcMessages + " LANG=" + c.lang);
        ScopedEnv all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
        const std::string pdf = dir.file(std::to_string(n++) + ".pdf");
        const CliResult r = runCli({"print", list, "-o", pdf, "--table", "radio"});
        ASSERT_EQ(r.status, 0) << r.err;
        expectTexts(capture("pdftotext '" + pdf + "' -"), c.turkish ? kTurkishTexts : kEnglishTexts,
                    c.turkish ? kEnglishTexts : kTurkishTexts);
    }
}

#endif // TOVANEL_CLI_PRINT

} // namespace
} // namespace tovanel::test
