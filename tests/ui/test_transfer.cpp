// Reading and writing the receiver from the editor: the progress bar's
// painting, the status bar, the transfer commands against tovanel-emulator on
// a pseudo-terminal, and the serial settings dialog.
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/progressstatusbar.h"
#include "commands/otherlistcommands.h"
#include "commands/transfercommands.h"
#include "datafile/satellitefile.h"
#include "dialogs/beforewritedlg.h"
#include "emulator/receiver.h"
#include "resources/safetytexts.h"
#include "text/cp1254.h"
#include "dialogs/serialportdlg.h"
#include "document/openlist.h"
#include "emulatorprocess.h"
#include "pages/favoritepage.h"
#include "pages/otherlistpane.h"
#include "platform/appsettings.h"
#include "resources/commandids.h"
#include "serial/protocol.h"
#include "serial/seriallink.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/servicelistbox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// testColors gives the bar these three colours. The blue component falls by 161 from start to end,
// and expectedBar draws the same number of strips, each one step darker, as (0, 0, 255 - i).
const QColor kStart(0, 0, 255), kEnd(0, 0, 94), kText(230, 230, 250);

// The status bar's strip and text colours over the bar's own back colours.
ProgressColors testColors(const CPercentProgressCtrl& bar) {
    // The control's own colours are copied first so that back and any other field keep the
    // control's values; only start, end and text are replaced.
    ProgressColors c = bar.colors();
    c.start = kStart;
    c.end = kEnd;
    c.text = kText;
    return c;
}

// What the bar must show, drawn independently: strip i of the status bar's
// colours is (0, 0, 255 - i), 161 strips over the width, the strip that
// crosses the position drawn whole and the rest in the back colour.
QImage expectedBar(QSize size, int upper, int position, const QFont& font, QColor back) {
    // ARGB32_Premultiplied is the format render() produces, so QCOMPARE on the two images compares
    // them pixel by pixel.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    const int W = size.width();
    // The filled width is truncated and assumes a lower bound of 0, as in every filled row of
    // progressPainting_data. For example, width 322, upper 4 and position 1 give 80.5, which
    // becomes 80.
    const int filled = static_cast<int>(static_cast<double>(position) / upper * W);
    int i = 0;
    int edge = W;
    for (; i < 161; ++i) {
        // Strip edges are rounded-down multiples of W/161. At the tests' width of 322 each strip
        // is exactly 2 pixels, so strip i spans x = 2i to 2i+2.
        const int l = static_cast<int>(i * (W / 161.0)), r = static_cast<int>((i + 1) * (W / 161.0));
        p.fillRect(l, 0, r - l, size.height(), QColor(0, 0, 255 - i));
        // The first strip whose right edge passes the filled width is still drawn whole, and then
        // the back colour covers the rest. With filled = 80, strip 39 ends at 80, which is not
        // past it. Strip 40 ends at 82, so 41 strips are drawn and edge becomes 82.
        if (r > filled) {
            p.fillRect(r, 0, W - r, size.height(), back);
            edge = r;
            break;
        }
    }
    // The text in the light colour over the strips, in the button text colour
    // over the rest.
    p.setFont(font);
    // The percentage uses integer division, so it truncates: 36 of 37 gives 3600 / 37 = 97, drawn
    // as "97%".
    const QString text = QStringLiteral("%1%").arg(position * 100 / upper);
    // The same centred text is drawn twice, each time clipped to one side of edge. The left copy
    // uses the light text colour over the strips; the right copy uses the palette's button text
    // over the back colour.
    p.setClipRect(0, 0, edge, size.height());
    p.setPen(kText);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextSingleLine, text);
    p.setClipRect(edge, 0, W - edge, size.height());
    p.setPen(QApplication::palette().color(QPalette::Active, QPalette::ButtonText));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextSingleLine, text);
    return img;
}

// WCAG's relative luminance and contrast ratio of two colours.
double luminance(QColor c) {
    // This is sRGB linearisation with the 0.03928 threshold used by WCAG 2.x. A channel at or
    // below that value is scaled linearly; above it, a 2.4 power curve is applied.
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    // The ratio runs from 1 (equal colours) to 21 (black on white), whichever colour is lighter.
    // The 4.5 checked later is the WCAG AA level for normal text.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage render(QWidget& w) {
    // The widget is painted into an off-screen image of its own size, so no window needs to be
    // shown for the painting tests.
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&img);
    return img;
}

// The test's frame over a document; prompts are recorded (they reach the
// prompter on this thread, the worker waiting).
struct Frame {
    // Members are destroyed in reverse order of declaration. Here frame goes before prompter and
    // doc, so the frame never outlives the document or the prompter it was built over.
    std::unique_ptr<CTovanelDoc> doc;
    test::FakePrompter prompter;
    std::unique_ptr<CMainFrame> frame;
    // Each command id the router reports through commandIssued is appended here. The window test
    // clears it and then checks that key presses issued nothing.
    std::vector<int> issued;

    explicit Frame(std::unique_ptr<CTovanelDoc> d = std::make_unique<CTovanelDoc>()) : doc(std::move(d)) {
        // The fake prompter is attached before the frame is built, so every prompt from
        // construction on is recorded rather than shown.
        doc->setPrompter(&prompter);
        frame = std::make_unique<CMainFrame>(*doc);
        frame->view().OnInitialUpdate();
        // Only a document handed in with a list takes this branch. It gets the default favourite
        // groups and a file name, so the view starts unmodified with "loaded.std" in the file
        // pane.
        if (doc->hasData()) {
            // A complete list from a file: nothing in it is unsaved.
            addDefaultFavoriteGroups(*doc);
            frame->view().OnDatabaseReplaced(test::namedFile(QStringLiteral("loaded.std")));
        }
        // The lambda keeps `this`, so the connection relies on the Frame staying where it was
        // built while the frame lives.
        QObject::connect(&frame->router(), &CommandRouter::commandIssued,
                         [this](int id) { issued.push_back(id); });
    }
    TransferCommands& transfers() { return frame->editor().transferCommands(); }
    SerialLink& link() { return transfers().link(); }
    // Device paths are numbered from 1, as serialDialog shows with devicePath(2) for COM 2. Path 1
    // is therefore COM 1, the port a fresh link uses. The 300 ms read timeout keeps the fault
    // cases short.
    void useDevice(const std::string& device) {
        link().serialPort().setDevicePath(1, device);
        link().serialPort().setReadTimeout(300);
    }
    // Runs a command and waits for its transfer to end; false if none ended.
    bool run(int id, int timeoutMs = 30000) {
        // The spy exists before the dispatch because a transfer can end inside the dispatch
        // itself. In that case count() is already 1 and no wait is needed. Otherwise the method
        // waits up to timeoutMs and returns false if no transferFinished came.
        QSignalSpy done(&transfers(), &TransferCommands::transferFinished);
        frame->router().dispatch(id);
        return done.count() == 1 || done.wait(timeoutMs);
    }
    // Prompts are flattened to (text, caption) pairs so tests can compare them with a Shown
    // literal. Buttons and the Enter choice are read from prompter.shown directly.
    std::vector<std::pair<std::string, std::string>> shown() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& s : prompter.shown)
            out.emplace_back(s.text, s.caption);
        return out;
    }
};

