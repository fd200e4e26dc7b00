// The service tables as rows and as CSV: fixtures laid byte by byte, each
// compared with the whole text it must give.
#include "export/csvwriter.h"
#include "export/listrows.h"
#include "imagebuilder.h"
#include "loadeddoc.h"

#include <gtest/gtest.h>

#include <string>

namespace tovanel {
namespace {

using listexport::TableChoice;
using test::LoadedDocBuilder;
using test::putU16;
using test::serviceBytes;

// Short names for the two tables; every fixture and every layPids call below picks one of them.
constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// PIDs at their offsets: TV video at 10 and audio at 12, radio audio at 10.
void layPids(CTovanelDoc& doc, ServiceKind kind, std::size_t i, std::uint16_t pmt, std::uint16_t pcr,
             std::uint16_t video, std::uint16_t audioWord) {
    // Both kinds keep the PMT word at 6 and the PCR word at 8. A radio record has no video word,
    // so the video argument is dropped for radio, which is why every radio row below leaves
    // video_pid empty.
    std::uint8_t* p = serviceBytes(doc, kind, i);
    putU16(p + 6, pmt);
    putU16(p + 8, pcr);
    if (kind == kTv) {
        putU16(p + 10, video);
        putU16(p + 12, audioWord);
    } else {
        putU16(p + 10, audioWord);
    }
}

// Sixteen columns ending in CRLF. Every expected text starts with it, and with no services the
// whole output is this one line, as the empty-tables case shows.
const std::string kHeader = "table,position,name,satellite,frequency,polarisation,symbol_rate,service_id,"
                            "video_pid,audio_pid,pcr_pid,pmt_pid,scrambled,locked,skip,favourites\r\n";

// Rows are built from the whole document each time and only the chosen tables are written. Both
// and Guarded are the defaults, so most cases pass just the document.
std::string csv(const CTovanelDoc& doc, TableChoice tables = TableChoice::Both,
                listexport::CsvCells cells = listexport::CsvCells::Guarded) {
    return listexport::csvText(listexport::buildListRows(doc), tables, cells);
}

// build is a plain function, so each case makes a fresh document. expected is the whole output,
// header included.
struct CsvCase {
    const char* what;
    std::unique_ptr<CTovanelDoc> (*build)();
    TableChoice tables;
    std::string expected;
};

std::unique_ptr<CTovanelDoc> quotedNames() {
    // Names with quotes and commas must come out quoted, with inner quotes doubled. The flag words
    // show up in the rows: 0x4000 gives scrambled 1 on the first TV row, and 0x3000 gives locked 1
    // and skip 1 on the second.
    auto doc = LoadedDocBuilder()
                   .satellite("Astra, 19E", 2)
                   .tv("Say \"Hi\", Bob", 0, 1, 0x4000)
                   .tv("Plain", 0, 0, 0x3000)
                   .radio("A,B", 0, 0)
                   .group("x,y", {{kTv, 0}})
                   .build();
    // The arguments go PMT, PCR, video, audio, but the columns read video, audio, PCR, PMT, so
    // this row shows 512,650,512,256. The 0xA000 above the PID is not part of audio_pid.
    layPids(*doc, kTv, 0, 256, 512, 512, 0xA000 | 650); // audio with extra bits 101
    // 0x1FFF is 8191, which comes out unchanged in both the audio and the PCR columns.
    layPids(*doc, kTv, 1, 4096, 8191, 0, 0x1FFF);
    // The 0xE000 bits are dropped as well, leaving audio_pid 302.
    layPids(*doc, kRadio, 0, 300, 301, 0, 0xE000 | 302);
    return doc;
}

// 0xDE 'Ş', 0xFD 'ı', 0xF0 'ğ', 0xDD 'İ', 0x80 '€' and a line feed in a name.
std::unique_ptr<CTovanelDoc> codePage() {
    // Names are laid as single code page bytes and must come out as UTF-8 letters, and the line
    // feed in the radio name forces quotes around it. The group name is split into two literals so
    // that the 'a' after \xDE is not read as a further hex digit of the escape.
    return LoadedDocBuilder()
        .satellite("T\xFCrksat", 1)
        .tv("x", 0, 0)
        .rawName(kTv, 0, {0xDE, 'o', 0xF0, 'u', 'k', ' ', 0xFD, 0xDD, 0x80})
        .radio("y", 0, 0)
        .rawName(kRadio, 0, {'R', 0x0A, 'D'})
        .group("\xDE"
               "arki",
               {{kRadio, 0}})
        .build();
}

// Satellite index 2 of 2 used, transponder 3 of 3 used (slot content laid
// anyway), a favourite entry past the count and one of kind 7.
std::unique_ptr<CTovanelDoc> outOfRange() {
    // TV 0 names satellite 2 while only 2 exist, and TV 1 names transponder 3 of a satellite with
    // 3. Both rows expect every satellite cell empty, not just the missing part. The group names
    // TV 3 (past the three TV services), -1, radio 0 (there is no radio service) and TV 2, and
    // only TV 2 shows its group, on Ok.
    auto doc = LoadedDocBuilder()
                   .satellite("Astra", 3)
                   .satellite("Hotbird", 3)
                   .tv("NoSat", 2, 0)
                   .tv("NoTp", 1, 3)
                   .tv("Ok", 1, 2)
                   .group("G", {{kTv, 3}, {kTv, -1}, {kRadio, 0}, {kTv, 2}})
                   .build();
    test::laySatellite(*doc, 2, "Hidden", 3);                         // a slot beyond the count is never read
    std::uint8_t* spare = test::satelliteBytes(*doc, 1) + 42 + 8 * 3; // nor a slot beyond tpCount
    // Byte 1 of a transponder slot is its polarity and the following words hold 12000 and 27500.
    // Were this slot read, NoTp would show those values instead of empty cells.
    spare[1] = 1;
    putU16(spare + 2, 12000);
    putU16(spare + 4, 27500);
    // Gives one entry the kind 7, which names neither table. The rows test at the end shows that
    // only TV position 3 survives.
    test::groupBytes(*doc, 0)[112 + 2] = 7;
    return doc;
}

// Groups in order, a service in two groups and twice in one, an unused
// group slot that names a service.
std::unique_ptr<CTovanelDoc> favourites() {
    // TV 2 is named twice by Haber and once by the nameless group, yet its row lists Haber once
    // plus an empty segment: Haber;;Spor, in group order rather than entry order. One shows only
    // Spor, because slot 3 lies past the three groups the builder counts.
    auto doc = LoadedDocBuilder()
                   .satellite("Astra", 1)
                   .tv("One", 0, 0)
                   .tv("Two", 0, 0)
                   .radio("Three", 0, 0)
                   .group("Haber", {{kTv, 1}, {kTv, 1}, {kRadio, 0}})
                   .group("", {{kTv, 1}})
                   .group("Spor", {{kTv, 1}, {kTv, 0}})
                   .build();
    test::layGroup(*doc, 3, "Unused", {{kTv, 0}});
    return doc;
}

// One satellite and no services, so the output is the header alone.
std::unique_ptr<CTovanelDoc> empty() {
    return LoadedDocBuilder().satellite("Astra", 1).build();
}

std::unique_ptr<CTovanelDoc> radioOnly() {
    // The TV row exists but TableChoice::Radio leaves it out, and radio positions start again at
    // 1.
    return LoadedDocBuilder().satellite("Astra", 1).tv("T", 0, 0).radio("R", 0, 0).build();
}

TEST(ListCsv, FixturesGiveTheirExactText) {
    const CsvCase cases[] = {
        {"quotes, commas, PIDs, flags", quotedNames, TableChoice::Both,
         kHeader +
             "tv,1,\"Say \"\"Hi\"\", Bob\",\"Astra, 19E\",10710,H,27500,100,512,650,512,256,1,0,0,\"x,y\"\r\n"
             "tv,2,Plain,\"Astra, 19E\",10700,H,27500,101,0,8191,8191,4096,0,1,1,\r\n"
             "radio,1,\"A,B\",\"Astra, 19E\",10700,H,27500,100,,302,301,300,0,0,0,\r\n"},
        {"code page letters", codePage, TableChoice::Both,
         kHeader + "tv,1,Şoğuk ıİ€,Türksat,10700,H,27500,100,0,0,0,0,0,0,0,\r\n"
                   "radio,1,\"R\nD\",Türksat,10700,H,27500,100,,0,0,0,0,0,0,Şarki\r\n"},
        {"indices outside the tables", outOfRange, TableChoice::Tv,
         kHeader + "tv,1,NoSat,,,,,100,0,0,0,0,0,0,0,\r\n"
                   "tv,2,NoTp,,,,,101,0,0,0,0,0,0,0,\r\n"
                   "tv,3,Ok,Hotbird,10720,H,27500,102,0,0,0,0,0,0,0,G\r\n"},
        {"favourite groups", favourites, TableChoice::Both,
         kHeader + "tv,1,One,Astra,10700,H,27500,100,0,0,0,0,0,0,0,Spor\r\n"
                   "tv,2,Two,Astra,10700,H,27500,101,0,0,0,0,0,0,0,Haber;;Spor\r\n"
                   "radio,1,Three,Astra,10700,H,27500,100,,0,0,0,0,0,0,Haber\r\n"},
        {"empty tables", empty, TableChoice::Both, kHeader},
        {"radio only", radioOnly, TableChoice::Radio,
         kHeader + "radio,1,R,Astra,10700,H,27500,100,,0,0,0,0,0,0,\r\n"},
    };
    // c.build() returns a temporary owner that lives to the end of the full expression, so the
    // dereferenced document stays valid through csv.
    for (const CsvCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(csv(*c.build(), c.tables), c.expected);
    }
}

// Names as a satellite might broadcast them: formula starters, a group
// name with ";" and one with "\".
std::unique_ptr<CTovanelDoc> hostileNames() {
    return LoadedDocBuilder()
        .satellite("@Sat", 1)
        .tv("=SUM(A1)", 0, 0)
        .tv("+1", 0, 0)
        .tv("x", 0, 0)
        .rawName(kTv, 2, {'\t', 'T'})
        .tv("x", 0, 0)
        .rawName(kTv, 3, {'\r', 'C'})
        .tv("Plain-", 0, 0)
        .radio("-5 dB", 0, 0)
        .group("Grp;One", {{kTv, 0}, {kTv, 4}})
        .group("A\\B", {{kTv, 4}})
        .group("-Minus", {{kRadio, 0}})
        .build();
}

TEST(ListCsv, FavouritesAreEscapedAndFormulasDisarmedUnlessRaw) {
    const auto doc = hostileNames();
    // With commas as separators the tab-led cell stays unquoted, but the CR cell is quoted with
    // its apostrophe inside. TV 5 is in two groups, joined by ;.
    EXPECT_EQ(csv(*doc), kHeader + "tv,1,'=SUM(A1),'@Sat,10700,H,27500,100,0,0,0,0,0,0,0,Grp\\;One\r\n"
                                   "tv,2,'+1,'@Sat,10700,H,27500,101,0,0,0,0,0,0,0,\r\n"
                                   "tv,3,'\tT,'@Sat,10700,H,27500,102,0,0,0,0,0,0,0,\r\n"
                                   "tv,4,\"'\rC\",'@Sat,10700,H,27500,103,0,0,0,0,0,0,0,\r\n"
                                   "tv,5,Plain-,'@Sat,10700,H,27500,104,0,0,0,0,0,0,0,Grp\\;One;A\\\\B\r\n"
                                   "radio,1,'-5 dB,'@Sat,10700,H,27500,100,,0,0,0,0,0,0,'-Minus\r\n");
    // Raw drops only the apostrophes; the backslash escapes and the quoting of CR stay.
    EXPECT_EQ(csv(*doc, TableChoice::Both, listexport::CsvCells::Raw),
              kHeader + "tv,1,=SUM(A1),@Sat,10700,H,27500,100,0,0,0,0,0,0,0,Grp\\;One\r\n"
                        "tv,2,+1,@Sat,10700,H,27500,101,0,0,0,0,0,0,0,\r\n"
                        "tv,3,\tT,@Sat,10700,H,27500,102,0,0,0,0,0,0,0,\r\n"
                        "tv,4,\"\rC\",@Sat,10700,H,27500,103,0,0,0,0,0,0,0,\r\n"
                        "tv,5,Plain-,@Sat,10700,H,27500,104,0,0,0,0,0,0,0,Grp\\;One;A\\\\B\r\n"
                        "radio,1,-5 dB,@Sat,10700,H,27500,100,,0,0,0,0,0,0,-Minus\r\n");
}

// The table page's copied rows: the same cells with tabs between them, so
// a pasted tab or quote must not split or swallow a cell, and a comma is
// plain text.
TEST(ListCsv, TabLinesQuoteTabsAndQuotesAndGuardFormulas) {
    const auto hostile = hostileNames();
    const listexport::ListRows rows = listexport::buildListRows(*hostile);
    // Positions are 1-based like the position column, so row(kTv, 1) is the first TV service.
    const auto line = [&](ServiceKind kind, std::size_t position, listexport::CsvCells cells) {
        return listexport::serviceLine(rows.row(kind, position), rows.groups, cells, '\t');
    };
    // The last cell holds the favourites, so a service in no group ends with a trailing tab.
    EXPECT_EQ(line(kTv, 1, listexport::CsvCells::Guarded),
              "tv\t1\t'=SUM(A1)\t'@Sat\t10700\tH\t27500\t100\t0\t0\t0\t0\t0\t0\t0\tGrp\\;One");
    // With tab separators the tab-led name must be quoted, with the apostrophe inside the quotes.
    EXPECT_EQ(line(kTv, 3, listexport::CsvCells::Guarded),
              "tv\t3\t\"'\tT\"\t'@Sat\t10700\tH\t27500\t102\t0\t0\t0\t0\t0\t0\t0\t");
    EXPECT_EQ(line(kTv, 3, listexport::CsvCells::Raw),
              "tv\t3\t\"\tT\"\t@Sat\t10700\tH\t27500\t102\t0\t0\t0\t0\t0\t0\t0\t");
    const auto quoted = quotedNames();
    const listexport::ListRows quotedRows = listexport::buildListRows(*quoted);
    const std::string tv = listexport::serviceLine(quotedRows.row(kTv, 1), quotedRows.groups,
                                                   listexport::CsvCells::Guarded, '\t');
    // The cut falls at the first tab followed by 10, the start of frequency 10710. The name with
    // quotes is quoted and doubled, while the satellite with a comma is not.
    EXPECT_EQ(tv.substr(0, tv.find("\t10")), "tv\t1\t\"Say \"\"Hi\"\", Bob\"\tAstra, 19E");
    // The group cell x,y stays plain, because a comma is ordinary text here.
    EXPECT_EQ(tv.substr(tv.rfind('\t') + 1), "x,y");
}

TEST(ListCsv, TheVerticalTransponderShowsV) {
    auto doc = LoadedDocBuilder().satellite("Astra", 2).tv("V", 0, 1).build();
    // Transponder slots are 8 bytes from offset 42 of the satellite record, so this is byte 1 of
    // slot 1. A 0 there turns H into V.
    test::satelliteBytes(*doc, 0)[42 + 8 + 1] = 0; // polarity bit of transponder 1
    EXPECT_EQ(csv(*doc), kHeader + "tv,1,V,Astra,10710,V,27500,100,0,0,0,0,0,0,0,\r\n");
}

TEST(ListCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    // Space and ; need no quotes, and an empty field stays empty rather than becoming "".
    EXPECT_EQ(listexport::csvField("a b;c"), "a b;c");
    EXPECT_EQ(listexport::csvField(""), "");
    // One quote becomes four characters: the opening quote, the doubled quote and the closing
    // quote.
    EXPECT_EQ(listexport::csvField("\""), "\"\"\"\"");
    EXPECT_EQ(listexport::csvField("a\rb"), "\"a\rb\"");
}

TEST(ListRows, GroupsListTheirEntriesInsideTheTablesOnly) {
    const auto doc = outOfRange();
    const listexport::ListRows rows = listexport::buildListRows(*doc);
    // Of the four entries only TV 3 survives; its position is 1-based and points to Ok at index 2.
    ASSERT_EQ(rows.groups.size(), 1u);
    ASSERT_EQ(rows.groups[0].entries.size(), 1u);
    EXPECT_EQ(rows.groups[0].entries[0].kind, kTv);
    EXPECT_EQ(rows.groups[0].entries[0].position, 3u);
}

} // namespace
} // namespace tovanel
