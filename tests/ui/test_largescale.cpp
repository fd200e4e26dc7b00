// Large scaling: on a 1280×900 screen a scale factor of 2 makes the form
// larger than the screen, so the window opens maximised and the form is
// scaled into it; at scale 1 it opens at the form's own size.
// TOVANEL_TEST_SCALE chooses the factor (2 when unset).
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "app/tovanelapp.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace tovanel;
using namespace tovanel::ui;

namespace {
int g_scale = 2;
}

class TestLargeScale : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    void theWholeWindowStaysOnTheScreen() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("twin.std"));
        QVERIFY(test::writeStd(*test::makeLoadedDoc(1006), path));
        CTovanelApp app;
        QVERIFY(app.InitInstance({"tovanel", path}));
        CMainFrame* frame = app.mainFrame();
        CTovanelView& view = frame->view();
        const QRect area = frame->screen()->availableGeometry();
        QCOMPARE(area.size(), QSize(1280, 900) / g_scale);
        const QSize form = view.formSize();

        if (g_scale == 1) {
            QVERIFY(!frame->isMaximized());
            QCOMPARE(frame->size(), frame->normalSize());
            QCOMPARE(view.size(), form);
            return;
        }
        // The premise: at this scale the form alone is taller than the screen.
        QVERIFY(form.height() > area.height());
        QTRY_VERIFY(frame->isMaximized());
        QTRY_VERIFY(area.contains(frame->frameGeometry()));
        const QRect menu(frame->menuBar()->mapToGlobal(QPoint()), frame->menuBar()->size());
        QVERIFY(area.contains(menu));
        const QRect status(frame->statusBar()->mapToGlobal(QPoint()), frame->statusBar()->size());
        QVERIFY(area.contains(status));

        // The resizing rule scaled the form into what the window leaves it;
        // every control of every page lies inside the view.
        QTRY_VERIFY(view.height() < form.height());
        for (int page = 3; page >= 0; --page) {
            view.OnPageCommand(page);
            for (QWidget* w : view.controls()) {
                if (!w->isVisible())
                    continue;
                if (!view.rect().contains(w->geometry()))
                    qWarning() << "control" << w->objectName() << w->geometry() << "outside" << view.rect();
                QVERIFY(view.rect().contains(w->geometry()));
            }
        }
    }
};

int main(int argc, char** argv) {
    g_scale = qEnvironmentVariableIntValue("TOVANEL_TEST_SCALE");
    if (g_scale < 1)
        g_scale = 2;
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    {
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280, "height": 900,
                     "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    }
    // Qt splits the platform's options at colons, so the file is named from
    // its own folder: a Windows path would break at its drive's colon.
    const QString before = QDir::currentPath();
    if (!QDir::setCurrent(dir.path()))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(g_scale));
    QApplication app(argc, argv);
    QDir::setCurrent(before);
    TestLargeScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_largescale.moc"
