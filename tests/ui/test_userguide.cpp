// The user guide: compiled in with its pictures, shown by Yardım ›
// "Kullanım kılavuzu" (Shift+F1) in a window of the program.
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "app/tovanelapp.h"
#include "app/userguidewnd.h"
#include "cataloguereader.h"
#include "database/servicerename.h"
#include "platform/language.h"
#include "resources/commandids.h"
#include "view/tovanelview.h"
#include "widgets/servicename.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <algorithm>
#include <map>
#include <set>

using namespace tovanel::ui;

namespace {

// The names of the pictures the document shows, in order.
QStringList imageNames(const QTextDocument& doc) {
    QStringList names;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat f = it.fragment().charFormat(); f.isImageFormat())
                names << f.toImageFormat().name();
    return names;
}

QImage asImage(const QVariant& v) {
    if (v.typeId() == QMetaType::QImage)
        return v.value<QImage>();
    if (v.typeId() == QMetaType::QPixmap)
        return v.value<QPixmap>().toImage();
    if (v.typeId() == QMetaType::QByteArray)
        return QImage::fromData(v.toByteArray());
    return {};
}

QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString oneLine(const QString& text) {
    return text.simplified();
}

// Each message a guide's message tables quote: the first cell of every row,
// alternatives split at " / ". The section and its tables' header rows are
// titled in the guide's own language.
QStringList quotedMessages(const QString& guide) {
    QStringList out;
    qsizetype from = -1;
    for (const char* heading : {"\n## Messages and what to do", "\n## İletiler ve yapılacaklar"})
        if (from < 0)
            from = guide.indexOf(QString::fromUtf8(heading));
    if (from < 0)
        return out;
    const qsizetype to = guide.indexOf(QLatin1String("\n## "), from + 1);
    static const QStringList headerRows{QStringLiteral("| Message |"), QString::fromUtf8("| İleti |")};
    for (const QString& line : guide.mid(from, to - from).split(QLatin1Char('\n'))) {
        const bool header = std::any_of(headerRows.begin(), headerRows.end(),
                                        [&](const QString& h) { return line.startsWith(h); });
        if (!line.startsWith(QLatin1String("| ")) || header)
            continue;
        const QString cell = line.mid(2, line.indexOf(QLatin1String(" |"), 2) - 2);
        for (const QString& m : cell.split(QLatin1String(" / ")))
            out << m.trimmed();
    }
    return out;
}

// True when `quote` is one of `texts` as the user sees it: line breaks read as
// blanks, "…" standing for a value (%1, %s, %d) or for a detail added after it.
bool quotes(const QString& quote, const QStringList& texts) {
    QStringList parts;
    for (const QString& part : quote.split(QString::fromUtf8("…")))
        parts << QRegularExpression::escape(part);
    const QString pattern = parts.join(QLatin1String(".*"));
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    static const QRegularExpression value(QStringLiteral("%[0-9sd]"));
    for (QString t : texts) {
        t = oneLine(t).replace(value, QString::fromUtf8("…"));
        if (re.match(t).hasMatch() || re.match(t + QString::fromUtf8(" …")).hasMatch())
            return true;
    }
    return false;
}

