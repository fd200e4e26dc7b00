// The small form dialogs as a user meets them: every control fits its text
// and overlaps no other in either language, and a refused value leaves the
// dialog open with what was typed, the field selected.
#include "app/mainframe.h"
#include "dialogs/favoritegroupdlg.h"
#include "dialogs/newsatellitedlg.h"
#include "dialogs/serialportdlg.h"
#include "dialogs/servicenamedlg.h"
#include "dialogs/transponderdlg.h"
#include "fakeprompter.h"
#include "loadeddoc.h"
#include "platform/language.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>

using namespace tovanel;
using namespace tovanel::ui;

Q_DECLARE_METATYPE(tovanel::ui::Language)

namespace {

// Applies the language, then delivers the pending LanguageChange events at once, so every widget
// has retranslated and resized before the caller measures it.
void switchTo(Language language) {
    LanguageSwitch::instance().apply(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The width a control needs to show its whole text.
int neededWidth(const QWidget* w) {
    // The mnemonic '&' is not drawn, so it is removed before measuring. For example, "&Cancel" is
    // measured as "Cancel", plus 6 pixels for the button's frame.
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        return b->fontMetrics().horizontalAdvance(text) + 6;
    }
    // For labels, check boxes and radio buttons the size hint is used, which for the last two
    // includes the indicator.
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) ||
        qobject_cast<const QRadioButton*>(w))
        return w->sizeHint().width();
    // Every other control, such as a line edit or combo box, reports 0, so it can never be flagged
    // as cut.
    return 0;
}

// Controls that stand side by side on the dialog (a group box holds others).
QList<QWidget*> placedControls(QWidget* dialog) {
    QList<QWidget*> out;
    // Only the dialog's own visible children are taken, and separate windows are skipped. A group
    // box is left out because it encloses the controls laid on it.
    for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !qobject_cast<QGroupBox*>(w) && !w->isWindow())
            out << w;
    return out;
}

// Gives a fault line its subject: the class name, the object name and, for labels and buttons, the
// quoted text.
QString describe(const QWidget* w) {
    QString name = w->objectName();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        name += QLatin1Char('"') + l->text() + QLatin1Char('"');
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        name += QLatin1Char('"') + b->text() + QLatin1Char('"');
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name;
}

