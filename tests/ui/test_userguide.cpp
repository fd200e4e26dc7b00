// The user guide: compiled in with its pictures, shown by Yardım ›
// "Kullanım kılavuzu" (Shift+F1) in a window of the program.
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "app/tovanelapp.h"
#include "app/userguidewnd.h"
#include "resources/commandids.h"
#include "view/tovanelview.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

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
        QCOMPARE(doc.firstBlock().text(), QStringLiteral("Tovanel user guide"));
        QCOMPARE(doc.firstBlock().blockFormat().headingLevel(), 1);
        const QString text = doc.toPlainText();
        for (const char* heading : {"The four pages", "Reading from and writing to the receiver", "Editing",
                                    "Undo", "Finding services", "Keys", "Messages and what to do"})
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
