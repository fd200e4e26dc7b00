#pragma once

#include "database/tovaneldoc.h"
#include "export/listrows.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

// The printed channel list, laid out once for every paged device: the PDF
// that tovanel-cli writes and the printer behind the editor's preview. Needs
// a QGuiApplication (for the fonts), never a widget or a display.
namespace tovanel::print {

// The catalogues, compiled into this library. The printed texts are the
// original's at the source and come out in Turkish or English once the
// language's catalogue is installed.
inline constexpr char kEnglishCatalogue[] = ":/i18n/tovanel_en.qm";
inline constexpr char kTurkishCatalogue[] = ":/i18n/tovanel_tr.qm";

struct ListPrintHeader {
    QString fileName; // shown as the title
    QDate date;
};

// The paper the locale uses: Letter where US measures are used, else A4.
QPageSize localePageSize(const QLocale& locale = QLocale());

// Paints the list onto the device's pages from its current page on: a title
// (file name, date, model), each chosen table with its columns, then each
// favourite group with the services it holds, and a page number on every
// page. Returns the number of pages.
int paintList(const CTovanelDoc& doc, listexport::TableChoice tables, const ListPrintHeader& header,
              QPagedPaintDevice& device);

// The list as a PDF document on `pageSize` (the locale's when invalid).
QByteArray listPdf(const CTovanelDoc& doc, listexport::TableChoice tables, const ListPrintHeader& header,
                   const QPageSize& pageSize = QPageSize());

} // namespace tovanel::print
