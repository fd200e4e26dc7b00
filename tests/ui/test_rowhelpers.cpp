// Row texts, colours, formats, receiver names and the lookups that refuse
// indices outside the used tables.
#include "loadeddoc.h"
#include "platform/language.h"
#include "widgets/rowhelpers.h"
#include "widgets/rowpainter.h"
#include "widgets/servicename.h"

#include <QPalette>
#include <QTest>

#include <string>

using namespace tovanel;
using namespace tovanel::ui;

// Registers Language with Qt's meta-type system, which QTest::addColumn<Language> and QFETCH need
// before the language column in formats_data can hold it.
Q_DECLARE_METATYPE(tovanel::ui::Language)

namespace {
// Builds a byte string from int values, each narrowed to char, so bytes 0x80–0xFF and 0 can be
// listed without escapes; {'a', 0, 'b'} gives three bytes with an embedded NUL, which a string
// literal passed as const char* would cut short.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b)
        s.push_back(static_cast<char>(c));
    return s;
}
} // namespace

class TestRowHelpers : public QObject {
    Q_OBJECT
  private slots:
    // Each row pins one SanitizeRowText rule: bytes below 0x20 and 0x80–0x9F are dropped, 0x7F and
    // 0xA0–0xFF are kept, output stops after 20 kept bytes, input stops at the first NUL, and only
    // the first 80 input bytes are examined.
    void sanitize_data() {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        const auto qb = [](const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); };
        QTest::newRow("C1 bytes dropped, 0xA0-0xFF kept")
            << qb(bytes({'A', 0x80, 0x86, 0x9F, 0xA0, 0xC7, 0xFF, 'B'}))
            << qb(bytes({'A', 0xA0, 0xC7, 0xFF, 'B'}));
        QTest::newRow("control bytes dropped")
            << qb(bytes({0x01, 'a', 0x1F, 0x7F, 'b'})) << qb(bytes({'a', 0x7F, 'b'}));
        QTest::newRow("cut at 20 kept")
            << QByteArray("abcdefghijklmnopqrstuvwxyz") << QByteArray("abcdefghijklmnopqrst");
        // Thirty dropped 0x85 bytes come first; because only kept bytes count toward the 20-byte
        // cut, both letters still fit in the output.
        QTest::newRow("dropped bytes do not count") << qb(std::string(30, '\x85') + "xy") << QByteArray("xy");
        // The 'b' after the NUL is never reached, so only "a" comes out.
        QTest::newRow("stops at NUL") << qb(bytes({'a', 0, 'b'})) << QByteArray("a");
        // Only the first 80 bytes are looked at.
        QTest::newRow("80-byte window") << qb(std::string(79, '\x01') + "AB") << QByteArray("A");
    }
    void sanitize() {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        // Passes an explicit length so embedded NULs in the row's bytes reach SanitizeRowText; a
        // bare constData() would end the view at the first NUL.
        const std::string got = SanitizeRowText(std::string_view(in.constData(), std::size_t(in.size())));
        QCOMPARE(QByteArray(got.data(), qsizetype(got.size())), out);
    }

    // The number is right-aligned in four columns and followed by ". ", and at most 14 name
    // characters are shown; 12 with a 23-letter name gives "  12. " plus A through N.
    void serviceRowsShowNumberAndFourteenCharacters() {
        QCOMPARE(serviceRowText(3, "KANAL A"), QStringLiteral("   3. KANAL A"));
        QCOMPARE(serviceRowText(12, "ABCDEFGHIJKLMNOPQRSTUVW"), QStringLiteral("  12. ABCDEFGHIJKLMN"));
        // 0xC7 is 'Ç' in the receiver's code page.
        QCOMPARE(serviceRowText(1, bytes({0xC7, 'A', 0x86})), QString::fromUtf8("   1. ÇA"));
    }

    // Fills the 24-byte name field with no terminator and puts 'X' just past it; name() must end
    // at the field, giving 24 N's, while the row text still shows only 14 of them.
    void nameWithoutTerminatorStopsAtItsField() {
        auto doc = test::LoadedDocBuilder().satellite("Astra", 1).tv("x").tv("next").build();
        std::vector<std::uint8_t> full(24, 'N');
        // The name field starts 14 bytes into the TV service's record.
        std::uint8_t* p = test::serviceBytes(*doc, ServiceKind::Tv, 0) + 14;
        std::copy(full.begin(), full.end(), p);
        p[24] = 'X'; // the bytes behind the field (pvr bits) are not part of the name
        const auto s = serviceAt(*doc, ServiceKind::Tv, 0);
        QVERIFY(s);
        QCOMPARE(fromReceiverName(s->name()), QString(24, QLatin1Char('N')));
        QCOMPARE(serviceRow(*doc, ServiceKind::Tv, 0).text, QStringLiteral("   1. NNNNNNNNNNNNNN"));
    }

    // RowColor reads flag bits of a service word: 0x4000 gives red and 0x1000 grey; with both set
    // (0x5000) grey wins; 0x2000, 0x8000 and the low index bits give no colour.
    void colours() {
        QCOMPARE(RowColor(0x0000), 0u);
        QCOMPARE(RowColor(0x4000), 0xFF0000u);       // scrambled: red
        QCOMPARE(RowColor(0x1000), 0xC0C0C0u);       // skip: light grey
        QCOMPARE(RowColor(0x5000), 0xC0C0C0u);       // skip before scrambled
        QCOMPARE(RowColor(0x2000 | 0x8000 | 7), 0u); // locked, deleted, tpIndex: no colour
        QCOMPARE(kColorPlaceholder, 0x0000FFu);      // blue
        // What the delegate paints.
        const QPalette pal;
        // With a default palette the delegate turns the scrambled and placeholder values into
        // Qt::red and Qt::blue.
        QCOMPARE(ColorRowDelegate::textColor(kColorScrambled, false, true, pal), QColor(Qt::red));
        QCOMPARE(ColorRowDelegate::textColor(kColorPlaceholder, false, true, pal), QColor(Qt::blue));
    }

    // The original's texts keep its units and say the polarisation in
    // Turkish; Turkish writes "MHz" and "kS/s", English too in its words.
    void formats_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("texts");
        // Polarisation 1 prints Yatay or Horizontal, and 0 prints Dikey or Vertical; in row texts
        // the word is right-aligned so every row ends in the same column, while detail texts set
        // it after a Wide or Narrow gap.
        QTest::newRow("Original") << Language::Original
                                  << QStringList{"   11778 Mhz         27500 KS/s              Yatay",
                                                 "   10700 Mhz         22000 KS/s              Dikey",
                                                 "11778Mhz       27500KS/s       Dikey",
                                                 " 9750Mhz   5000KS/s  Yatay"};
        QTest::newRow("Turkish") << Language::Turkish
                                 << QStringList{"   11778 MHz         27500 kS/s              Yatay",
                                                "   10700 MHz         22000 kS/s              Dikey",
                                                "11778MHz       27500kS/s       Dikey",
                                                " 9750MHz   5000kS/s  Yatay"};
        QTest::newRow("English") << Language::English
                                 << QStringList{"   11778 MHz         27500 kS/s         Horizontal",
                                                "   10700 MHz         22000 kS/s           Vertical",
                                                "11778MHz       27500kS/s       Vertical",
                                                " 9750MHz   5000kS/s  Horizontal"};
    }
    void formats() {
        QFETCH(Language, language);
        QFETCH(QStringList, texts);
        LanguageSwitch::instance().apply(language);
        const QStringList shown{transponderRowText(11778, 27500, 1), transponderRowText(10700, 22000, 0),
                                transponderDetailText(11778, 27500, 0, DetailSpacing::Wide),
                                transponderDetailText(9750, 5000, 1, DetailSpacing::Narrow)};
        LanguageSwitch::instance().apply(Language::Original);
        QCOMPARE(shown, texts);
    }

    void rowNumbers() {
        // The number before the ". " is parsed back out; kNoServiceRow carries no such number and
        // yields an empty optional.
        QCOMPARE(leadingRowNumber(QStringLiteral("  12. ABC")), std::optional<int>(12));
        QCOMPARE(leadingRowNumber(QString::fromLatin1(kNoServiceRow)), std::optional<int>());
    }

    // Every byte from 0x20 to 0xFF converts to text and back unchanged; a letter with no receiver
    // byte makes toReceiverName return nothing rather than a partial string.
    void codePageRoundTripAndRefusal() {
        std::string all;
        for (int b = 0x20; b <= 0xFF; ++b)
            all.push_back(static_cast<char>(b));
        const QString shown = fromReceiverName(all);
        // Equal sizes show that each byte became exactly one UTF-16 unit, with none dropped or
        // merged.
        QCOMPARE(shown.size(), qsizetype(all.size()));
        QCOMPARE(toReceiverName(shown), std::optional<std::string>(all));
        QCOMPARE(toReceiverName(QString::fromUtf8("ĞŞİ")),
                 std::optional<std::string>(bytes({0xD0, 0xDE, 0xDD})));
        QCOMPARE(toReceiverName(QString::fromUtf8("Ж")), std::optional<std::string>());

        // Eleven Turkish letters are eleven bytes (22 in UTF-8): accepted.
        ReceiverNameValidator v(11);
        // validate takes the cursor position by reference; the same variable is reused for all
        // three calls.
        int pos = 0;
        QString ok = QString::fromUtf8("ĞĞĞĞĞĞĞĞĞĞĞ");
        QCOMPARE(v.validate(ok, pos), QValidator::Acceptable);
        QString tooLong = ok + QLatin1Char('A');
        // Twelve letters over a limit of 11 are Invalid outright, not Intermediate.
        QCOMPARE(v.validate(tooLong, pos), QValidator::Invalid);
        QString foreign = QString::fromUtf8("AЖ");
        QCOMPARE(v.validate(foreign, pos), QValidator::Invalid);
    }

    // What a typed service name becomes in the receiver's bytes, or that it
    // is refused, at the limit of the place where it was typed.
    void typedServiceNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QByteArray>("stored");
        // 24 letters, one more than either limit, so the cut rows show truncation at 22 or 23.
        const QString a24(24, QLatin1Char('A'));
        QTest::newRow("plain") << QStringLiteral("Kanal D") << 23 << false << QByteArray("Kanal D");
        QTest::newRow("Turkish letters, one byte each") << QString::fromUtf8("Şişli ÇĞÖÜİı") << 23 << false
                                                        << QByteArray("\xDE"
                                                                      "i\xFE"
                                                                      "li \xC7\xD0\xD6\xDC\xDD\xFD");
        QTest::newRow("euro sign") << QString::fromUtf8("€ TV") << 22 << false << QByteArray("\x80 TV");
        QTest::newRow("spaces kept") << QStringLiteral("  A  B  ") << 22 << false << QByteArray("  A  B  ");
        // An empty name is accepted as an empty byte string, not refused.
        QTest::newRow("empty kept") << QString() << 22 << false << QByteArray("");
        QTest::newRow("at the limit") << a24.left(22) << 22 << false << QByteArray(22, 'A');
        QTest::newRow("dialog cuts at 23") << a24 << 23 << false << QByteArray(23, 'A');
        QTest::newRow("editor cuts at 22") << a24 << 22 << false << QByteArray(22, 'A');
        // 23 letters of two UTF-8 bytes each: the cut counts receiver bytes.
        QTest::newRow("cut counts receiver bytes")
            << QString(23, QChar(0x015F)) << 22 << false << QByteArray(22, '\xFE');
        // Letters with no receiver byte refuse the whole name; the stored column is then unused.
        QTest::newRow("Cyrillic refused") << QString::fromUtf8("Kanal Ж") << 23 << true << QByteArray();
        QTest::newRow("emoji refused") << QString::fromUtf8("TV 😀") << 23 << true << QByteArray();
        // Refused as a whole, also when the foreign letter lies past the cut.
        QTest::newRow("refused past the limit")
            << a24.left(22) + QString::fromUtf8("Ж") << 22 << true << QByteArray();
    }
    void typedServiceNames() {
        QFETCH(QString, typed);
        QFETCH(int, limit);
        QFETCH(bool, refused);
        QFETCH(QByteArray, stored);
        const std::optional<std::string> got = typedServiceName(typed, limit);
        // A refusal is exactly an empty optional; stored bytes are compared only when the name was
        // accepted.
        QCOMPARE(!got.has_value(), refused);
        if (got)
            QCOMPARE(QByteArray(got->data(), qsizetype(got->size())), stored);
    }

    // One satellite with transponders 0 and 1, and four TV services: one valid, one with a
    // transponder past the count, one with a satellite past the count, and one marked 0xFF/0xFFF.
    void lookupsRefuseIndicesOutsideTheUsedTables() {
        auto doc = test::LoadedDocBuilder()
                       .satellite("Astra", 2)
                       .tv("fine", 0, 1)
                       .tv("tp past count", 0, 2)
                       .tv("satellite past count", 1, 0)
                       .tv("deleted", 0xFF, 0xFFF)
                       .build();
        QVERIFY(satelliteAt(*doc, 0));
        QVERIFY(!satelliteAt(*doc, 1));
        QVERIFY(!satelliteAt(*doc, 70));
        QVERIFY(!satelliteAt(*doc, 255));
        QCOMPARE(transponderAt(*doc, 0, 1)->frequency(), std::uint16_t(10710));
        QVERIFY(!transponderAt(*doc, 0, 2));
        QVERIFY(!transponderAt(*doc, 0, 4095));
        // Dereferencing serviceAt is valid here because indices 0 to 3 all exist; only the
        // transponder or satellite lookup may come back empty.
        const auto tp = [&](std::size_t i) {
            return transponderOf(*doc, *serviceAt(*doc, ServiceKind::Tv, i));
        };
        QVERIFY(tp(0));
        QVERIFY(!tp(1));
        QVERIFY(!tp(2));
        QVERIFY(!tp(3));
        QVERIFY(!satelliteOf(*doc, *serviceAt(*doc, ServiceKind::Tv, 3)));
        QVERIFY(!serviceAt(*doc, ServiceKind::Tv, 4));
        QVERIFY(!serviceAt(*doc, ServiceKind::Radio, 0));
        QVERIFY(!editableServiceAt(*doc, ServiceKind::Tv, 3500));
        // A row past the list's end yields empty text instead of failing.
        QCOMPARE(serviceRow(*doc, ServiceKind::Tv, 9).text, QString());
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because this Q_OBJECT class is declared
// in the .cpp file.
QTEST_MAIN(TestRowHelpers)
#include "test_rowhelpers.moc"
