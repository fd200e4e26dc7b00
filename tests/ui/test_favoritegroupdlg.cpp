// The favourite group dialog on its own: name limit, kind switch, adding and
// removing services, the 50-entry limit.
#include "dialogs/favoritegroupdlg.h"
#include "fakeprompter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstring>
#include <utility>

using namespace tovanel;
using namespace tovanel::ui;

namespace {
// Types text as key presses, also characters QTest's key tables lack.
void typeText(QWidget* w, const QString& text) {
    // Each character goes out as one KeyPress whose key is Qt::Key_unknown and whose text is the
    // character, so the edit can only insert it from the event text. No release is sent. This is
    // how "€" and the Turkish letters below reach the name edit.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
    }
}

// `tv` TV services "Tv<i>" and `radio` radio services "Radio<i>".
FavoriteServiceTables namedServices(int tv, int radio) {
    // Both tables start zeroed, so every byte after a copied name stays zero and ends it. For
    // example, tv = 3 gives 3 * kTvServiceSize bytes holding Tv0, Tv1 and Tv2.
    FavoriteServiceTables t;
    t.tvCount = tv;
    t.radioCount = radio;
    t.tvTable.assign(std::size_t(tv) * layout::kTvServiceSize, 0);
    t.radioTable.assign(std::size_t(radio) * layout::kRadioServiceSize, 0);
    for (int i = 0; i < tv; ++i) {
        const std::string n = "Tv" + std::to_string(i);
        // Each name is written at byte 14 of its TV record and at byte 12 of its radio record. The
        // dialog's lists read those places, as the "Tv2" and "Radio0" rows checked below show.
        std::memcpy(&t.tvTable[std::size_t(i) * layout::kTvServiceSize + 14], n.data(), n.size());
    }
    for (int i = 0; i < radio; ++i) {
        const std::string n = "Radio" + std::to_string(i);
        std::memcpy(&t.radioTable[std::size_t(i) * layout::kRadioServiceSize + 12], n.data(), n.size());
    }
    return t;
}

// The dialog over those services, opened on `group`.
struct Dialog {
    // Declared before dlg, so it is built first and destroyed last. The dialog is handed it in its
    // constructor.
    test::FakePrompter prompter;
    CFavoriteGroupDlg dlg;

    // By default the group is the empty one that newDialogStartsEmptyOnTv inspects.
    Dialog(int tv, int radio, FavoriteGroupValues group = newFavoriteGroup())
        : dlg(prompter, namedServices(tv, radio), std::move(group)) {}
    void show() { dlg.show(); }
    // Selects the row and calls the double-click handler directly, which is the path that appends
    // a service to the group.
    void addRow(int row) {
        dlg.allList()->setCurrentRow(row);
        dlg.OnAllDblClk();
    }
    QStringList chosen() const {
        QStringList out;
        for (int i = 0; i < dlg.chosenList()->count(); ++i)
            out << dlg.chosenList()->item(i)->text();
        return out;
    }
    // Reads the group bytes through a const view. The result shows what the dialog wrote into the
    // group, not what its chosen list displays.
    std::vector<int> entries() const {
        std::vector<int> out;
        const ConstFavoriteGroup g = std::as_const(dlg).groupView();
        for (std::size_t i = 0; i < g.entryCount(); ++i)
            out.push_back(g.entry(i));
        return out;
    }
};
} // namespace

class TestFavoriteGroupDlg : public QObject {
    Q_OBJECT
  private slots:
    void newDialogStartsEmptyOnTv() {
        Dialog d(3, 2);
        d.show();
        QCOMPARE(d.dlg.windowTitle(), QString::fromUtf8("STB düzenleme"));
        QCOMPARE(d.dlg.findChild<QPushButton*>("idok")->text(), QStringLiteral("Tamam"));
        QCOMPARE(d.dlg.findChild<QPushButton*>("idcancel")->text(), QString::fromUtf8("Değiştir"));
        QVERIFY(d.dlg.tvButton()->isChecked());
        QCOMPARE(d.dlg.allList()->count(), 3);
        // The all-services list pads the one-based number to four columns. The chosen list,
        // checked later, pads it to three.
        QCOMPARE(d.dlg.allList()->item(2)->text(), QStringLiteral("   3. Tv2"));
        QCOMPARE(d.dlg.allList()->currentRow(), 0);
        QCOMPARE(d.dlg.chosenList()->count(), 0);
        const ConstFavoriteGroup g = std::as_const(d.dlg).groupView();
        // An empty group still has values in its unused slots: entry 49 reads 255 and kind 0 reads
        // 0xFF.
        QCOMPARE(g.entryCount(), std::uint8_t(0));
        QCOMPARE(g.entry(49), std::int16_t(255));
        QCOMPARE(g.kind(0), std::uint8_t(0xFF));
    }

