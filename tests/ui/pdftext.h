#pragma once

// The text of a PDF as Qt's PDF engine writes it, read without an outside
// program, so that the same check runs wherever the tests do: the pages in
// the page tree's order, each text object (BT … ET) a line of its own, its
// two-byte character codes mapped back through the font's ToUnicode map.
// What it reads is what that engine writes: objects found through the
// cross-reference table, plain or Flate streams, Type 0 fonts, strings in
// hexadecimal.
#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <cctype>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace tovanel::test {

namespace pdfdetail {

class PdfFile {
  public:
    explicit PdfFile(QByteArray bytes) : m_bytes(std::move(bytes)) {
        const qsizetype start = m_bytes.lastIndexOf("startxref");
        const std::optional<qsizetype> xref = start < 0 ? std::nullopt : number(start + 9);
        const qsizetype trailer = xref ? m_bytes.indexOf("trailer", *xref) : -1;
        if (trailer < 0)
            return;
        m_trailer = m_bytes.mid(trailer, start - trailer);
        // "xref", then sections: the first object's number and the count,
        // then per object its offset, generation and "n" (in use) or "f".
        const QList<QByteArray> table = m_bytes.mid(*xref, trailer - *xref).simplified().split(' ');
        for (qsizetype i = 1; i + 1 < table.size();) {
            const int first = table[i].toInt(), count = table[i + 1].toInt();
            i += 2;
            for (int n = 0; n < count && i + 2 < table.size(); ++n, i += 3)
                if (table[i + 2] == "n")
                    m_offsets[first + n] = table[i].toLongLong();
        }
    }

    const QByteArray& trailer() const { return m_trailer; }

    // The object's text before its stream (a dictionary, a number, an array).
    QByteArray head(int object) const {
        const auto at = m_offsets.find(object);
        if (at == m_offsets.end())
            return {};
        const qsizetype begin = m_bytes.indexOf("obj", at->second);
        const qsizetype end = m_bytes.indexOf("endobj", begin);
        const qsizetype stream = m_bytes.indexOf("stream", begin);
        if (begin < 0 || end < 0)
            return {};
        return m_bytes.mid(begin + 3, (stream >= 0 && stream < end ? stream : end) - begin - 3);
    }

    // The object's stream, decoded.
    QByteArray stream(int object) const {
        const QByteArray dict = head(object);
        static const QRegularExpression lengthOf(QStringLiteral(R"(/Length\s+(\d+)(\s+\d+\s+R)?)"));
        const QRegularExpressionMatch length = lengthOf.match(QString::fromLatin1(dict));
        if (!length.hasMatch())
            return {};
        qsizetype size = length.captured(1).toLongLong();
        if (length.capturedLength(2) > 0)
            size = head(int(size)).trimmed().toLongLong();
        qsizetype data = m_bytes.indexOf("stream", m_offsets.at(object)) + 6;
        if (m_bytes.mid(data, 2) == "\r\n")
            data += 2;
        else if (m_bytes.mid(data, 1) == "\n")
            data += 1;
        const QByteArray raw = m_bytes.mid(data, size);
        if (!dict.contains("/FlateDecode"))
            return raw;
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(quint32(raw.size()) * 4, sized.data());
        return qUncompress(sized + raw);
    }

    // The object a dictionary entry refers to ("/Key 12 0 R").
    static std::optional<int> reference(const QByteArray& dict, const char* key) {
        const QRegularExpression entry(QLatin1String(key) + QStringLiteral(R"(\s+(\d+)\s+\d+\s+R)"));
        const QRegularExpressionMatch m = entry.match(QString::fromLatin1(dict));
        return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
    }

    // Every reference in a text ("[6 0 R 13 0 R]").
    static std::vector<int> references(const QString& text) {
        static const QRegularExpression ref(QStringLiteral(R"((\d+)\s+\d+\s+R)"));
        std::vector<int> out;
        for (const QRegularExpressionMatch& m : ref.globalMatch(text))
            out.push_back(m.captured(1).toInt());
        return out;
    }

