// Platform pieces used by every dialog: form dialogs with data exchange,
// the number parsers, the font fallback.
#include "platform/dataexchange.h"
#include "platform/dialogunits.h"
#include "platform/formdialog.h"
#include "platform/qtprompter.h"
#include "resources/messages.h"
#include "uitestsupport.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// A small form dialog for the tests below: two line edits bound to pid and label through
// DoDataExchange, with OK and Cancel added by the base class and every position given in dialog
// units.
class PidDialog final : public CFormDialog {
  public:
    // The prompter handed to the base receives the message of any failed check, which is how the
    // tests read validation failures back through prompter.texts().
    explicit PidDialog(Prompter& p) : CFormDialog(p, "Tahoma", 8, 120, 60) {
        edit = new QLineEdit(this);
        // dluRect turns dialog units into pixels from the dialog's font, so the layout follows
        // whichever font pickFont settled on.
        edit->setGeometry(dluRect(10, 10, 50, 14));
        name = new QLineEdit(this);
        name->setGeometry(dluRect(10, 26, 50, 14));
        addOkButton(10, 42, 40, 14);
        addCancelButton(60, 42, 40, 14);
    }
    // Starts at 100, the text the edit shows once the dialog opens; a cancelled dialog leaves it
    // at 100.
    unsigned pid = 100;
    QString label = "abc";
    QLineEdit* edit;
    QLineEdit* name;

  protected:
    // Checks run in this order, and a failing check stops the close. unsignedInt stores the parsed
    // value before range tests it, so typing 9000 leaves pid at 9000 even though OK is refused.
    void DoDataExchange(DataExchange& dx) override {
        dx.text(name, label);
        // On load this sets the name edit's maxLength to 11, which the form test checks right
        // after showing.
        dx.maxChars(name, 11);
        dx.unsignedInt(edit, pid);
        dx.range(edit, pid, 0, 8191);
    }
};

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
  private slots:
    // The kept text has "\r\r"; the box breaks the line there.
    void messageBoxesBreakLinesAtCarriageReturns() {
        // The stored resource text keeps its raw "\r\r"; only messageBoxText converts it.
        const std::string_view kept = res::kReadFailTimeOut.text;
        QCOMPARE(QByteArray(kept.data(), qsizetype(kept.size())),
                 QByteArray("STB Information reading fail.\r\rTime Out! Please Retry."));
        // Each lone "\r" becomes "\n" and a "\r\n" pair becomes a single "\n", so "\r\r" gives a
        // blank line, not four breaks.
        QCOMPARE(messageBoxText(kept),
                 QStringLiteral("STB Information reading fail.\n\nTime Out! Please Retry."));
        QCOMPARE(messageBoxText("a\r\nb"), QStringLiteral("a\nb"));
        test::FakePrompter p;
        // res::tell passes the unconverted text to the prompter: the "\r" is still there at offset
        // 33, and the caption is "Error".
        res::tell(p, res::kDownloadFail);
        QCOMPARE(p.shown.front().caption, std::string("Error"));
        QCOMPARE(p.shown.front().text.find('\r'), std::size_t(33));
    }
    void formDialogLoadsOnShowAndClosesOnlyWhenValid() {
        test::FakePrompter prompter;
        PidDialog dlg(prompter);
        // The buttons are found by the object names that addOkButton and addCancelButton give
        // them.
        auto* ok = dlg.findChild<QPushButton*>("idok");
        auto* cancel = dlg.findChild<QPushButton*>("idcancel");
        QCOMPARE(ok->text(), QStringLiteral("Tamam"));
        QCOMPARE(cancel->text(), QString::fromUtf8("Değiştir"));
        QVERIFY(ok->isDefault());
        // Values are loaded into the widgets on show, so edit reads "100" only after the window is
        // exposed.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.edit->text(), QStringLiteral("100"));
        QCOMPARE(dlg.name->maxLength(), 11);

        // 9000 parses as unsigned but is above 8191: the dialog stays open with exactly one
        // message.
        dlg.edit->setText("9000");
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QCOMPARE(prompter.texts(), std::vector<std::string>{"Please enter an integer between 0 and 8191."});
        QCOMPARE(dlg.pid, 9000u);

        // 12 is in range, so OK closes with Accepted and no second message is shown.
        dlg.edit->setText("12");
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.pid, 12u);
        QCOMPARE(prompter.shown.size(), std::size_t(1));
    }

    void cancelReadsNothing() {
        test::FakePrompter prompter;
        PidDialog dlg(prompter);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // "x" would fail the unsigned parse, but Cancel never reads the fields, so pid stays 100
        // and nothing is shown.
        dlg.edit->setText("x");
        QTest::mouseClick(dlg.findChild<QPushButton*>("idcancel"), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.pid, 100u);
        QVERIFY(prompter.shown.empty());
    }

    void numberParsers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("signedOk");
        QTest::addColumn<int>("signedValue");
        QTest::addColumn<bool>("unsignedOk");
        // The signed value is compared only when signedOk is true; for the unsigned parser only
        // the success flag is checked.
        QTest::newRow("plain") << "42" << true << 42 << true;
        QTest::newRow("blanks") << "  7 " << true << 7 << true;
        QTest::newRow("negative") << "-5" << true << -5 << false;
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
        QTest::newRow("int min") << "-2147483648" << true << int(-2147483647 - 1) << false;
        // 2^31 overflows int but fits unsigned; 2^32 on the next row overflows both.
        QTest::newRow("int overflow") << "2147483648" << false << 0 << true;
        QTest::newRow("unsigned overflow") << "4294967296" << false << 0 << false;
        QTest::newRow("empty") << "" << false << 0 << false;
        QTest::newRow("sign only") << "-" << false << 0 << false;
        QTest::newRow("trailing letter") << "12a" << false << 0 << false;
        QTest::newRow("inner blank") << "1 2" << false << 0 << false;
    }
    void numberParsers() {
        QFETCH(QString, text);
        QFETCH(bool, signedOk);
        QFETCH(int, signedValue);
        QFETCH(bool, unsignedOk);
        int s = 0;
        unsigned u = 0;
        QCOMPARE(parseSignedInt(text, s), signedOk);
        if (signedOk)
            QCOMPARE(s, signedValue);
        QCOMPARE(parseUnsignedInt(text, u), unsignedOk);
    }

    void missingFontFallsBackToAnInstalledSansSerif() {
        // A family no system has, so pickFont must fall back to an installed one and still keep
        // the 8-point size.
        const std::array<const char*, 1> wanted{"No Such Font Family"};
        const QFont f = pickFont(wanted, 8);
        QVERIFY(QFontDatabase::families().contains(f.family(), Qt::CaseInsensitive));
        QCOMPARE(f.pointSize(), 8);
        const DialogUnits du(f);
        // Dialog units come from the chosen font's metrics; a usable font gives a positive base
        // width and a base height above it.
        QVERIFY(du.baseX() > 0 && du.baseY() > du.baseX());
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
