// The editor's command line: information switches answer without a window.
#include <QProcess>
#include <QTest>

// Each slot starts the built editor as a child process with one switch, then checks its exit
// status, exit code and printed output.
class TestCommandLine : public QObject {
    Q_OBJECT

  private:
    // Runs the editor with `args` and no display; a run that opens the
    // editor instead of answering does not end and is stopped.
    static QProcess* run(const QStringList& args, QObject* parent) {
        // The test object is the parent, so each QProcess is deleted along with it.
        auto* p = new QProcess(parent);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The "minimal" platform plugin lets the program start without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
        p->setProcessEnvironment(env);
        // TOVANEL_EDITOR_PATH is a macro that expands to the built program's path as a string
        // literal.
        p->start(QStringLiteral(TOVANEL_EDITOR_PATH), args);
        // A run that only prints an answer ends well within 15 s. One that opened a window is
        // killed, and its exit status then fails the checks.
        if (!p->waitForFinished(15000)) {
            p->kill();
            // The second wait lets the kill finish, so exitStatus reports the crash instead of a
            // still-running process.
            p->waitForFinished();
        }
        return p;
    }

  private slots:
    void helpPrintsTheUsage() {
        // The long form and the short form must print the same usage text.
        for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            QProcess* p = run({option}, this);
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
            // Output is decoded in the local 8-bit encoding that the child process writes in.
            const QString out = QString::fromLocal8Bit(p->readAllStandardOutput());
            QVERIFY2(out.startsWith(QStringLiteral("Usage: ")), qPrintable(out));
            QVERIFY2(out.contains(QStringLiteral("[file]")), qPrintable(out));
            QVERIFY2(out.contains(QStringLiteral("--version")), qPrintable(out));
            QVERIFY2(out.contains(QStringLiteral("--screenshot <path>")), qPrintable(out));
            QVERIFY2(out.contains(QStringLiteral("--lang <tr|en|original>")), qPrintable(out));
            QVERIFY2(out.contains(QStringLiteral("original (the original texts)")), qPrintable(out));
        }
    }

    void versionPrintsTheVersion() {
        QProcess* p = run({QStringLiteral("--version")}, this);
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        const QString out = QString::fromLocal8Bit(p->readAllStandardOutput());
        QVERIFY2(out.startsWith(QStringLiteral("tovanel ")), qPrintable(out));
        // The trimmed version must have exactly two dots, that is, three numeric parts.
        QVERIFY2(out.trimmed().count(QLatin1Char('.')) == 2, qPrintable(out));
    }

    void anUnknownLanguageIsRefused() {
        QProcess* p = run({QStringLiteral("--lang"), QStringLiteral("de")}, this);
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        // A refused value still ends normally, with exit code 2, and names the rejected value on
        // standard error.
        QCOMPARE(p->exitCode(), 2);
        const QString err = QString::fromLocal8Bit(p->readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("--lang takes tr, en or original, not de")), qPrintable(err));
    }
};

// The tests run without a GUI application; only the child process needs a platform plugin.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