// Selecting all and pressing Delete clears the old value, so the typed text replaces it rather
// than joining it. The text goes in as key events, the way a user would type it.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
  private slots:
    // Runs after every test row, so the next test starts from the original language.
    void cleanup() { switchTo(Language::Original); }

    void controlsFitAndDoNotOverlap_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("Turkish") << Language::Turkish;
        QTest::newRow("English") << Language::English;
        QTest::newRow("Original") << Language::Original;
    }
    // Each dialog is checked in the row's language. The locked transponder dialog is checked as
    // well, because its layout differs.
    void controlsFitAndDoNotOverlap() {
        QFETCH(Language, language);
        switchTo(language);
        test::FakePrompter prompter;
        std::vector<std::unique_ptr<QDialog>> dialogs;
        dialogs.push_back(std::make_unique<CNewSatelliteDlg>(prompter));
        dialogs.push_back(std::make_unique<CTransponderDlg>(prompter));
        dialogs.push_back(std::make_unique<CServiceNameDlg>(prompter));
        dialogs.push_back(std::make_unique<CSerialPortDlg>(prompter));
        dialogs.push_back(std::make_unique<CFavoriteGroupDlg>(prompter));
        // The transponder dialog locked: its "Modife" button shows too.
        dialogs.push_back(std::make_unique<CTransponderDlg>(prompter, TransponderValues{.editable = false}));
        // Faults are collected rather than failing at the first, so a single run lists every
        // problem in every dialog.
        QStringList faults;
        for (const auto& d : dialogs) {
            // Showing the dialog applies its layout and makes the children visible, which
            // placedControls needs.
            d->show();
            const QString title = d->windowTitle();
            const QList<QWidget*> controls = placedControls(d.get());
            for (QWidget* w : controls) {
                // A child's geometry is in the dialog's coordinates, so it must lie inside the
                // dialog's rect starting at 0,0.
                if (!d->rect().contains(w->geometry()))
                    faults << title + QStringLiteral(": outside the dialog: ") + describe(w);
                // For example, a button that needs 86 pixels but was given 75 is reported as
                // "needs 86, has 75".
                if (neededWidth(w) > w->width())
                    faults << title + QStringLiteral(": text cut: ") + describe(w) +
                                  QStringLiteral(" needs %1, has %2").arg(neededWidth(w)).arg(w->width());
            }
            // Each unordered pair is tested once, because j starts after i.
            for (qsizetype i = 0; i < controls.size(); ++i)
                for (qsizetype j = i + 1; j < controls.size(); ++j)
                    if (controls[i]->geometry().intersects(controls[j]->geometry()))
                        faults << title + QStringLiteral(": ") + describe(controls[i]) +
                                      QStringLiteral(" overlaps ") + describe(controls[j]);
            d->hide();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    // The main window's form on each page in Turkish: every label, check box
    // and radio button has room for its whole text, or at the least as much
    // as the original's own text of that control needs (a few of those ask
    // for some pixels more than the form gives them).
    void theTurkishFormsTextsFit() {
        // The frame is built over a loaded document with a fake prompter, so no real message box
        // can block the test.
        auto doc = test::makeLoadedDoc(1000);
        test::FakePrompter prompter;
        doc->setPrompter(&prompter);
        CMainFrame frame(*doc);
        frame.view().OnInitialUpdate();
        frame.show();
        // The width each control needs, by page and name, in a language.
        const auto needs = [&](Language language) {
            switchTo(language);
            frame.retranslate();
            std::map<QString, std::pair<int, QWidget*>> out;
            for (int page = 0; page < 4; ++page) {
                frame.view().OnPageCommand(page);
                for (QWidget* w : frame.view().findChildren<QWidget*>())
                    if (w->isVisible() && !w->objectName().isEmpty())
                        out[QString::number(page) + w->objectName()] = {neededWidth(w), w};
            }
            return out;
        };
        // The original pass runs first, because each call switches the frame to its language; the
        // Turkish pass runs last and leaves the frame in Turkish.
        const auto original = needs(Language::Original);
        QStringList faults;
        for (const auto& entry : needs(Language::Turkish)) {
            const int need = entry.second.first;
            QWidget* w = entry.second.second;
            const auto was = original.find(entry.first);
            // For example, a control 100 pixels wide whose original text needed 108 allows 108. A
            // Turkish need of 106 passes, and 110 fails. A control missing from the original pass
            // is held to its own width.
            const int allowed = std::max(w->width(), was == original.end() ? 0 : was->second.first);
            if (need > allowed)
                faults << QStringLiteral("text cut: ") + describe(w) +
                              QStringLiteral(" needs %1, has %2").arg(need).arg(allowed);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    void refusedValueKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("field"); // 0 frequency or name, 1 symbol rate
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("frequency not a number") << "tp" << 0 << "11o00"
                                                << "Please enter an integer.";
        QTest::newRow("frequency below the range") << "tp" << 0 << "99"
                                                   << "Please enter an integer between 2000 and 16383.";
        QTest::newRow("symbol rate above the range") << "tp" << 1 << "45001"
                                                     << "Please enter an integer between 1000 and 45000.";
        QTest::newRow("satellite name too short") << "sat" << 0 << "A"
                                                  << "Satellite Name is too short!";
        QTest::newRow("satellite name taken") << "sat" << 0 << "Hotbird"
                                              << "Same Satellite Name is exist!";
    }
    void refusedValueKeepsTheDialogOpen() {
        QFETCH(QString, dialog);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Both dialogs start from valid values, so only the typed field is wrong. The good text
        // restores a value that passes.
        auto doc = test::makeLoadedDoc(1000); // satellites "Astra" and "Hotbird"
        test::FakePrompter prompter;
        doc->setPrompter(&prompter);
        // The snapshot taken here proves that a refused OK leaves the document unchanged.
        const test::Snapshot before = test::snap(*doc);
        std::unique_ptr<CFormDialog> dlg;
        QLineEdit* edit = nullptr;
        QLineEdit* good = nullptr;
        QString goodText;
        if (dialog == QLatin1String("tp")) {
            auto tp = std::make_unique<CTransponderDlg>(
                prompter, TransponderValues{.frequency = 11000, .symbolRate = 27500, .polarity = 1});
            edit = field == 0 ? tp->frequencyEdit() : tp->symbolRateEdit();
            good = edit;
            goodText = field == 0 ? QStringLiteral("11000") : QStringLiteral("27500");
            dlg = std::move(tp);
        } else {
            // This dialog is given the document itself, which is what lets it refuse a name that
            // is already taken, such as "Hotbird".
            auto sat = std::make_unique<CNewSatelliteDlg>(*doc);
            edit = sat->nameEdit();
            good = edit;
            goodText = QStringLiteral("Turksat");
            dlg = std::move(sat);
        }
        dlg->show();
        typeInto(edit, typed);
        auto* ok = dlg->findChild<QPushButton*>(QStringLiteral("idok"));
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Exactly one message is shown, and its text must match the row's message.
        QCOMPARE(prompter.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(prompter.shown[0].text), message);
        QVERIFY(dlg->isVisible());
        // The result is still Rejected, QDialog's starting value, because the refusal neither
        // accepted nor closed the dialog.
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        // The typed text stays, fully selected and with focus, so the user can simply type over
        // it.
        QCOMPARE(edit->text(), typed);
        QCOMPARE(edit->selectedText(), typed);
        QCOMPARE(dlg->focusWidget(), edit);
        // The dialog checks; only its caller changes the list.
        QVERIFY(test::snap(*doc) == before);

        // Mended, the same OK closes it.
        typeInto(good, goodText);
        QTest::mouseClick(ok, Qt::LeftButton);
        // The count stays at one: the mended value raises no second message.
        QCOMPARE(prompter.shown.size(), std::size_t(1));
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        // Only the satellite dialog has a name to read back, so this check is skipped for the
        // transponder dialog.
        if (auto* sat = qobject_cast<CNewSatelliteDlg*>(dlg.get()))
            QCOMPARE(sat->satelliteName(), goodText);
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
