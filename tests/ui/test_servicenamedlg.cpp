// The service name dialog: its position checks as the user types and on OK,
// the up-down control, and the name's limit.
#include "dialogs/servicenamedlg.h"
#include "uitestsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// Each test gets a fresh, visible dialog with its own prompter, which records every message the
// dialog raises. The prompter is declared before the dialog, so it exists by the time the dialog's
// constructor takes it.
struct Dlg {
    test::FakePrompter prompter;
    CServiceNameDlg dlg;
    // Defaults are position 7 of at most 120 and the name "Kanal"; tests pass other bounds or
    // names when they probe the limits.
    Dlg(int position = 7, int max = 120, const QString& name = QStringLiteral("Kanal"))
        : dlg(prompter, {.serviceName = name, .position = position, .maxPosition = max}) {
        // The dialog is shown so that the simulated keys and clicks reach its widgets, and so that
        // a refused OK can be seen to leave it visible.
        dlg.show();
    }
    QLineEdit* pos() const { return dlg.positionEdit(); }
    // Pasted, so that the whole text is one change.
    void type(const QString& text) const {
        // Selecting everything first makes the paste replace the current text instead of adding to
        // it: pasting "15" over "7" gives "15", not "157" or "715".
        QApplication::clipboard()->setText(text);
        pos()->selectAll();
        QTest::keyClick(pos(), Qt::Key_V, Qt::ControlModifier);
    }
    void ok() const {
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("idok")), Qt::LeftButton);
    }
};

} // namespace

class TestServiceNameDlg : public QObject {
    Q_OBJECT
  private slots:
    void opensWithItsValues() {
        Dlg d;
        QCOMPARE(d.dlg.windowTitle(), QString::fromUtf8("Servis Adı"));
        QCOMPARE(d.dlg.nameEdit()->text(), QStringLiteral("Kanal"));
        // The name edit holds at most 23 characters; nameLimit shows what happens when a key would
        // go past that.
        QCOMPARE(d.dlg.nameEdit()->maxLength(), 23);
        QCOMPARE(d.pos()->text(), QStringLiteral("7"));
    }

    // Every change of the position text is checked, the first one included.
    void typedPositions_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("position");
        QTest::newRow("inside") << "15" << QStringList{} << 15;
        // Values that are numbers but out of range are clamped to the nearest bound, not refused:
        // 500 becomes the maximum 120, and 0 becomes the minimum 1.
        QTest::newRow("too big") << "500" << QStringList{"Service Index is too big!"} << 120;
        QTest::newRow("zero") << "0" << QStringList{"Service Index is too small!"} << 1;
        // Outside 0..3500 two messages come, in this order: the integer-range message, then the
        // bound that was passed. So -3 ends at 1 and 4000 ends at 120.
        QTest::newRow("negative") << "-3"
                                  << QStringList{"Please enter an integer between 0 and 3500.",
                                                 "Service Index is too small!"}
                                  << 1;
        QTest::newRow("above 3500") << "4000"
                                    << QStringList{"Please enter an integer between 0 and 3500.",
                                                   "Service Index is too big!"}
                                    << 120;
        // Text that is not a number gets only the integer message, and the earlier position 7 is
        // kept.
        QTest::newRow("letters") << "x" << QStringList{"Please enter an integer."} << 7;
    }
    void typedPositions() {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(int, position);
        Dlg d;
        d.type(typed);
        // The prompter's std::string texts are turned into a QStringList so they can be compared
        // with the data column.
        QStringList shown;
        for (const auto& t : d.prompter.texts())
            shown << QString::fromStdString(t);
        QCOMPARE(shown, messages);
        QCOMPARE(d.dlg.values().position, position);
        // The edit then shows the clamped or kept value, not the typed text.
        QCOMPARE(d.pos()->text(), QString::number(position));
    }

    void upDownStaysInRange() {
        Dlg d(119, 120);
        // The first click on the up button goes from 119 to 120. The second leaves it at the
        // maximum.
        d.dlg.findChild<QToolButton*>(QStringLiteral("idc1063up"))->click();
        QCOMPARE(d.pos()->text(), QStringLiteral("120"));
        d.dlg.findChild<QToolButton*>(QStringLiteral("idc1063up"))->click();
        QCOMPARE(d.pos()->text(), QStringLiteral("120"));
        // The Down key in the edit steps the position down by one, from 120 to 119.
        QTest::keyClick(d.pos(), Qt::Key_Down);
        QCOMPARE(d.dlg.values().position, 119);
        // Stopping at the bound with the up-down control raises no message, unlike typing past it.
        QVERIFY(d.prompter.shown.empty());
    }

    // A position never reported as changed is checked on OK: the dialog stays
    // open with the position put back into range.
    void okChecksThePosition() {
        Dlg d(7, 12);
        d.pos()->setText(QStringLiteral("40"));
        // The first OK finds 40 above the maximum 12, so it reports "too big", puts 12 in the edit
        // and keeps the dialog open.
        d.ok();
        QVERIFY(d.dlg.isVisible());
        QCOMPARE(d.prompter.texts(), std::vector<std::string>{"Service Index is too big!"});
        QCOMPARE(d.pos()->text(), QStringLiteral("12"));
        // The second OK finds 12 in range and accepts the dialog.
        d.ok();
        QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
        QCOMPARE(d.dlg.values().position, 12);
    }

    void nameLimit() {
        Dlg d(1, 5, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV")); // 22 characters
        // The cursor moves to the end with no selection, so the typed keys are appended.
        d.dlg.nameEdit()->end(false);
        // "W" fills the 23rd and last place. "X" is refused and raises exactly one notice.
        QTest::keyClicks(d.dlg.nameEdit(), QStringLiteral("WX"));
        QCOMPARE(d.dlg.nameEdit()->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"));
        QCOMPARE(d.prompter.texts(), std::vector<std::string>{"Service Name is too long."});
        QCOMPARE(d.prompter.shown[0].caption, std::string("Notice"));
        // A character outside the code page cannot be typed.
        d.dlg.nameEdit()->clear();
        // An unmodified Key_A types a lowercase "a", which is why the expected text is "ab".
        QTest::keyClick(d.dlg.nameEdit(), Qt::Key_A);
        // The event has key code 0 and carries only its text, so it goes through the character
        // check and not through any key mapping.
        QKeyEvent cyrillic(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("Ж"));
        QApplication::sendEvent(d.dlg.nameEdit(), &cyrillic);
        QTest::keyClick(d.dlg.nameEdit(), Qt::Key_B);
        QCOMPARE(d.dlg.nameEdit()->text(), QStringLiteral("ab"));
    }
};

QTEST_MAIN(TestServiceNameDlg)
#include "test_servicenamedlg.moc"