  private:
    std::optional<qsizetype> number(qsizetype at) const {
        bool ok = false;
        const qsizetype n = m_bytes.mid(at, 24).simplified().split(' ').value(0).toLongLong(&ok);
        return ok ? std::optional<qsizetype>(n) : std::nullopt;
    }

    QByteArray m_bytes, m_trailer;
    std::map<int, qsizetype> m_offsets;
};

// Hexadecimal digits as bytes.
inline QByteArray hexBytes(const QByteArray& hex) {
    QByteArray digits = hex;
    digits.replace(' ', "").replace('\n', "").replace('\r', "");
    if (digits.size() % 2)
        digits += '0';
    return QByteArray::fromHex(digits);
}

// Big-endian UTF-16 as text.
inline QString utf16(const QByteArray& bytes) {
    QString out;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
    return out;
}

// A ToUnicode map: character code → text, from its bfchar and bfrange entries.
inline QHash<uint, QString> readToUnicode(const QByteArray& cmap) {
    static const QRegularExpression token(QStringLiteral(R"(<[0-9A-Fa-f\s]*>|\[|\]|[^\s<>\[\]]+)"));
    QStringList tokens;
    for (const QRegularExpressionMatch& m : token.globalMatch(QString::fromLatin1(cmap)))
        tokens << m.captured();
    const auto code = [](const QString& t) {
        const QByteArray b = hexBytes(t.mid(1, t.size() - 2).toLatin1());
        uint c = 0;
        for (const char byte : b)
            c = (c << 8) | uchar(byte);
        return c;
    };
    const auto text = [](const QString& t) { return utf16(hexBytes(t.mid(1, t.size() - 2).toLatin1())); };
    QHash<uint, QString> map;
    enum { None, Char, Range } mode = None;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString& t = tokens[i];
        if (t == QLatin1String("beginbfchar"))
            mode = Char;
        else if (t == QLatin1String("beginbfrange"))
            mode = Range;
        else if (t.startsWith(QLatin1String("end")))
            mode = None;
        else if (mode == Char && i + 1 < tokens.size()) {
            map.insert(code(t), text(tokens[i + 1]));
            ++i;
        } else if (mode == Range && i + 2 < tokens.size()) {
            const uint low = code(t), high = code(tokens[i + 1]);
            i += 2;
            if (tokens[i] == QLatin1String("[")) {
                for (uint c = low; ++i < tokens.size() && tokens[i] != QLatin1String("]"); ++c)
                    map.insert(c, text(tokens[i]));
            } else {
                // The last unit counts up through the range.
                QString first = text(tokens[i]);
                for (uint c = low; c <= high && !first.isEmpty(); ++c) {
                    QString shown = first;
                    shown.back() = QChar(char16_t(first.back().unicode() + (c - low)));
                    map.insert(c, shown);
                }
            }
        }
    }
    return map;
}

