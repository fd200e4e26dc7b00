#pragma once

// A catalogue as the tests read it, apart from the program's own lookup: the
// texts of each context as the original has them and as translated.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace tovanel::test {

// The texts of a catalogue by context: the original's texts show the
// sources, the catalogue's language the translations. A carriage return is
// stored as a <byte> element.
struct Catalogue {
    std::map<QString, QStringList> sources, translations;
};

inline Catalogue readCatalogue(const QString& path) {
    Catalogue c;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return c;
    QXmlStreamReader xml(&f);
    QString context;
    QString* text = nullptr;
    QString source, translation;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("source"))
                text = &(source = QString());
            else if (name == QLatin1String("translation"))
                text = &(translation = QString());
            else if (name == QLatin1String("byte") && text)
                *text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            if (name == QLatin1String("source") || name == QLatin1String("translation"))
                text = nullptr;
            else if (name == QLatin1String("message")) {
                c.sources[context] << source;
                c.translations[context] << translation;
            }
        }
    }
    return c;
}

// The words (three letters or more) of texts, as written.
inline std::set<QString> wordsOf(const QStringList& texts) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    std::set<QString> out;
    for (const QString& t : texts)
        for (auto it = word.globalMatch(t); it.hasNext();)
            out.insert(it.next().captured());
    return out;
}

// Every text of a catalogue's side, whatever its context.
inline QStringList allTexts(const std::map<QString, QStringList>& byContext) {
    QStringList out;
    for (const auto& entry : byContext)
        out << entry.second;
    return out;
}

// The words of `mine` that `theirs` does not use.
inline std::set<QString> wordsOnlyIn(const QStringList& mine, const QStringList& theirs) {
    std::set<QString> out;
    const std::set<QString> other = wordsOf(theirs);
    for (const QString& w : wordsOf(mine))
        if (!other.count(w))
            out.insert(w);
    return out;
}

} // namespace tovanel::test