std::unique_ptr<CTovanelDoc> demoDoc() {
    // This reads the same demo file that the read tests hand to the emulator, so counts and names
    // read from the receiver can be compared with it.
    auto doc = std::make_unique<CTovanelDoc>();
    doc->ReadSatelliteFile(TOVANEL_DEMO_STD);
    return doc;
}

std::string errFile() {
    // The static temporary directory lives for the whole run and is removed at program exit. Every
    // emulator in the run writes its error output to this one path.
    static QTemporaryDir dir;
    return (dir.path() + QStringLiteral("/emulator.err")).toStdString();
}

using Shown = std::vector<std::pair<std::string, std::string>>;

// Fails the run when a step hangs instead of letting it hang the suite.
class Watchdog {
  public:
    explicit Watchdog(const char* step, int seconds = 20)
        : m_thread([this, step, seconds] {
              std::unique_lock lock(m_lock);
              if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_disarmed; }))
                  qFatal("%s did not end: deadlock", step);
          }) {}
    // The flag is set under the lock so the waiting predicate cannot miss it. Joining then means a
    // Watchdog's scope bounds exactly the step it guards.
    ~Watchdog() {
        {
            std::lock_guard lock(m_lock);
            m_disarmed = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

  private:
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_disarmed = false;
    std::thread m_thread;
};

// Records messages and runs a step inside the first one, as a user closing
// the editor while a message box is up would.
class HookPrompter final : public Prompter {
  public:
    void message(std::string_view text, std::string_view, PromptIcon) override {
        texts.emplace_back(text);
        // std::exchange clears the hook before calling it. The hook therefore runs for the first
        // message only, and a message raised while the hook runs does not run it again.
        if (auto hook = std::exchange(onMessage, nullptr))
            hook();
    }
    bool askYesNo(std::string_view text, std::string_view caption, PromptIcon icon) override {
        // A question is recorded like any message and always answered no.
        message(text, caption, icon);
        return false;
    }
    std::vector<std::string> texts;
    std::function<void()> onMessage;
};

// The receiver's sample list (12 TV: TRT 1, TRT Haber, Kanal D, Show TV,
// ATV, Star TV, Das Erste, ZDF, Rai 1, TV5 Monde, BBC World, Euronews;
// 5 radio) as a file, the emulator holding it and saving what it takes.
struct Receiver {
    // dir is declared before full and saved, so their paths are built after the temporary
    // directory exists.
    QTemporaryDir dir;
    std::string full = (dir.path() + QStringLiteral("/full.std")).toStdString();
    std::string saved = (dir.path() + QStringLiteral("/received.std")).toStdString();
    std::unique_ptr<test::EmulatorProcess> emu;
    explicit Receiver(std::vector<std::string> extra = {}) {
        // The sample list is written to `full` for the emulator to load. Whatever the emulator
        // receives in a write is stored at `saved`, which written() reads back.
        datafile::writeSatelliteFileTo(*emulator::makeSampleDatabase(10), full);
        std::vector<std::string> args{"--load", full, "--save", saved};
        args.insert(args.end(), extra.begin(), extra.end());
        emu = std::make_unique<test::EmulatorProcess>(args, errFile());
    }
    // The TV names of a list, as "1. TRT 1|2. ...".
    static QString tvNames(const CTovanelDoc& doc) {
        QStringList out;
        for (std::size_t i = 0; i < doc.tvCount(); ++i)
            out << QStringLiteral("%1. %2").arg(i + 1).arg(
                       QString::fromStdString(text::cp1254ToUtf8(doc.service(ServiceKind::Tv, i).name())));
        return out.join(QLatin1Char('|'));
    }
    // What the receiver took, once the emulator stored it; empty when nothing.
    QString written() const {
        CTovanelDoc received;
        // Until the emulator has stored a list, the file is missing and hasData() is false. The
        // result is then empty, which lets QTRY_COMPARE poll until the write lands.
        received.ReadSatelliteFile(saved);
        return received.hasData() ? tvNames(received) : QString();
    }
};

// The sample list without the TV services at `positions` (0-based), as
// the user's list opened from a file.
std::unique_ptr<CTovanelDoc> sampleWithout(std::vector<std::size_t> positions) {
    auto doc = emulator::makeSampleDatabase(10);
    // Positions are 0-based: {2, 4} removes the third and fifth TV services of the sample list.
    doc->DeleteServices(ServiceKind::Tv, positions);
    return doc;
}

QStringList beforeWriteBackups() {
    // Backups are looked for under XDG_DATA_HOME, in tovanel/backups, matching
    // receiver-*-before-write.std. Tests that count them empty this directory first.
    const QDir dir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tovanel/backups"));
    QStringList out;
    for (const QString& name : dir.entryList({QStringLiteral("receiver-*-before-write.std")}, QDir::Files))
        out << dir.filePath(name);
    return out;
}

void setReadBeforeWrite(bool on) {
    // The setting is read by the write path and shown as a check box in the serial dialog;
    // theSerialSettingsTurnItOff covers both.
    AppSettings().setValue(QString::fromLatin1(res::kReadBeforeWriteSettingsKey), on);
}

} // namespace

