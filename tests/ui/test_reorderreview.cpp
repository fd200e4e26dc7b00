// The review of "Referans listeden sırala…": its tabs and counts against the
// command line's, Apply as one undo step giving the command line's bytes, and
// the copy of not-found services from the reference.
#include "app/editorassembly.h"
#include "dialogs/reorderreviewdlg.h"
#include "fakechoosers.h"
#include "handlists.h"
#include "pagetestsupport.h"
#include "platform/commandrouter.h"
#include "platform/language.h"
#include "resources/commandids.h"
#include "tempdir.h"
#include "text/cp1254.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;
using namespace tovanel::test::handlists;

namespace {

// The scan: TV A N1 B C N2 (N1 and N2 new), radio R S. The user's list: rB
// rA (renamed by the scan), C under another id (found by its name), X no
// longer broadcast; radio S R.
List scanList() {
    return {{{"Turksat", {{11000}, {11100}, {11200}}}},
            {{"A", 0, 0, 1}, {"N1", 0, 0, 5}, {"B", 0, 0, 2}, {"C", 0, 1, 3}, {"N2", 0, 2, 6}},
            {{"R", 0, 0, 1}, {"S", 0, 0, 2}}};
}

List referenceList() {
    return {{{"Turksat", {{11000}, {11100}, {11200}}}},
            {{"rB", 0, 0, 2, 0, 0x1000}, {"rA", 0, 0, 1}, {"C", 0, 1, 9}, {"X", 0, 2, 7}},
            {{"S", 0, 0, 2}, {"R", 0, 0, 1}}};
}

template <class T> T* child(QDialog* dlg, const char* name) {
    T* w = dlg->findChild<T*>(QString::fromUtf8(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

QStringList row(QDialog* dlg, const char* table, int r) {
    const auto* t = child<QTableWidget>(dlg, table);
    QStringList cells;
    for (int c = 0; c < t->columnCount(); ++c)
        cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return cells;
}

QStringList tabTexts(QDialog* dlg) {
    const auto* tabs = child<QTabWidget>(dlg, "reorderTabs");
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// Every number in a text, in order.
std::vector<int> numbers(const QString& text) {
    std::vector<int> out;
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    for (auto it = digits.globalMatch(text); it.hasNext();)
        out.push_back(it.next().captured().toInt());
    return out;
}

// Closes the review when a check left it open, so that a failure ends the
// test instead of leaving the dialog waiting.
struct RejectLeftOpen {
    QDialog* dlg;
    ~RejectLeftOpen() {
        if (dlg->isVisible())
            dlg->reject();
    }
};

struct CliRun {
    int status = -1;
    QString err;
};

CliRun runCli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(TOVANEL_CLI_PATH), args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestReorderReview : public QObject {
    Q_OBJECT
  private slots:
    void countsAreTheCommandLinesAndApplyIsOneUndoStep() {
        test::TempDir dir;
        const QString input = QString::fromStdString(dir.file("scan.std"));
        const QString refPath = QString::fromStdString(dir.file("ref.std"));
        const QString expected = QString::fromStdString(dir.file("cli.std"));
        QVERIFY(test::writeStd(*build(referenceList()), refPath));
        test::Editor e(build(scanList()));
        QVERIFY(test::writeStd(*e.doc, input));
        const QByteArray before = test::stdBytes(*e.doc);
        e.view->OnPageCommand(kPageTv);

        // The command line with the options the review will end on.
        const CliRun cli = runCli({QStringLiteral("reorder"), input, QStringLiteral("--like"), refPath,
                                   QStringLiteral("--keep-names"), QStringLiteral("--new"),
                                   QStringLiteral("beside"), QStringLiteral("-o"), expected});
        QCOMPARE(cli.status, 0);
        // "tv: M of N matched (K by name), A new, F of the reference not found"
        // without N, as the editor words it: M K A F for TV, then radio.
        std::vector<int> cliCounts = numbers(cli.err);
        QCOMPARE(cliCounts.size(), std::size_t(10));
        cliCounts.erase(cliCounts.begin() + 6);
        cliCounts.erase(cliCounts.begin() + 1);
        QCOMPARE(cliCounts, (std::vector<int>{3, 1, 2, 1, 2, 0, 0, 0}));

        e.chooser.openAnswers = {refPath};
        e.prompter.answers = {true};
        bool reviewed = false;
        test::onNextDialog([&](QDialog* dlg) {
            reviewed = true;
            const RejectLeftOpen guard{dlg};
            QCOMPARE(tabTexts(dlg), (QStringList{QStringLiteral("Eşleşen (5)"), QStringLiteral("Yeni (2)"),
                                                 QStringLiteral("Bulunamayan (1)")}));
            // Table, position, reference position, old name, new name, by name.
            QCOMPARE(row(dlg, "reorderMatched", 0), (QStringList{"TV", "1", "1", "rB", "B", ""}));
            QCOMPARE(row(dlg, "reorderMatched", 2), (QStringList{"TV", "3", "3", "C", "C", "✓"}));
            QCOMPARE(row(dlg, "reorderMatched", 3), (QStringList{"Radyo", "1", "1", "S", "S", ""}));
            // Table, position, scan position, name; at the end by default.
            QCOMPARE(row(dlg, "reorderNew", 0), (QStringList{"TV", "4", "2", "N1"}));
            QCOMPARE(row(dlg, "reorderNew", 1), (QStringList{"TV", "5", "5", "N2"}));
            QCOMPARE(row(dlg, "reorderNotFound", 0), (QStringList{"TV", "4", "X"}));

            child<QCheckBox>(dlg, "reorderKeepNames")->setChecked(true);
            // The new name is the one Apply writes: the user's own.
            QCOMPARE(row(dlg, "reorderMatched", 0), (QStringList{"TV", "1", "1", "rB", "rB", ""}));
            QCOMPARE(row(dlg, "reorderMatched", 1), (QStringList{"TV", "2", "2", "rA", "rA", ""}));
            child<QRadioButton>(dlg, "reorderBeside")->setChecked(true);
            // N1 now follows A, its matched neighbour; N2's transponder has none.
            QCOMPARE(row(dlg, "reorderNew", 0), (QStringList{"TV", "3", "2", "N1"}));
            QCOMPARE(row(dlg, "reorderNew", 1), (QStringList{"TV", "5", "5", "N2"}));
            QCOMPARE(numbers(child<QLabel>(dlg, "reorderSummary")->text()), cliCounts);
            const auto& review = *qobject_cast<ReorderReviewDialog*>(dlg);
            QCOMPARE(review.preview().tv.deleted, std::size_t(0));
            child<QPushButton>(dlg, "reorderApply")->click();
        });
        const std::uint64_t edits = e.view->editCount();
        QVERIFY(e.router.dispatch(res::kCmdReorderLikeReference));
        QVERIFY(reviewed);
        QCOMPARE(e.view->editCount(), edits + 1);
        const QByteArray after = test::stdBytes(*e.doc);
        QCOMPARE(after, test::fileBytes(expected));
        QCOMPARE(std::string(e.doc->service(ServiceKind::Tv, 0).name()), std::string("rB"));

        QVERIFY(e.router.dispatch(res::kCmdEditUndo));
        QCOMPARE(test::stdBytes(*e.doc), before);
        QVERIFY(e.router.dispatch(res::kCmdEditRedo));
        QCOMPARE(test::stdBytes(*e.doc), after);
    }

    void deletingTheNewSaysHowManyAndCancelChangesNothing() {
        test::TempDir dir;
        const QString refPath = QString::fromStdString(dir.file("ref.std"));
        QVERIFY(test::writeStd(*build(referenceList()), refPath));
        test::Editor e(build(scanList()));
        const QByteArray before = test::stdBytes(*e.doc);
        e.chooser.openAnswers = {refPath};
        e.prompter.answers = {false};
        test::onNextDialog([](QDialog* dlg) {
            const RejectLeftOpen guard{dlg};
            child<QRadioButton>(dlg, "reorderDelete")->setChecked(true);
            QVERIFY(child<QLabel>(dlg, "reorderSummary")
                        ->text()
                        .endsWith(QStringLiteral("2 yeni servis silinecek.")));
            QCOMPARE(row(dlg, "reorderNew", 0), (QStringList{"TV", "silinecek", "2", "N1"}));
            dlg->reject();
        });
        QVERIFY(e.router.dispatch(res::kCmdReorderLikeReference));
        QCOMPARE(test::stdBytes(*e.doc), before);
        QCOMPARE(e.view->editCount(), std::uint64_t(0));
    }

    void notFoundServicesAreCopiedFromTheReference() {
        test::TempDir dir;
        const QString refPath = QString::fromStdString(dir.file("ref.std"));
        QVERIFY(test::writeStd(*build(referenceList()), refPath));
        test::Editor e(build(scanList()));
        const QByteArray before = test::stdBytes(*e.doc);
        e.chooser.openAnswers = {refPath};
        e.prompter.answers = {true};
        test::onNextDialog([](QDialog* dlg) {
            const RejectLeftOpen guard{dlg};
            auto* notFound = child<QTableWidget>(dlg, "reorderNotFound");
            auto* copy = child<QPushButton>(dlg, "reorderCopy");
            QVERIFY(!copy->isEnabled());
            notFound->selectRow(0);
            QVERIFY(copy->isEnabled());
            copy->click();
            // X now stands in the list, found by its key.
            QCOMPARE(tabTexts(dlg), (QStringList{QStringLiteral("Eşleşen (6)"), QStringLiteral("Yeni (2)"),
                                                 QStringLiteral("Bulunamayan (0)")}));
            QCOMPARE(row(dlg, "reorderMatched", 3), (QStringList{"TV", "4", "4", "X", "X", ""}));
            dlg->reject();
        });
        QVERIFY(e.router.dispatch(res::kCmdReorderLikeReference));
        // Cancel: the copy went with the rest of the review.
        QCOMPARE(e.view->editCount(), std::uint64_t(0));
        QCOMPARE(test::stdBytes(*e.doc), before);
    }

    // A copy made in the review and the reorder are one step: one undo gives
    // back the list before the review, one redo the list after it.
    void aCopyAndTheReorderAreOneStep() {
        test::TempDir dir;
        const QString refPath = QString::fromStdString(dir.file("ref.std"));
        QVERIFY(test::writeStd(*build(referenceList()), refPath));
        test::Editor e(build(scanList()));
        const QByteArray before = test::stdBytes(*e.doc);
        e.chooser.openAnswers = {refPath};
        e.prompter.answers = {true};
        test::onNextDialog([](QDialog* dlg) {
            const RejectLeftOpen guard{dlg};
            child<QTableWidget>(dlg, "reorderNotFound")->selectRow(0);
            child<QPushButton>(dlg, "reorderCopy")->click();
            child<QPushButton>(dlg, "reorderApply")->click();
        });
        QVERIFY(e.router.dispatch(res::kCmdReorderLikeReference));
        QCOMPARE(e.view->editCount(), std::uint64_t(1));
        // The reference's order, X copied at its place with its id.
        QStringList names;
        for (std::size_t i = 0; i < e.doc->serviceCount(ServiceKind::Tv); ++i)
            names << QString::fromStdString(std::string(e.doc->service(ServiceKind::Tv, i).name()));
        QCOMPARE(names, (QStringList{"B", "A", "C", "X", "N1", "N2"}));
        QCOMPARE(int(e.doc->service(ServiceKind::Tv, 3).serviceId()), 7);
        const QByteArray after = test::stdBytes(*e.doc);
        QVERIFY(e.router.dispatch(res::kCmdEditUndo));
        QCOMPARE(test::stdBytes(*e.doc), before);
        QVERIFY(e.router.dispatch(res::kCmdEditRedo));
        QCOMPARE(test::stdBytes(*e.doc), after);
    }

    // At the size the review first opens, in every language, every column of
    // every tab is in view without scrolling sideways, names of the full 23
    // bytes included; choosing "Sil" narrows no column of the Yeni tab.
    void everyColumnIsInViewAtTheFirstSize() {
        const Language before = LanguageSwitch::instance().current();
        List scan = scanList();
        List reference = referenceList();
        scan.tv[1].name = "Yeni Kanal Uzun Adiyla 1"; // new
        scan.tv[0].name = "WWWWWWWWWWWWWWWWWWWWWWW";  // matched by key, renamed
        reference.tv[1].name = "MMMMMMMMMMMMMMMMMMMMMMM";
        for (const Language language : {Language::Original, Language::Turkish, Language::English}) {
            LanguageSwitch::instance().apply(language);
            const auto s = build(scan);
            const auto r = build(reference);
            ReorderReviewDialog dlg(
                *s, *r, false,
                [](CTovanelDoc&, ServiceKind, const std::vector<std::size_t>&) { return false; }, nullptr);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            auto* tabs = child<QTabWidget>(&dlg, "reorderTabs");
            const auto allInView = [&](const char* name) {
                auto* t = child<QTableWidget>(&dlg, name);
                tabs->setCurrentIndex(
                    tabs->indexOf(t->parentWidget() == tabs->widget(2) ? t->parentWidget() : t));
                QApplication::processEvents();
                QString out;
                for (int c = 0; c < t->columnCount(); ++c) {
                    const int right = t->horizontalHeader()->sectionViewportPosition(c) + t->columnWidth(c);
                    // The widest text of the column, header included.
                    int need = t->horizontalHeader()->sectionSizeHint(c);
                    for (int r = 0; r < t->rowCount(); ++r)
                        if (t->item(r, c))
                            need = std::max(need, t->fontMetrics().horizontalAdvance(t->item(r, c)->text()));
                    if (right > t->viewport()->width() || t->columnWidth(c) < need)
                        out += QStringLiteral("%1 column %2 (%3) ")
                                   .arg(QLatin1String(name))
                                   .arg(c)
                                   .arg(t->horizontalHeaderItem(c)->text());
                }
                return out;
            };
            for (const char* name : {"reorderMatched", "reorderNew", "reorderNotFound"})
                QVERIFY2(allInView(name).isEmpty(), qPrintable(allInView(name)));
            auto* fresh = child<QTableWidget>(&dlg, "reorderNew");
            std::vector<int> widths;
            for (int c = 0; c + 1 < fresh->columnCount(); ++c)
                widths.push_back(fresh->columnWidth(c));
            child<QRadioButton>(&dlg, "reorderDelete")->setChecked(true);
            QVERIFY2(allInView("reorderNew").isEmpty(), qPrintable(allInView("reorderNew")));
            // Back at the end: the columns do not jump back.
            for (int c = 0; c + 1 < fresh->columnCount(); ++c) {
                QVERIFY(fresh->columnWidth(c) >= widths[static_cast<std::size_t>(c)]);
                widths[static_cast<std::size_t>(c)] = fresh->columnWidth(c);
            }
            child<QRadioButton>(&dlg, "reorderAtEnd")->setChecked(true);
            for (int c = 0; c + 1 < fresh->columnCount(); ++c)
                QCOMPARE(fresh->columnWidth(c), widths[static_cast<std::size_t>(c)]);
            dlg.reject();
        }
        LanguageSwitch::instance().apply(before);
    }

    // The English interface: every text of the review has its entry.
    void theReviewSpeaksEnglish() {
        const Language before = LanguageSwitch::instance().current();
        LanguageSwitch::instance().clearMissing();
        QVERIFY(LanguageSwitch::instance().apply(Language::English));
        const auto scan = build(scanList());
        const auto reference = build(referenceList());
        {
            ReorderReviewDialog dlg(
                *scan, *reference, false,
                [](CTovanelDoc&, ServiceKind, const std::vector<std::size_t>&) { return false; }, nullptr);
            child<QRadioButton>(&dlg, "reorderDelete")->setChecked(true);
            QCOMPARE(tabTexts(&dlg), (QStringList{QStringLiteral("Matched (5)"), QStringLiteral("New (2)"),
                                                  QStringLiteral("Not found (1)")}));
            QCOMPARE(child<QCheckBox>(&dlg, "reorderKeepNames")->text(), QStringLiteral("Keep my names"));
            QCOMPARE(child<QRadioButton>(&dlg, "reorderAtEnd")->text(), QStringLiteral("At the end"));
            QCOMPARE(child<QRadioButton>(&dlg, "reorderBeside")->text(),
                     QStringLiteral("Beside their neighbour"));
            QCOMPARE(child<QRadioButton>(&dlg, "reorderDelete")->text(), QStringLiteral("Delete"));
            QCOMPARE(child<QPushButton>(&dlg, "reorderApply")->text(), QStringLiteral("Apply"));
            QCOMPARE(child<QPushButton>(&dlg, "reorderCopy")->text(),
                     QStringLiteral("Copy from the other list"));
            QCOMPARE(row(&dlg, "reorderNew", 0), (QStringList{"TV", "deleted", "2", "N1"}));
            QVERIFY(child<QLabel>(&dlg, "reorderSummary")
                        ->text()
                        .endsWith(QStringLiteral("2 new services will be deleted.")));
        }
        QVERIFY(LanguageSwitch::instance().missing().empty());
        LanguageSwitch::instance().apply(before);
    }
};

QTEST_MAIN(TestReorderReview)
#include "test_reorderreview.moc"