// The menu texts as a menu shows them: no "&", no accelerator after the tab.
std::set<QString> menuTexts(const QStringList& texts) {
    std::set<QString> out;
    for (QString t : texts)
        out.insert(t.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
    return out;
}

// Every menu path a guide writes in bold, "**A › B › C**", as its parts.
QList<QStringList> menuPaths(const QString& guide) {
    QList<QStringList> out;
    static const QRegularExpression bold(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
    for (auto it = bold.globalMatch(oneLine(guide)); it.hasNext();) {
        const QString text = it.next().captured(1);
        if (!text.contains(QString::fromUtf8("›")))
            continue;
        QStringList parts;
        for (const QString& p : text.split(QString::fromUtf8("›")))
            parts << p.trimmed();
        out << parts;
    }
    return out;
}

} // namespace

class TestUserGuide : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    // The program carries the guide of docs/ as it stands, so that no
    // installed documentation and no browser are needed.
    void theGuideOfDocsIsCompiledIn() {
        QFile compiled(QStringLiteral(":/guide/user-guide.md"));
        QVERIFY(compiled.open(QIODevice::ReadOnly));
        QFile source(QStringLiteral(TOVANEL_USER_GUIDE));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(compiled.readAll(), source.readAll());
    }

    void theEnglishGuideIsCompiledIn() {
        QFile compiled(QStringLiteral(":/guide/user-guide.en.md"));
        QVERIFY(compiled.open(QIODevice::ReadOnly));
        QFile source(QStringLiteral(TOVANEL_USER_GUIDE_EN));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(compiled.readAll(), source.readAll());
    }

    // Each guide quotes the messages and names the menu items its interface
    // shows: the translations of its language's catalogue.
    void guidesQuoteTheirInterfacesTexts_data() {
        QTest::addColumn<QString>("guide");
        QTest::addColumn<bool>("english");
        QTest::newRow("Turkish interface") << QStringLiteral(TOVANEL_USER_GUIDE) << false;
        QTest::newRow("English interface") << QStringLiteral(TOVANEL_USER_GUIDE_EN) << true;
    }
    void guidesQuoteTheirInterfacesTexts() {
        QFETCH(QString, guide);
        QFETCH(bool, english);
        const tovanel::test::Catalogue catalogue = tovanel::test::readCatalogue(
            english ? QStringLiteral(TOVANEL_CATALOGUE) : QStringLiteral(TOVANEL_CATALOGUE_TR));
        auto shown = catalogue.translations;
        QVERIFY(!shown["Message"].isEmpty());
        const QString text = fileText(guide);
        const QStringList messages = quotedMessages(text);
        QVERIFY2(messages.size() > 40, qPrintable(QString::number(messages.size())));
        QStringList wrong;
        for (const QString& m : messages)
            if (!quotes(m, shown["Message"]))
                wrong << m;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));

        const std::set<QString> menus = menuTexts(shown["Menu"]);
        const QList<QStringList> paths = menuPaths(text);
        QVERIFY(paths.size() > 10);
        for (const QStringList& path : paths)
            for (const QString& part : path)
                if (!menus.count(part))
                    wrong << path.join(QString::fromUtf8(" › "));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));
    }

    // The renaming of many services names the window's own controls as the
    // window shows them in the guide's language (its Cancel is "İptal", not
    // the original's "Değiştir"), and says the name limits once, with the
    // numbers the program keeps.
    void theRenameSectionsNameWhatTheProgramShows() {
        for (const bool english : {false, true}) {
            const tovanel::test::Catalogue catalogue = tovanel::test::readCatalogue(
                english ? QStringLiteral(TOVANEL_CATALOGUE) : QStringLiteral(TOVANEL_CATALOGUE_TR));
            const QString guide = fileText(english ? QStringLiteral(TOVANEL_USER_GUIDE_EN)
                                                   : QStringLiteral(TOVANEL_USER_GUIDE));
            const QString heading = english
                                        ? QStringLiteral("\n## Renaming many services at once")
                                        : QString::fromUtf8("\n## Birçok servisi birden yeniden adlandırmak");
            const qsizetype from = guide.indexOf(heading);
            QVERIFY(from >= 0);
            const QString section =
                oneLine(guide.mid(from, guide.indexOf(QLatin1String("\n## "), from + 1) - from));
            QStringList shown;
            for (const char* context : {"Rename", "Dialog"})
                for (QString t : catalogue.translations.at(QString::fromLatin1(context)))
                    shown << t.remove(QLatin1Char('&')).trimmed();
            static const QRegularExpression bold(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
            static const QRegularExpression key(QStringLiteral("^(Ctrl|Alt|Shift|F[0-9])"));
            QStringList wrong;
            int named = 0;
            for (auto it = bold.globalMatch(section); it.hasNext();) {
                const QString term = it.next().captured(1);
                if (term.contains(QString::fromUtf8("›")) || key.match(term).hasMatch())
                    continue;
                ++named;
                // A label's own words, before its colon or its explanation in
                // brackets.
                const auto names = [&term](const QString& t) {
                    return t == term || t == term + QLatin1Char(':') ||
                           t.startsWith(term + QLatin1String(" ("));
                };
                if (std::none_of(shown.begin(), shown.end(), names))
                    wrong << term;
            }
            QVERIFY(named > 8);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
            // The limits: said in one section, with the program's numbers.
            const QString limits = english ? QStringLiteral("### How long a service name can be")
                                           : QString::fromUtf8("### Servis adlarının uzunluğu");
            QCOMPARE(guide.count(limits), 1);
            const qsizetype at = guide.indexOf(limits);
            const QString table = oneLine(guide.mid(at, guide.indexOf(QLatin1String("\n#"), at + 1) - at));
            const QString bytes = english ? QStringLiteral("| %1 bytes |") : QStringLiteral("| %1 bayt |");
            QVERIFY(table.contains(bytes.arg(tovanel::ui::kDialogServiceNameBytes)));
            QVERIFY(table.contains(bytes.arg(tovanel::ui::kInPlaceServiceNameBytes)));
            QCOMPARE(tovanel::ui::kTableServiceNameBytes, tovanel::ui::kInPlaceServiceNameBytes);
            QCOMPARE(std::size_t(tovanel::ui::kDialogServiceNameBytes), tovanel::kRenameNameBytes);
        }
    }

    // The guide window shows the guide of the interface's language, and a
    // switch while it is open changes its title, its button and its guide.
    void theGuideFollowsTheLanguage() {
        CTovanelApp app;
        QVERIFY(app.InitInstance({"tovanel"}));
        CMainFrame* frame = app.mainFrame();
        frame->router().dispatch(tovanel::res::kCmdLanguageEnglish);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        frame->router().dispatch(tovanel::res::kCmdHelpGuide);
        CUserGuideWnd* guide = app.userGuide();
        QVERIFY(guide);
        const auto button = [&] { return guide->findChild<QPushButton*>(QStringLiteral("idok"))->text(); };
        QCOMPARE(guide->browser()->source(), QUrl(QString::fromLatin1(CUserGuideWnd::kEnglishGuideUrl)));
        QCOMPARE(guide->windowTitle(), QStringLiteral("User guide"));
        QCOMPARE(button(), QStringLiteral("OK"));
        QVERIFY(
            guide->browser()->toPlainText().contains(QStringLiteral("written for the English interface")));

        frame->router().dispatch(tovanel::res::kCmdLanguageTurkish);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(guide->browser()->source(), QUrl(QString::fromLatin1(CUserGuideWnd::kGuideUrl)));
        QCOMPARE(guide->windowTitle(), QString::fromUtf8("Kullanım kılavuzu"));
        QCOMPARE(button(), QStringLiteral("Tamam"));
        QVERIFY(
            guide->browser()->toPlainText().contains(QString::fromUtf8("Türkçe arayüz için yazılmıştır")));

        // The original's texts have no guide of their own: the Turkish one is shown.
        frame->router().dispatch(tovanel::res::kCmdLanguageOriginal);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(guide->browser()->source(), QUrl(QString::fromLatin1(CUserGuideWnd::kGuideUrl)));
        QCOMPARE(button(), QStringLiteral("Tamam"));
    }

    void shiftF1ShowsTheGuideWithItsPictures() {
        CTovanelApp app;
        QVERIFY(app.InitInstance({"tovanel"}));
        CMainFrame* frame = app.mainFrame();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QVERIFY(!app.userGuide());

        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
        QTest::keyClick(target, Qt::Key_F1, Qt::ShiftModifier);
        CUserGuideWnd* guide = app.userGuide();
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        // The editor stays usable beside it.
        QVERIFY(!guide->isModal());
        QCOMPARE(guide->windowTitle(), QString::fromUtf8("Kullanım kılavuzu"));
        // F1 to F4 stay the page keys: Shift+F1 did not switch the page.
        QCOMPARE(frame->view().viewPage(), 0);

        // Rendered as Markdown, not shown as its source.
        const QTextDocument& doc = *guide->browser()->document();
        QCOMPARE(doc.firstBlock().text(), QString::fromUtf8("Tovanel kullanım kılavuzu"));
        QCOMPARE(doc.firstBlock().blockFormat().headingLevel(), 1);
        const QString text = doc.toPlainText();
        for (const char* heading : {"Sayfalar", "Alıcıdan okuma ve alıcıya yazma", "Düzenleme", "Geri alma",
                                    "Servis bulma", "Tuşlar", "İletiler ve yapılacaklar"})
            QVERIFY2(text.contains(QString::fromUtf8(heading)), heading);
        QVERIFY(!text.contains(QStringLiteral("](")));

        // Every picture it shows is found inside the program.
        const QStringList pictures = imageNames(doc);
        QVERIFY2(pictures.size() >= 3, qPrintable(pictures.join(',')));
        for (const QString& name : pictures) {
            const QImage image =
                asImage(guide->browser()->loadResource(QTextDocument::ImageResource, QUrl(name)));
            QVERIFY2(!image.isNull(), qPrintable(name));
            QVERIFY2(image.width() > 400, qPrintable(name));
        }

        // Asking again brings back the same window.
        guide->hide();
        app.mainFrame()->router().dispatch(tovanel::res::kCmdHelpGuide);
        QCOMPARE(app.userGuide(), guide);
        QVERIFY(guide->isVisible());
    }
};

QTEST_MAIN(TestUserGuide)
#include "test_userguide.moc"