class TestTransfer : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // With test mode on, QStandardPaths resolves to test locations rather than the user's.
        // Clearing the settings keeps values from earlier runs out of this one.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("tovanel-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("test_transfer"));
        AppSettings().clear();
    }
    // The tests of the write itself write without reading the receiver's
    // list first; those of the read before the write turn it on.
    void init() { setReadBeforeWrite(false); }

    void progressPainting_data() {
        // The filled rows have a position strictly inside the range. A position at lower, at or
        // above upper, or in a one-step range is expected to paint the plain button face.
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("filled");
        QTest::newRow("quarter") << 0 << 4 << 1 << true;
        QTest::newRow("half") << 0 << 4 << 2 << true;
        QTest::newRow("most") << 0 << 37 << 36 << true;
        QTest::newRow("at lower") << 0 << 4 << 0 << false;
        QTest::newRow("at upper") << 0 << 4 << 4 << false;
        QTest::newRow("beyond upper") << 0 << 4 << 9 << false;
        QTest::newRow("single block, start") << 0 << 1 << 0 << false;
        QTest::newRow("single block, end") << 0 << 1 << 1 << false;
    }
    void progressPainting() {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, position);
        QFETCH(bool, filled);
        CPercentProgressCtrl bar;
        bar.setColors(testColors(bar));
        bar.setShowPercent(true);
        // A width of 322 makes each of the 161 strips exactly 2 pixels wide, so expectedBar's
        // rounding matches the control's.
        bar.resize(322, 18);
        bar.SetRange(lower, upper);
        bar.SetPos(position);
        const QImage got = render(bar);
        if (filled) {
            // Besides the exact image match, the first pixel must be the start colour, so the
            // strips run from the left edge.
            QCOMPARE(got, expectedBar(bar.size(), upper, position, bar.font(), bar.colors().back));
            QCOMPARE(got.pixelColor(0, 0), kStart);
        } else {
            // When the bar is at either end of its range, the whole widget must be one button
            // colour. That means no strips and no percentage, even with showPercent set.
            QImage face(bar.size(), QImage::Format_ARGB32_Premultiplied);
            face.fill(QApplication::palette().color(QPalette::Active, QPalette::Button));
            QCOMPARE(got, face);
        }
    }

    // The percentage stays readable wherever the position puts the edge of
    // the strips: before, across and after the text. Pixels that the text
    // changes are its strokes; the darkest or lightest of them must stand
    // out from the colour under them on each side of the edge.
    void percentageReadableOnBothParts_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("edge left of the text") << 20;
        QTest::newRow("edge across the text") << 50;
        QTest::newRow("edge right of the text") << 80;
    }
    void percentageReadableOnBothParts() {
        QFETCH(int, position);
        CPercentProgressCtrl bar;
        bar.setColors(testColors(bar));
        bar.resize(322, 18);
        bar.SetRange(0, 100);
        bar.SetPos(position);
        // The bar is rendered once without and once with the percentage. Pixels that differ
        // between the two images are taken as the text's strokes.
        const QImage plain = render(bar);
        bar.setShowPercent(true);
        const QImage shown = render(bar);
        double best[2] = {0, 0}; // over the strips, over the back colour
        int strokes[2] = {0, 0};
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const QColor under = plain.pixelColor(x, y);
                const QColor over = shown.pixelColor(x, y);
                if (under == over)
                    continue;
                // A stroke counts as over the back colour (side 1) when the pixel under it is
                // exactly that colour; any other pixel is a strip (side 0).
                const int side = under == bar.colors().back ? 1 : 0;
                ++strokes[side];
                // Only the best contrast per side is kept, because antialiased edge pixels blend
                // into the background and would fail on their own.
                best[side] = std::max(best[side], contrast(under, over));
            }
        // If no pixel changed, no text was drawn and the contrast checks would pass vacuously.
        QVERIFY(strokes[0] + strokes[1] > 0);
        for (int side : {0, 1})
            if (strokes[side] > 0)
                QVERIFY2(best[side] >= 4.5, qPrintable(QStringLiteral("side %1: contrast %2")
                                                           .arg(side ? "back" : "strips")
                                                           .arg(best[side])));
        // Where the edge crosses the text, both parts carry strokes.
        if (position == 50)
            QVERIFY(strokes[0] > 0 && strokes[1] > 0);
    }

    // Thousands of positions in a full read: a step that moves no pixel and
    // changes no text paints nothing, every other step paints.
    void onlyVisibleStepsRepaint() {
        // The filter counts the paint events that reach the bar. It returns false so painting
        // still takes place.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint)
                    ++paints;
                return false;
            }
        } counter;
        CPercentProgressCtrl bar;
        bar.setShowPercent(true);
        bar.resize(100, 10);
        bar.SetRange(0, 10000);
        bar.show();
        // An unexposed window receives no paint events, so the counts would all be 0. The filter
        // is installed afterwards so the first paints are not counted.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.installEventFilter(&counter);
        const auto paintsAfter = [&](int position) {
            counter.paints = 0;
            bar.SetPos(position);
            // The posted update request is delivered first, and the paint it triggers is then
            // processed before the count is read.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            return counter.paints;
        };
        // At 100 pixels over a range of 10000, 5000 fills 50 pixels and shows "50%". 5001 gives
        // 50.01 pixels and still "50%", while 5100 gives 51 pixels and "51%".
        QVERIFY(paintsAfter(5000) > 0);  // 50%, half filled
        QCOMPARE(paintsAfter(5001), 0);  // same pixel, same "50%"
        QVERIFY(paintsAfter(5100) > 0);  // 51%, one more pixel
        QVERIFY(paintsAfter(10000) > 0); // the end of the range: button face
    }

    void equalColoursFillOneStrip() {
        CPercentProgressCtrl bar;
        ProgressColors colors = bar.colors();
        // With start equal to end the gradient has one strip. It is drawn whole, so at position 1
        // of 4 the last pixel is coloured too, not just the first quarter.
        colors.start = colors.end = QColor(10, 20, 200);
        bar.setColors(colors);
        bar.resize(100, 10);
        bar.SetRange(0, 4);
        bar.SetPos(1);
        const QImage got = render(bar);
        // One strip as wide as the bar, drawn whole.
        QCOMPARE(got.pixelColor(0, 5), QColor(10, 20, 200));
        QCOMPARE(got.pixelColor(99, 5), QColor(10, 20, 200));
    }

    void statusBarProgress() {
        Frame f;
        f.frame->show();
        CProgressStatusBar* bar = f.frame->progressBar();
        QLabel* pane = f.frame->messagePane();
        // The message pane shows the idle caption before any transfer starts.
        QCOMPARE(pane->text(), QStringLiteral("Hazır"));
        // The arguments are the caption, the lower and upper bounds, and the starting position; 3
        // is checked later.
        f.frame->StartProgress("Cihazdan Blg.Aliyor..", 0, 40, 3);
        QVERIFY(bar->progressCtrl());
        QCOMPARE(pane->text(), QStringLiteral("Cihazdan Blg.Aliyor.."));
        const QRect paneRect = pane->geometry();
        // The bar starts a third of the way into the message pane and runs to its right edge.
        QCOMPARE(bar->progressCtrl()->geometry().left(), paneRect.left() + paneRect.width() / 3);
        QCOMPARE(bar->progressCtrl()->geometry().right(), paneRect.right());
        // In a status bar so narrow that a third would cut into the caption,
        // the bar keeps a gap after the caption's last letter.
        {
            CProgressStatusBar narrowBar;
            auto* caption = new QLabel;
            narrowBar.addWidget(caption, 1);
            narrowBar.setMessagePane(caption, QStringLiteral("Ready"));
            const int captionWidth =
                caption->fontMetrics().horizontalAdvance(QStringLiteral("Cihazdan Blg.Aliyor.."));
            // The status bar is made as wide as the caption plus a third. A third of the pane then
            // falls inside the caption's text, which forces the other placement rule.
            narrowBar.resize(captionWidth + captionWidth / 3, 24);
            narrowBar.show();
            QCoreApplication::processEvents();
            narrowBar.StartProgress("Cihazdan Blg.Aliyor..", 0, 40, 3);
            // The caption's text ends at the label's left edge, plus its contents margin, plus the
            // text's advance width.
            const int captionEnd = caption->geometry().left() + caption->contentsRect().left() + captionWidth;
            // This guards the setup: the case only tests something if a third of the pane would
            // indeed cut into the text.
            QVERIFY(caption->geometry().width() / 3 < captionEnd - caption->geometry().left());
            // The bar must start at least one average character width after the caption's last
            // letter.
            QVERIFY2(narrowBar.progressCtrl()->geometry().left() >=
                         captionEnd + caption->fontMetrics().averageCharWidth(),
                     qPrintable(QStringLiteral("bar at %1, caption ends at %2")
                                    .arg(narrowBar.progressCtrl()->geometry().left())
                                    .arg(captionEnd)));
        }
        QCOMPARE(bar->progressCtrl()->position(), 3);
        // A second start changes neither caption nor range.
        f.frame->StartProgress("Download to SetTopBox", 0, 9, 1);
        QCOMPARE(pane->text(), QStringLiteral("Cihazdan Blg.Aliyor.."));
        QCOMPARE(bar->progressCtrl()->upper(), 40);
        f.frame->SetProgressPos(20);
        QCOMPARE(bar->progressCtrl()->position(), 20);
        // Menu prompts do not cover the bar while it runs.
        QStatusTipEvent tip(QStringLiteral("Cihaza Bilgi yükle."));
        QCoreApplication::sendEvent(f.frame.get(), &tip);
        QVERIFY(bar->currentMessage().isEmpty());
        f.frame->StopProgress();
        QVERIFY(!bar->progressCtrl());
        QCOMPARE(pane->text(), QStringLiteral("Hazır"));
        // Once StopProgress has removed the bar, SetProgressPos must neither create a bar nor
        // fail.
        f.frame->SetProgressPos(5); // no bar: nothing happens
        QVERIFY(!bar->progressCtrl());
    }

    void readFillsPageZero() {
        test::EmulatorProcess emu({"--load", TOVANEL_DEMO_STD}, errFile());
        Frame f;
        f.useDevice(emu.device());
        // The view is first put on another page, so the read's switch to the satellite page is
        // visible.
        f.frame->view().OnPageCommand(2);
        // The document is empty, so the read starts without asking whether to replace anything.
        QVERIFY(f.run(res::kCmdUploadInfo));
        QCOMPARE(f.shown(), Shown{}); // nothing was loaded: no question
        const auto demo = demoDoc();
        QVERIFY(f.doc->hasData());
        QCOMPARE(f.doc->satelliteCount(), demo->satelliteCount());
        QCOMPARE(f.doc->tvCount(), demo->tvCount());
        QCOMPARE(f.doc->radioCount(), demo->radioCount());
        QCOMPARE(f.doc->m_modelCode, demo->m_modelCode);
        QCOMPARE(f.frame->view().viewPage(), std::uint8_t{kPageSatellite});
        QVERIFY(!f.frame->view().transferRunning());
        // Once a list exists, writing becomes available; with no list,
        // writeWithoutListTouchesNoPort finds it disabled.
        QVERIFY(f.frame->router().query(res::kCmdDownloadInfo).enabled);
        // The status bar says what came; the list has no file yet.
        QCOMPARE(f.frame->statusBar()->currentMessage(),
                 QString::fromUtf8("Cihazdan %1 TV ve %2 radyo servisi okundu.")
                     .arg(demo->tvCount())
                     .arg(demo->radioCount()));
        QCOMPARE(f.frame->filePane()->text(), QString::fromUtf8("Dosya yok"));
    }

    void readOverLoadedListAsksAndReplaces() {
        test::EmulatorProcess emu({"--load", TOVANEL_DEMO_STD}, errFile());
        Frame f(test::makeLoadedDoc(1000));
        f.useDevice(emu.device());
        // The question says what each answer does: Enter stands on "Yerine
        // koy", Escape on "İptal", which reads nothing.
        f.frame->router().dispatch(res::kCmdUploadInfo);
        QCOMPARE(f.shown(), (Shown{{"Cihazdaki liste açık listenin yerine mi geçsin, yanına mı alınsın?", "Warnning"}}));
        QCOMPARE(f.prompter.shown[0].buttons, (std::vector<std::string>{"Yerine koy", "Yanına al", "İptal"}));
        QCOMPARE(f.prompter.shown[0].enterChoice, std::size_t{0});
        QVERIFY(!f.transfers().running());
        QCOMPARE(f.doc->tvCount(), std::uint16_t{2});
        // Pick 0 is the first button, "Yerine koy", which replaces the document with the
        // receiver's list.
        f.prompter.picks = {0};
        QVERIFY(f.run(res::kCmdUploadInfo));
        QCOMPARE(f.doc->tvCount(), demoDoc()->tvCount());
    }

    // "Yanına al": the list shown stays as it was, saved, and the list read
    // is beside it, read only, with the receiver's services.
    void readBesideKeepsTheListShown() {
        test::EmulatorProcess emu({"--load", TOVANEL_DEMO_STD}, errFile());
        Frame f(test::makeLoadedDoc(1000));
        f.useDevice(emu.device());
        const CTovanelDoc::Image before = f.doc->image();
        // Pick 1 is the second button. The shown list must stay identical and unmodified, and the
        // read list opens beside it as the other list.
        f.prompter.picks = {1};
        QVERIFY(f.run(res::kCmdUploadInfo));
        QVERIFY(f.doc->image() == before);
        QVERIFY(!f.frame->view().isModified());
        QCOMPARE(f.frame->filePane()->text(), QStringLiteral("loaded.std"));
        const OpenList* other = f.frame->editor().otherList().other();
        QVERIFY(other);
        QVERIFY(other->readOnly());
        const auto demo = demoDoc();
        QCOMPARE(other->doc().tvCount(), demo->tvCount());
        for (std::size_t i = 0; i < demo->tvCount(); ++i)
            QCOMPARE(other->doc().service(ServiceKind::Tv, i).name(),
                     demo->service(ServiceKind::Tv, i).name());
        // The other list's pane appears on the TV page, titled as the list read from the receiver.
        f.frame->router().dispatch(res::kCmdPageTv);
        QCOMPARE(f.frame->editor().otherPane().title().text(),
                 QString::fromUtf8("Diğer liste: cihazdan okunan liste"));
        QVERIFY(f.frame->editor().otherList().paneShown());
    }

    void failedReadKeepsTheList_data() {
        QTest::addColumn<QStringList>("fault");
        // Each fault corrupts the read differently, and each is expected to end in the same CRC
        // failure message.
        QTest::newRow("bad CRC") << QStringList{"--bad-crc-block", "2"};
        QTest::newRow("misplaced index") << QStringList{"--bad-index-block", "4", "--bad-index", "2"};
        QTest::newRow("repeated block") << QStringList{"--repeat-block", "3"};
    }
    void failedReadKeepsTheList() {
        QFETCH(QStringList, fault);
        std::vector<std::string> args{"--load", TOVANEL_DEMO_STD};
        for (const QString& a : fault)
            args.push_back(a.toStdString());
        test::EmulatorProcess emu(args, errFile());
        Frame f(test::makeLoadedDoc(1000));
        f.useDevice(emu.device());
        // The view is put on a page that the failed read must not change, along with the row count
        // of its service list.
        f.frame->view().OnPageCommand(1);
        const CTovanelDoc::Image before = f.doc->image();
        const int rows = f.frame->view().serviceList().count();
        QVERIFY(rows > 0);
        f.prompter.picks = {0};
        QVERIFY(f.run(res::kCmdUploadInfo));
        QCOMPARE(f.shown(), (Shown{{"Cihazdaki liste açık listenin yerine mi geçsin, yanına mı alınsın?", "Warnning"},
                                   {std::string(link::kReadFailCrc), "Error"}}));
        QVERIFY(f.doc->hasData());
        QVERIFY(f.doc->image() == before);
        QCOMPARE(f.doc->tvCount(), std::uint16_t{2});
        QCOMPARE(f.doc->satelliteCount(), std::uint8_t{2});
        QCOMPARE(f.frame->view().viewPage(), std::uint8_t{kPageTv});
        QCOMPARE(f.frame->view().serviceList().count(), rows);
        // The link keeps a flag for the CRC failure, which tests can read after the transfer.
        QVERIFY(f.link().m_crcError);
    }

    void writeLeavesTheListInTheReceiver() {
        QTemporaryDir dir;
        const std::string saved = (dir.path() + QStringLiteral("/received.std")).toStdString();
        // The emulator starts with no list and only stores what it receives, so the saved file
        // holds exactly the write.
        test::EmulatorProcess emu({"--save", saved}, errFile());
        Frame f(demoDoc());
        f.useDevice(emu.device());
        QVERIFY(f.run(res::kCmdDownloadInfo));
        QCOMPARE(f.shown(), (Shown{{std::string(link::kDownloadSucceeded), std::string(kAppTitle)}}));
        QVERIFY(f.link().m_receiverAccepted);
        QCOMPARE(f.frame->statusBar()->currentMessage(), QString::fromUtf8("Liste cihaza yazıldı."));
        // The emulator stores the list once it has given its verdict.
        CTovanelDoc received;
        // The lambda rereads the file on each retry until it parses, since the emulator stores it
        // only after sending its verdict.
        QTRY_VERIFY([&] {
            received.ReadSatelliteFile(saved);
            return received.hasData();
        }());
        QCOMPARE(received.satelliteCount(), f.doc->satelliteCount());
        QCOMPARE(received.tvCount(), f.doc->tvCount());
        QCOMPARE(received.radioCount(), f.doc->radioCount());
        for (std::size_t i = 0; i < f.doc->tvCount(); ++i)
            QVERIFY(std::ranges::equal(received.service(ServiceKind::Tv, i).bytes(),
                                       f.doc->service(ServiceKind::Tv, i).bytes()));
    }

    void writeWithoutListTouchesNoPort() {
        Frame f;
        // The device path does not exist. The expected "no information" message rather than a port
        // error shows the port was never opened.
        f.useDevice("/nonexistent/tty-for-test");
        QSignalSpy done(&f.transfers(), &TransferCommands::transferFinished);
        f.transfers().OnDownloadInfo();
        QCOMPARE(f.shown(), (Shown{{"Have no STB information.", "Error"}}));
        // No transfer started, so transferFinished never fired.
        QCOMPARE(done.count(), 0);
        QVERIFY(!f.frame->router().query(res::kCmdDownloadInfo).enabled);
    }

    void faults_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("upload");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("captions");
        // The view is converted with its explicit length, since a string_view is not guaranteed to
        // end in a null character.
        const auto q = [](std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); };
        QTest::newRow("read, silent after the command")
            << QStringList{"--silent-at", "command"} << true << false
            << QStringList{q(link::kReadFailTimeOut)} << QStringList{"Error"};
        QTest::newRow("read, bad CRC block") << QStringList{"--bad-crc-block", "5"} << true << false
                                             << QStringList{q(link::kReadFailCrc)} << QStringList{"Error"};
        // An old application on the receiver produces two messages, in this order: the version
        // notice, then the port failure.
        QTest::newRow("read, old application")
            << QStringList{"--old-application"} << true << false
            << QStringList{q(link::kTooOldApplication), q(link::kReadFailPort)}
            << QStringList{q(kAppTitle), "Error"};
        QTest::newRow("write, silent at header")
            << QStringList{"--silent-at", "header"} << false << true << QStringList{q(link::kDownloadFailed)}
            << QStringList{q(kAppTitle)};
        QTest::newRow("write, verdict not 000")
            << QStringList{"--verdict", "001"} << false << true << QStringList{q(link::kDownloadFailed)}
            << QStringList{q(kAppTitle)};
        QTest::newRow("write, another model class")
            << QStringList{"--model", "12"} << false << true << QStringList{q(link::kNotToSpecialized)}
            << QStringList{q(kAppTitle)};
    }
    void faults() {
        QFETCH(QStringList, args);
        QFETCH(bool, upload);
        QFETCH(bool, loaded);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, captions);
        std::vector<std::string> a;
        for (const QString& s : args)
            a.push_back(s.toStdString());
        test::EmulatorProcess emu(a, errFile());
        // Write rows start from a loaded list; read rows start empty, so no replace question comes
        // before the fault.
        Frame f(loaded ? test::makeLoadedDoc(1000) : std::make_unique<CTovanelDoc>());
        f.useDevice(emu.device());
        QVERIFY(f.run(upload ? res::kCmdUploadInfo : res::kCmdDownloadInfo));
        Shown want;
        for (qsizetype i = 0; i < texts.size(); ++i)
            want.emplace_back(texts[i].toStdString(), captions[i].toStdString());
        QCOMPARE(f.shown(), want);
        // A failed read leaves an empty document empty, and a failed write keeps the list it tried
        // to write.
        QCOMPARE(f.doc->hasData(), loaded);
    }

    // Every way the port can fail to open ends in the port message with the
    // system's reason, whether the device was set for the port (as the
    // serial dialog does) or comes from the environment.
    void portFailureShowsTheReason_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such file") << "missing"
                                      << "no such device.";
        QTest::newRow("a directory") << "directory"
                                     << "not a serial device.";
        QTest::newRow("a regular file") << "file"
                                        << "not a serial device.";
        QTest::newRow("permission")
            << "unreadable"
            << "permission denied. Serial devices belong to the dialout group: add yourself "
               "(sudo usermod -aG dialout $USER) and log in again.";
        QTest::newRow("busy") << "locked"
                              << "busy; another program is using it.";
        QTest::newRow("from the environment") << "environment"
                                              << "no such device.";
    }
    void portFailureShowsTheReason() {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        // The permission case needs the mode bits to be enforced, which they are not for root.
        if (setup == "unreadable" && ::geteuid() == 0)
            QSKIP("root opens whatever the mode bits say");
        QTemporaryDir dir;
        const std::string device = (dir.path() + QStringLiteral("/ttyUSB9")).toStdString();
        int holder = -1;
        // "missing" and "environment" create nothing. "directory" makes a directory at the path,
        // and every other setup makes an empty regular file there.
        if (setup == "directory") {
            QVERIFY(QDir().mkdir(QString::fromStdString(device)));
        } else if (setup != "missing" && setup != "environment") {
            QFile file(QString::fromStdString(device));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (setup == "unreadable")
            QVERIFY(::chmod(device.c_str(), 0) == 0);
        if (setup == "locked") {
            holder = ::open(device.c_str(), O_RDWR);
            // LOCK_NB keeps the test from blocking. The lock is held on this test's own open file
            // description, so a second open that takes the lock, even from this process, finds it
            // busy.
            QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0);
        }
        // Each setup is checked for both a read (empty document) and a write (loaded document),
        // since they report different port messages.
        for (const bool upload : {true, false}) {
            if (setup == "environment")
                ::setenv("TOVANEL_COM1", device.c_str(), 1);
            Frame f(upload ? std::make_unique<CTovanelDoc>() : test::makeLoadedDoc(1000));
            if (setup != "environment")
                f.useDevice(device);
            const bool ended = f.run(upload ? res::kCmdUploadInfo : res::kCmdDownloadInfo);
            ::unsetenv("TOVANEL_COM1");
            QVERIFY(ended);
            const std::string port(upload ? link::kReadFailPort : link::kWriteFailPort);
            // The expected message is the port failure text, two carriage returns, the device
            // path, a colon, then the system's reason.
            QCOMPARE(f.shown(), (Shown{{port + "\r\r" + device + ": " + reason.toStdString(), "Error"}}));
        }
        // Closing the holder releases the lock before the temporary directory is removed.
        if (holder >= 0)
            ::close(holder);
    }

    // The editor goes while the worker waits for its port message to be
    // shown: the worker is released and nothing is shown afterwards.
    void destroyWhileAMessageWaits() {
        Frame f;
        f.useDevice("/nonexistent/ttyUSB9");
        f.frame->router().dispatch(res::kCmdUploadInfo);
        // The loop polls for up to 1000 × 10 ms = 10 s until the worker is blocked waiting for its
        // message to be shown.
        for (int i = 0; i < 1000 && !f.transfers().workerWaiting(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QVERIFY(f.transfers().workerWaiting());
        {
            Watchdog watch("destroying the frame while a message waits");
            // Destroying the frame must release the waiting worker and return. The Watchdog aborts
            // the run if it takes 20 s.
            f.frame.reset();
        }
        // Any message still queued for delivery would arrive here, but none may be shown.
        QCoreApplication::processEvents();
        QCOMPARE(f.shown(), Shown{});
    }

    // The editor goes from inside the message box the worker waits for.
    void destroyWhileAMessageIsShown() {
        Frame f;
        HookPrompter prompter;
        // HookPrompter replaces the Frame's fake prompter, so the first message runs the hook that
        // destroys the frame.
        f.doc->setPrompter(&prompter);
        f.useDevice("/nonexistent/ttyUSB9");
        prompter.onMessage = [&] {
            Watchdog watch("destroying the frame inside the message");
            f.frame.reset();
        };
        f.frame->router().dispatch(res::kCmdUploadInfo);
        // The frame is gone once the hook has run inside the worker's first message.
        QTRY_VERIFY(!f.frame);
        QCoreApplication::processEvents();
        QCOMPARE(prompter.texts.size(), std::size_t{1});
        // rfind(..., 0) == 0 is a starts-with test: the one message shown begins with the read
        // port failure, followed by its reason.
        QCOMPARE(prompter.texts.front().rfind(std::string(link::kReadFailPort), 0), std::size_t{0});
    }

    // The editor goes while the worker waits on a silent line with a long
    // time-out: the transfer ends at its next read, not minutes later.
    void destroyWhileTheLineIsSilent() {
        // The emulator answers until block 2 and then stays silent.
        test::EmulatorProcess emu({"--silent-at", "block", "--silent-block", "2"}, errFile());
        Frame f;
        f.useDevice(emu.device());
        // With a 60 s read timeout, the 20 s Watchdog below only passes if destroying the frame
        // cuts the read short.
        f.link().serialPort().setReadTimeout(60000);
        f.frame->router().dispatch(res::kCmdUploadInfo);
        CProgressStatusBar* bar = f.frame->progressBar();
        // Reaching position 2 shows the read is under way and waiting when the silence begins.
        QTRY_VERIFY_WITH_TIMEOUT(bar->progressCtrl() && bar->progressCtrl()->position() >= 2, 20000);
        QVERIFY(f.transfers().running());
        {
            Watchdog watch("destroying the frame during a silent read");
            f.frame.reset();
        }
        QCoreApplication::processEvents();
        QCOMPARE(f.shown(), Shown{});
    }

    void windowStaysAliveAndRefusesDuringATransfer() {
        test::EmulatorProcess emu({"--load", TOVANEL_DEMO_STD, "--line-rate"}, errFile());
        Frame f;
        f.useDevice(emu.device());
        // The read timeout is raised to 1000 ms for this slow read.
        f.link().serialPort().setReadTimeout(1000);
        f.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        QSignalSpy done(&f.transfers(), &TransferCommands::transferFinished);
        f.frame->router().dispatch(res::kCmdUploadInfo);
        CProgressStatusBar* bar = f.frame->progressBar();
        QTRY_VERIFY_WITH_TIMEOUT(bar->progressCtrl() && bar->progressCtrl()->position() >= 2, 20000);
        const int first = bar->progressCtrl()->position();
        // Waiting for more than two further steps shows progress keeps flowing while the window
        // stays responsive.
        QTRY_VERIFY_WITH_TIMEOUT(bar->progressCtrl() && bar->progressCtrl()->position() > first + 2, 10000);
        bool ran = false;
        // A zero-delay timer only runs if the event loop turns, so its running proves the window
        // is not blocked by the transfer.
        QTimer::singleShot(0, [&] { ran = true; });
        QTRY_VERIFY(ran);
        QVERIFY(f.frame->view().transferRunning());
        QVERIFY(!f.frame->view().isEnabled());
        // The list is cleared before the key presses, so only commands issued by them would be
        // counted.
        f.issued.clear();
        QTest::keyClick(f.frame.get(), Qt::Key_U, Qt::ControlModifier);
        QTest::keyClick(f.frame.get(), Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(f.frame.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.issued, std::vector<int>{});
        // close() returns false and the window stays visible, with the one running-transfer
        // message shown.
        QVERIFY(!f.frame->close());
        QVERIFY(f.frame->isVisible());
        QCOMPARE(f.shown(), (Shown{{std::string(kTransferRunningText), std::string(kAppTitle)}}));
        QCOMPARE(done.count(), 0);
        QVERIFY(done.wait(60000));
        // The first argument of transferFinished is true for this read, which ended normally.
        QCOMPARE(done.first().first().toBool(), true);
        QVERIFY(f.frame->view().isEnabled());
        QVERIFY(!bar->progressCtrl());
        QVERIFY(f.frame->router().query(res::kCmdFileOpen).enabled);
    }

    // ---- The receiver's list read and kept before a write ----------------

    void deletedOnPurposeIsWrittenWithoutAQuestion() {
        setReadBeforeWrite(true);
        // The backups directory is emptied so the count below sees only this test's backup.
        QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tovanel/backups")).removeRecursively();
        Receiver rx;
        Frame f(emulator::makeSampleDatabase(10));
        f.useDevice(rx.emu->device());
        int asked = 0;
        // The asker is replaced to count calls; if called, it would cancel the write.
        f.transfers().setBeforeWriteAsker([&](const safety::WriteLoss&) {
            ++asked;
            return BeforeWriteDlg::Cancel;
        });
        // Kanal D and ATV deleted by the user.
        {
            // Inside an EditScope the deletion is made as an edit through the view. The expected
            // result is that the write asks nothing about these services.
            EditScope edit(f.frame->view());
            const std::size_t gone[] = {2, 4};
            QVERIFY(f.doc->DeleteServices(ServiceKind::Tv, gone));
        }
        QVERIFY(f.run(res::kCmdDownloadInfo));
        QCOMPARE(asked, 0);
        QTRY_COMPARE(rx.written(), QStringLiteral("1. TRT 1|2. TRT Haber|3. Show TV|4. Star TV|5. Das Erste|6. ZDF|"
                                                  "7. Rai 1|8. TV5 Monde|9. BBC World|10. Euronews"));
        // What the receiver held is kept, byte for byte.
        const QStringList kept = beforeWriteBackups();
        QCOMPARE(kept.size(), 1);
        // The backup is byte-identical to the file the emulator loaded, that is, what the receiver
        // held before the write.
        QCOMPARE(test::fileBytes(kept[0]), test::fileBytes(QString::fromStdString(rx.full)));
        // It holds the list now: the next write asks nothing either.
        QFile::remove(QString::fromStdString(rx.saved));
        QVERIFY(f.run(res::kCmdDownloadInfo));
        QCOMPARE(asked, 0);
        QTRY_VERIFY(!rx.written().isEmpty());
    }

    // The user's list began without Kanal D and ATV; the receiver found them
    // since. The user deleted TRT 1 on purpose.
    void gainedServicesAreAskedAbout_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("receiverHolds"); // empty: nothing written
        QTest::addColumn<QString>("listHolds");
        // The sample list without positions 2 and 4, and with position 0 then deleted by the user,
        // leaves these nine names.
        const QString mine = QStringLiteral("1. TRT Haber|2. Show TV|3. Star TV|4. Das Erste|5. ZDF|6. Rai 1|"
                                            "7. TV5 Monde|8. BBC World|9. Euronews");
        // Copying first appends the two services the receiver gained to the end of the user's
        // list, as 10 and 11.
        const QString copied = mine + QStringLiteral("|10. Kanal D|11. ATV");
        QTest::newRow("copy first") << int(BeforeWriteDlg::CopyFirst) << copied << copied;
        QTest::newRow("write anyway") << int(BeforeWriteDlg::WriteAnyway) << mine << mine;
        QTest::newRow("cancel") << int(BeforeWriteDlg::Cancel) << QString() << mine;
    }
    void gainedServicesAreAskedAbout() {
        QFETCH(int, answer);
        QFETCH(QString, receiverHolds);
        QFETCH(QString, listHolds);
        setReadBeforeWrite(true);
        Receiver rx;
        Frame f(sampleWithout({2, 4}));
        f.useDevice(rx.emu->device());
        std::vector<QStringList> asked;
        f.transfers().setBeforeWriteAsker([&](const safety::WriteLoss& loss) {
            // A real dialog is built from the loss so the rows it would show can be checked. The
            // rows are numbered by receiver position: 0-based 2 and 4 become "3." and "5.".
            BeforeWriteDlg dlg(loss, nullptr);
            QStringList rows;
            for (int i = 0; i < dlg.servicesList()->count(); ++i)
                rows << dlg.servicesList()->item(i)->text();
            asked.push_back(rows);
            return static_cast<BeforeWriteDlg::Answer>(answer);
        });
        {
            EditScope edit(f.frame->view());
            const std::size_t gone[] = {0};
            // Deleting position 0 is the user's own edit; it must not appear among the rows asked
            // about.
            QVERIFY(f.doc->DeleteServices(ServiceKind::Tv, gone));
        }
        // The list is captured after the deletion and before any copy, to check the undo below.
        const QString before = Receiver::tvNames(*f.doc);
        QVERIFY(f.run(res::kCmdDownloadInfo));
        QCOMPARE(asked.size(), std::size_t{1});
        QCOMPARE(asked[0], (QStringList{QStringLiteral("TV 3. Kanal D"), QStringLiteral("TV 5. ATV")}));
        QCOMPARE(Receiver::tvNames(*f.doc), listHolds);
        if (receiverHolds.isEmpty()) {
            // After waiting, no stored file means nothing was written. The status bar reports the
            // cancel and that the receiver's list went to the backups.
            QTest::qWait(300);
            QVERIFY(!QFile::exists(QString::fromStdString(rx.saved)));
            QVERIFY(f.prompter.shown.empty());
            QCOMPARE(f.frame->statusBar()->currentMessage(),
                     QString::fromUtf8("Yazma iptal edildi; alıcının listesi yedeklere kondu."));
        } else {
            QTRY_COMPARE(rx.written(), receiverHolds);
        }
        // The copy is one step: one undo brings the list back to what was written before.
        if (answer == BeforeWriteDlg::CopyFirst) {
            // A single undo must remove both copied services at once.
            f.frame->router().dispatch(res::kCmdEditUndo);
            QCOMPARE(Receiver::tvNames(*f.doc), before);
        }
    }

    // The question itself: the counts, the rows, Cancel the default and what Escape answers.
    void theQuestionDefaultsToCancel() {
        safety::WriteLoss loss;
        // The loss is built by hand: two services lost and one changed, with counts set directly.
        // The question counts the two lost services.
        loss.lost = {{ServiceKind::Tv, 2, "Kanal D"}, {ServiceKind::Radio, 4, "BBC WS"}};
        loss.changed = {{ServiceKind::Tv, 0, "TRT 1"}};
        loss.lostTv = loss.lostRadio = 1;
        loss.satellites = 0;
        loss.transponders = 1;
        BeforeWriteDlg dlg(loss, nullptr);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("question"))->text(),
                 QString::fromUtf8("Alıcıda listenizde olmayan 2 servis var"));
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("counts"))->text(),
                 QString::fromUtf8("Yazılırsa silinecekler: 1 TV, 1 radyo servisi, 0 uydu, 1 transponder."));
        QCOMPARE(dlg.servicesList()->count(), 3);
        // Rows show 1-based positions: radio position 4 appears as "5.", and the changed row
        // follows the lost ones with its own suffix.
        QCOMPARE(dlg.servicesList()->item(1)->text(), QStringLiteral("Radyo 5. BBC WS"));
        QCOMPARE(dlg.servicesList()->item(2)->text(), QString::fromUtf8("TV 1. TRT 1 (alıcıda değerleri farklı)"));
        QCOMPARE(dlg.button(BeforeWriteDlg::CopyFirst)->text(), QString::fromUtf8("Önce listeme kopyala"));
        QCOMPARE(dlg.button(BeforeWriteDlg::WriteAnyway)->text(), QStringLiteral("Yine de yaz"));
        QVERIFY(dlg.button(BeforeWriteDlg::Cancel)->isDefault());
        // The key press is posted to run once exec's event loop starts. Escape rejects the dialog,
        // which answers Cancel.
        QTimer::singleShot(0, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QCOMPARE(dlg.answer(), BeforeWriteDlg::Cancel);
        BeforeWriteDlg again(loss, nullptr);
        // Return presses the default button, which is Cancel, so the answer is Cancel again.
        QTimer::singleShot(0, [&] { QTest::keyClick(&again, Qt::Key_Return); });
        again.exec();
        QCOMPARE(again.answer(), BeforeWriteDlg::Cancel);
    }

    // A read that fails midway writes nothing, and says so.
    void aFailedReadWritesNothing() {
        setReadBeforeWrite(true);
        // The emulator corrupts block 3 of the read made before the write.
        Receiver rx({"--bad-crc-block", "3"});
        Frame f(sampleWithout({2}));
        f.useDevice(rx.emu->device());
        QVERIFY(f.run(res::kCmdDownloadInfo));
        // Two messages appear: the read's CRC failure, then the notice that the receiver's list
        // was not read.
        QCOMPARE(f.shown(),
                 (Shown{{std::string(link::kReadFailCrc), "Error"},
                        {std::string(res::kBeforeWriteNotRead.text), std::string(res::kBeforeWriteNotRead.caption)}}));
        // After a short wait, no saved file means nothing was written.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(QString::fromStdString(rx.saved)));
    }

    // Turned off in the serial settings, the write reads nothing first.
    void theSerialSettingsTurnItOff() {
        QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tovanel/backups")).removeRecursively();
        setReadBeforeWrite(true);
        Frame f(sampleWithout({0, 1, 2}));
        // OnSerialSettings runs the dialog modally, so the timer drives it. The box starts checked
        // because the setting is on; the timer unchecks it and presses OK.
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<CSerialPortDlg*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QVERIFY(dlg->readBeforeWriteCheck()->isChecked());
            dlg->readBeforeWriteCheck()->setChecked(false);
            dlg->findChild<QPushButton*>(QStringLiteral("idok"))->click();
        });
        // The Receiver is built after the dialog closes, so the emulator runs only for the write.
        f.transfers().OnSerialSettings();
        Receiver rx;
        f.useDevice(rx.emu->device());
        int asked = 0;
        f.transfers().setBeforeWriteAsker([&](const safety::WriteLoss&) {
            ++asked;
            return BeforeWriteDlg::Cancel;
        });
        QVERIFY(f.run(res::kCmdDownloadInfo));
        // The list is written as it stands, although the receiver held three services the list
        // lacks. There is no question and no backup.
        QTRY_COMPARE(rx.written(), QStringLiteral("1. Show TV|2. ATV|3. Star TV|4. Das Erste|5. ZDF|6. Rai 1|"
                                                  "7. TV5 Monde|8. BBC World|9. Euronews"));
        QVERIFY(beforeWriteBackups().isEmpty());
        QCOMPARE(asked, 0);
    }

    void serialDialog() {
        Frame f;
        // A fresh start: COM 1 and automatic speed.
        QCOMPARE(int(f.link().m_portIndex), 0);
        QCOMPARE(int(f.link().m_speedMode), 0);
        const std::string com2 = f.link().serialPort().devicePath(2);
        bool sawFresh = false;
        // answer() queues a timer that finds the modal dialog, runs the optional check, and makes
        // the same changes each time. It then presses OK or Cancel, and dispatches the command
        // that opens the dialog.
        const auto answer = [&](bool ok, std::function<void(CSerialPortDlg&)> check = {}) {
            // ok and check are copied into the timer's lambda; f and sawFresh are taken by
            // reference.
            QTimer::singleShot(0, [&, ok, check] {
                auto* dlg = qobject_cast<CSerialPortDlg*>(QApplication::activeModalWidget());
                QVERIFY(dlg);
                if (check)
                    check(*dlg);
                // Port button 1 is COM 2, and device combo 1 sets COM 2's path, since devicePath
                // numbers from 1. Speed index 2 is the "115,200 Bps" entry.
                dlg->portButton(1)->setChecked(true);
                dlg->speedCombo()->setCurrentIndex(2);
                dlg->deviceCombo(1)->setCurrentText(QStringLiteral("/dev/ttyTEST7"));
                dlg->findChild<QPushButton*>(ok ? QStringLiteral("idok") : QStringLiteral("idcancel"))
                    ->click();
            });
            f.frame->router().dispatch(res::kCmdSerialSettings);
        };
        // The dialog is cancelled. It must have opened on the fresh state, and none of the changes
        // made in it may be kept.
        answer(false, [&](CSerialPortDlg& dlg) {
            sawFresh = dlg.portButton(0)->isChecked() && dlg.speedCombo()->currentIndex() == 0 &&
                       dlg.speedCombo()->itemText(2) == QStringLiteral("  115,200 Bps") &&
                       dlg.windowTitle() == QStringLiteral("Seri Port");
        });
        QVERIFY(sawFresh);
        QCOMPARE(int(f.link().m_portIndex), 0);
        QCOMPARE(int(f.link().m_speedMode), 0);
        QCOMPARE(f.link().serialPort().devicePath(2), com2);
        // After OK the link uses COM 2 at speed index 2, and the device is stored in the settings
        // under SerialPort/COM2.
        answer(true);
        QCOMPARE(int(f.link().m_portIndex), 1);
        QCOMPARE(int(f.link().m_speedMode), 2);
        QCOMPARE(f.link().serialPort().devicePath(2), std::string("/dev/ttyTEST7"));
        QCOMPARE(AppSettings().value(QStringLiteral("SerialPort/COM2")).toString(),
                 QStringLiteral("/dev/ttyTEST7"));
        // The next start keeps the device but not the port or speed.
        Frame again;
        QCOMPARE(int(again.link().m_portIndex), 0);
        QCOMPARE(int(again.link().m_speedMode), 0);
        QCOMPARE(again.link().serialPort().devicePath(2), std::string("/dev/ttyTEST7"));
        // The stored device is cleared so it cannot reach tests run after this one.
        AppSettings().clear();
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTransfer)
#include "test_transfer.moc"
