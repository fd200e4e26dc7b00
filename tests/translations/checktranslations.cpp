// Checks the translation catalogues against the sources: every text the
// program marks has a finished translation, no translation is left without
// its text, and the .ts file is exactly what lupdate writes for the sources
// now. lupdate runs on copies, so the repository's files stay untouched.
//
//   checktranslations LUPDATE FILE.ts [lupdate options] -- SOURCE_DIR...

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

#include <cstdio>
#include <vector>

namespace {

// One <message> with the context name in force when it began; type comes from the translation
// element's type attribute.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished" or "obsolete"
};

// The text of <source> or <translation>; <byte value="xd"/> stands for a
// character XML cannot hold.
QString readText(QXmlStreamReader& xml) {
    QString text;
    const QStringView end = xml.name();
    // The view returned by name() only holds until the next token is read, so the element's name
    // is copied before the loop moves on.
    const QString endName = end.toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == endName)
            break;
    }
    return text;
}

bool readCatalogue(const QString& path, std::vector<Message>& out, QString& error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": cannot be read");
        return false;
    }
    QXmlStreamReader xml(&f);
    QString context;
    // Reset at each <message> start, so no source or translation carries over from the message
    // before.
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                m = Message{context, {}, {}, {}};
            else if (xml.name() == QLatin1String("source"))
                m.source = readText(xml);
            else if (xml.name() == QLatin1String("translation")) {
                m.type = xml.attributes().value(QLatin1String("type")).toString();
                m.translation = readText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            out.push_back(m);
        }
    }
    // On a parse error, whatever messages were already read stay in `out`, but the caller is told
    // it failed.
    if (xml.hasError()) {
        error = path + QStringLiteral(": ") + xml.errorString();
        return false;
    }
    return true;
}

QString shown(const Message& m) {
    QString s = m.source;
    // Line breaks are escaped so that each message stays on one report line.
    s.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QStringLiteral("  [%1] \"%2\"").arg(m.context, s);
}

bool runLupdate(const QString& lupdate, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(lupdate, args);
    // Waits up to two minutes; a timeout, a crash or a nonzero exit all count as failure, and the
    // merged output is printed.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "lupdate failed:\n%s\n", p.readAll().constData());
        return false;
    }
    return true;
}

void report(const char* what, const std::vector<const Message*>& list) {
    if (list.empty())
        return;
    std::fprintf(stderr, "%s (%zu):\n", what, list.size());
    for (const Message* m : list)
        std::fprintf(stderr, "%s\n", shown(*m).toUtf8().constData());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const qsizetype dashes = args.indexOf(QStringLiteral("--"));
    // "--" must come after LUPDATE and FILE.ts. An absent "--" gives -1, which is also below 2.
    // For "lupdate x.ts -- src", dashes is 2 and options is empty.
    if (args.size() < 3 || dashes < 2) {
        std::fprintf(stderr, "usage: checktranslations LUPDATE FILE.ts [options] -- SOURCES...\n");
        return 2;
    }
    const QString lupdate = args[0];
    const QString ts = args[1];
    const QStringList options = args.mid(2, dashes - 2);
    const QStringList sources = args.mid(dashes + 1);

    // The copies live in a temporary folder that is removed when main returns.
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.ts"));
    const QString pruned = dir.filePath(QStringLiteral("pruned.ts"));
    if (!QFile::copy(ts, kept) || !QFile::copy(ts, pruned)) {
        std::fprintf(stderr, "%s: cannot be copied\n", qPrintable(ts));
        return 2;
    }
    // Kept: texts gone from the sources stay, marked vanished. Pruned: as the
    // update target writes the file.
    if (!runLupdate(lupdate, options + sources + QStringList{QStringLiteral("-ts"), kept}) ||
        !runLupdate(lupdate, options + QStringList{QStringLiteral("-no-obsolete")} + sources +
                                 QStringList{QStringLiteral("-ts"), pruned}))
        return 2;

    std::vector<Message> original, updated;
    QString error;
    // `original` is the repository's file as it stands; `updated` is lupdate's view of the sources
    // with vanished texts kept.
    if (!readCatalogue(ts, original, error) || !readCatalogue(kept, updated, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    std::vector<const Message*> untranslated, missing, unused;
    // A message counts as untranslated when it has no type and an empty translation, or when it is
    // marked unfinished; vanished and obsolete ones are left to the next loop.
    for (const Message& m : original)
        if (m.type.isEmpty() && m.translation.isEmpty())
            untranslated.push_back(&m);
        else if (m.type == QLatin1String("unfinished"))
            untranslated.push_back(&m);
    for (const Message& m : updated) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            unused.push_back(&m);
        // A text is missing when no original message has the same context and source; the search
        // is linear for each updated message.
        const bool known = std::any_of(original.begin(), original.end(), [&](const Message& o) {
            return o.context == m.context && o.source == m.source;
        });
        if (!known)
            missing.push_back(&m);
    }
    report("Texts shown by the program that the catalogue lacks", missing);
    report("Texts in the catalogue without a finished translation", untranslated);
    report("Translations whose text the program no longer has", unused);

    QFile a(ts), b(pruned);
    const bool sameFile =
        a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
    // This line is printed only when no missing or unused text already accounts for the file
    // differing from lupdate's output.
    if (!sameFile && missing.empty() && unused.empty())
        std::fprintf(stderr, "%s is not as lupdate writes it for the sources now.\n", qPrintable(ts));
    const bool ok = missing.empty() && untranslated.empty() && unused.empty() && sameFile;
    if (!ok)
        std::fprintf(stderr,
                     "Run `cmake --build build --target update_translations`, translate the new texts "
                     "in %s (Qt Linguist or by hand) and build again.\n",
                     qPrintable(ts));
    else
        std::printf("%s: %zu texts, all translated and in step with the sources\n", qPrintable(ts),
                    original.size());
    // Exit codes are 0 when everything is in step, 1 when there are findings, and 2 (above) for
    // bad usage or a failed tool or file.
    return ok ? 0 : 1;
}
