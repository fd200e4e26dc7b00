#pragma once

#include "database/edithistory.h"
#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "document/documentfile.h"
#include "fakeprompter.h"
#include "imagebuilder.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <vector>

namespace tovanel::test {

// A list that came from a file: the list's owner remembers what the file
// held when it arrived, so the list counts as saved.
inline ui::DocumentFile namedFile(const QString& path) {
    return ui::DocumentFile{path, true, path};
}

// A loaded document of the given model with two satellites and a few services.
inline std::unique_ptr<CTovanelDoc> makeLoadedDoc(std::uint16_t modelCode) {
    auto doc = makeDoc();
    laySatellite(*doc, 0, "Astra", 3);
    laySatellite(*doc, 1, "Hotbird", 2);
    doc->setSatelliteCount(2);
    layService(*doc, ServiceKind::Tv, 0, "TV One");
    layService(*doc, ServiceKind::Tv, 1, "TV Two", 1, 1);
    doc->setTvCount(2);
    layService(*doc, ServiceKind::Radio, 0, "Radio One");
    doc->setRadioCount(1);
    doc->setModelCode(modelCode);
    doc->setHasData(true);
    return doc;
}

// The whole state an undo step must give back: the image and the counts.
struct Snapshot {
    std::vector<std::uint8_t> image;
    DocCounts counts;
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot snap(const CTovanelDoc& doc) {
    return {std::vector<std::uint8_t>(doc.image().begin(), doc.image().end()), DocCounts::of(doc)};
}

// Writes the document as a satellite data file at `path`.
inline bool writeStd(const CTovanelDoc& doc, const QString& path) {
    const std::vector<std::uint8_t> bytes = datafile::encodeSatelliteFile(doc);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
}

// The bytes of the file at `path`; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The document as the bytes of a satellite data file.
inline QByteArray stdBytes(const CTovanelDoc& doc) {
    const std::vector<std::uint8_t> bytes = datafile::encodeSatelliteFile(doc);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

} // namespace tovanel::test