    void nameIsLimitedToElevenCharacters() {
        Dialog d(1, 0);
        d.show();
        // Twelve characters are typed. The twelfth is refused with one error prompt, so eleven
        // remain.
        QTest::keyClicks(d.dlg.nameEdit(), QStringLiteral("Abcdefghijkl"));
        QCOMPARE(d.dlg.nameEdit()->text(), QStringLiteral("Abcdefghijk"));
        QCOMPARE(d.prompter.texts(), std::vector<std::string>{"Favorite Group name is too Long!"});
        QCOMPARE(d.prompter.shown[0].caption, std::string("Warning"));
        QCOMPARE(d.prompter.shown[0].icon, PromptIcon::Error);
        // Every change goes into the group's name, with its terminator.
        QCOMPARE(std::as_const(d.dlg).groupView().name(), std::string_view("Abcdefghijk"));
        QTest::keyClick(d.dlg.nameEdit(), Qt::Key_Backspace);
        QCOMPARE(std::as_const(d.dlg).groupView().name(), std::string_view("Abcdefghij"));
        // A character the receiver's code page lacks is refused silently.
        typeText(d.dlg.nameEdit(), QString::fromUtf8("€"));
        // Still one prompt: the refused character raised no second message.
        QCOMPARE(d.prompter.shown.size(), std::size_t(1));
        // Turkish letters are single receiver bytes.
        d.dlg.nameEdit()->clear();
        typeText(d.dlg.nameEdit(), QString::fromUtf8("Şarkılar"));
        // The literal is split so that each hex escape cannot swallow the letters after it, as in
        // "\xDEa".
        QCOMPARE(std::as_const(d.dlg).groupView().name(), std::string_view("\xDE"
                                                                           "ark\xFD"
                                                                           "lar"));
    }

    void addingAndRemovingServices() {
        Dialog d(60, 0);
        d.show();
        // Row 4 is added twice, then row 0. The repeat is dropped without a prompt, so the entries
        // stay {4, 0} in the order they were added.
        d.addRow(4);
        d.addRow(4);
        d.addRow(0);
        QCOMPARE(d.entries(), (std::vector<int>{4, 0}));
        QCOMPARE(d.chosen(), (QStringList{"  5. Tv4", "  1. Tv0"}));
        // Each entry added while on TV stores kind 0.
        QCOMPARE(std::as_const(d.dlg).groupView().kind(1), std::uint8_t(0));
        // Rows 10 to 57 add 48 more entries, reaching exactly 50 with no prompt. Row 59 would be
        // the 51st and is refused with a message.
        for (int row = 10; row < 58; ++row)
            d.addRow(row);
        QCOMPARE(d.entries().size(), std::size_t(50));
        QVERIFY(d.prompter.shown.empty());
        d.addRow(59);
        QCOMPARE(d.prompter.texts(), std::vector<std::string>{"Cannot insert more service!"});
        QCOMPARE(d.entries().size(), std::size_t(50));
        // Double-click in the chosen list removes that entry, the rest keep their order.
        d.dlg.chosenList()->setCurrentRow(1);
        d.dlg.OnChosenDblClk();
        QCOMPARE(d.entries().size(), std::size_t(49));
        QCOMPARE(d.entries()[0], 4);
        QCOMPARE(d.entries()[1], 10);
        QCOMPARE(d.dlg.chosenList()->count(), 49);
        QCOMPARE(d.dlg.chosenList()->currentRow(), -1);
    }

    void kindSwitchOnlyWhileEmpty() {
        Dialog d(2, 3);
        d.show();
        // On an empty group, radio switches the kind and refills the all list with the three radio
        // services.
        d.dlg.radioButton()->click();
        QCOMPARE(d.dlg.values().serviceKind, 1);
        QCOMPARE(d.dlg.allList()->count(), 3);
        QCOMPARE(d.dlg.allList()->item(0)->text(), QStringLiteral("   1. Radio0"));
        d.addRow(2);
        QCOMPARE(std::as_const(d.dlg).groupView().kind(0), std::uint8_t(1));
        // With one entry chosen, the click back to TV is refused: the kind, the radio button and
        // the list all stay as they were.
        d.dlg.tvButton()->click();
        QCOMPARE(d.prompter.texts(), std::vector<std::string>{"Cannot Change Service Type"});
        QCOMPARE(d.dlg.values().serviceKind, 1);
        QVERIFY(d.dlg.radioButton()->isChecked());
        QCOMPARE(d.dlg.allList()->item(0)->text(), QStringLiteral("   1. Radio0"));
        // Emptied again, it may switch.
        d.dlg.chosenList()->setCurrentRow(0);
        d.dlg.OnChosenDblClk();
        d.dlg.tvButton()->click();
        QCOMPARE(d.dlg.values().serviceKind, 0);
        QCOMPARE(d.dlg.allList()->count(), 2);
    }

    void editedGroupShowsItsEntriesAndOkReadsTheName() {
        FavoriteGroupValues old = newFavoriteGroup();
        // The group is written through a mutable view over old.group's bytes, and groupName is set
        // on its own next to them.
        FavoriteGroup g{std::span<std::uint8_t>(old.group)};
        g.setName("Old");
        g.setEntry(0, 2);
        g.setKind(0, 0);
        g.setEntry(1, 9); // names no service
        g.setKind(1, 0);
        g.setEntryCount(2);
        old.groupName = QStringLiteral("Old");
        Dialog d(3, 0, old);
        d.show();
        // Entry 9 names none of the three services, so its row shows only its number, " 10. ".
        QCOMPARE(d.chosen(), (QStringList{"  3. Tv2", " 10. "}));
        QCOMPARE(d.dlg.nameEdit()->text(), QStringLiteral("Old"));
        d.dlg.nameEdit()->setText(QStringLiteral("New"));
        // OK accepts and carries the edited name into both values().groupName and the group bytes.
        d.dlg.findChild<QPushButton*>("idok")->click();
        QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
        QCOMPARE(d.dlg.values().groupName, QStringLiteral("New"));
        QCOMPARE(std::as_const(d.dlg).groupView().name(), std::string_view("New"));
    }
};

QTEST_MAIN(TestFavoriteGroupDlg)
#include "test_favoritegroupdlg.moc"