// The text a content stream shows, with the page's fonts by resource name.
inline QString showText(const QByteArray& content, const QHash<QByteArray, QHash<uint, QString>>& fonts) {
    QString out;
    const QHash<uint, QString>* font = nullptr;
    QByteArray name;
    std::vector<QByteArray> strings;
    const auto isDelimiter = [](char c) {
        return std::string_view("()<>[]{}/%").find(c) != std::string_view::npos || std::isspace(uchar(c));
    };
    for (qsizetype i = 0; i < content.size();) {
        const char c = content[i];
        if (std::isspace(uchar(c))) {
            ++i;
        } else if (c == '%') {
            while (i < content.size() && content[i] != '\n' && content[i] != '\r')
                ++i;
        } else if (c == '/') {
            qsizetype end = i + 1;
            while (end < content.size() && !isDelimiter(content[end]))
                ++end;
            name = content.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == '<' && content.mid(i, 2) != "<<") {
            const qsizetype end = content.indexOf('>', i);
            strings.push_back(hexBytes(content.mid(i + 1, end - i - 1)));
            i = end < 0 ? content.size() : end + 1;
        } else if (isDelimiter(c)) {
            // "[", "]", "<<", ">>": the strings of a TJ stay gathered.
            i += content.mid(i, 2) == "<<" || content.mid(i, 2) == ">>" ? 2 : 1;
        } else {
            qsizetype end = i;
            while (end < content.size() && !isDelimiter(content[end]))
                ++end;
            const QByteArray word = content.mid(i, end - i);
            i = end;
            const bool number =
                !word.isEmpty() && (std::string_view("+-.").find(word[0]) != std::string_view::npos ||
                                    std::isdigit(uchar(word[0])));
            if (number)
                continue;
            if (word == "Tf") {
                const auto f = fonts.find(name);
                font = f == fonts.end() ? nullptr : &*f;
            } else if (word == "Tj" || word == "TJ" || word == "'" || word == "\"") {
                for (const QByteArray& s : strings)
                    for (qsizetype k = 0; k + 1 < s.size(); k += 2) {
                        const uint code = (uchar(s[k]) << 8) | uchar(s[k + 1]);
                        const QString shown = font && font->contains(code)
                                                  ? font->value(code)
                                                  : QString(QChar::ReplacementCharacter);
                        // Qt maps the space's glyph back to the tab, which
                        // shares it: white space reads as a space.
                        out += shown.trimmed().isEmpty() && !shown.isEmpty() ? QStringLiteral(" ") : shown;
                    }
            } else if (word == "ET") {
                out += QLatin1Char('\n');
            }
            strings.clear();
        }
    }
    return out;
}

} // namespace pdfdetail

// The text of every page of the PDF, in order; empty when it cannot be read.
inline QString pdfText(const QByteArray& bytes) {
    using pdfdetail::PdfFile;
    const PdfFile file(bytes);
    const std::optional<int> root = PdfFile::reference(file.trailer(), "/Root");
    const std::optional<int> tree = root ? PdfFile::reference(file.head(*root), "/Pages") : std::nullopt;
    if (!tree)
        return {};
    // The leaves of the page tree, depth first.
    std::vector<int> pages, pending{*tree};
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        const QByteArray dict = file.head(node);
        if (!dict.contains("/Kids")) {
            pages.push_back(node);
            continue;
        }
        const QString kids = QString::fromLatin1(dict.mid(dict.indexOf("/Kids")));
        const std::vector<int> refs = PdfFile::references(kids.left(kids.indexOf(QLatin1Char(']'))));
        pending.insert(pending.end(), refs.rbegin(), refs.rend());
    }
    QString out;
    for (const int page : pages) {
        const QByteArray dict = file.head(page);
        const std::optional<int> resourcesAt = PdfFile::reference(dict, "/Resources");
        const QByteArray resources = resourcesAt ? file.head(*resourcesAt) : dict;
        QHash<QByteArray, QHash<uint, QString>> fonts;
        const qsizetype fontDict = resources.indexOf("/Font");
        if (fontDict >= 0) {
            static const QRegularExpression entry(QStringLiteral(R"(/([^\s/<>\[\]()]+)\s+(\d+)\s+\d+\s+R)"));
            const QString entries = QString::fromLatin1(
                resources.mid(fontDict + 5, resources.indexOf(">>", fontDict) - fontDict - 5));
            for (const QRegularExpressionMatch& m : entry.globalMatch(entries))
                if (const auto map = PdfFile::reference(file.head(m.captured(2).toInt()), "/ToUnicode"))
                    fonts.insert(m.captured(1).toLatin1(), pdfdetail::readToUnicode(file.stream(*map)));
        }
        const QString contents = QString::fromLatin1(dict.mid(dict.indexOf("/Contents")));
        const QString refs = contents.startsWith(QLatin1String("/Contents ["))
                                 ? contents.left(contents.indexOf(QLatin1Char(']')))
                                 : contents.left(contents.indexOf(QLatin1Char('R')) + 1);
        for (const int stream : PdfFile::references(refs))
            out += pdfdetail::showText(file.stream(stream), fonts);
    }
    return out;
}

} // namespace tovanel::test
