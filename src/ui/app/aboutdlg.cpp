/*
 * Builds the modal, frameless about box, with every size given in dialog units of the font it
 * picks. The box holds a picture, an OK button, the version, a short licence note and a link to
 * the guide. Activating the link closes the dialog first and then emits guideRequested, so whoever
 * listens shows the guide once the box is gone.
 */
#include "app/aboutdlg.h"

#include "app/pictures.h"
#include "platform/dialogunits.h"
#include "platform/formdialog.h"
#include "platform/language.h"
#include "resources/form.h"
#include "resources/menus.h"
#include "resources/translate.h"

#include <tovanel/version.h>

#include <QLabel>
#include <QPushButton>

#include <array>

namespace tovanel::ui {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint) {
    // The font is set before DialogUnits is built from it, so every x, y and rectangle below
    // scales with that font's metrics.
    const std::array<const char*, 1> families{res::kAboutFont};
    const QFont font = pickFont(families, 8);
    setFont(font);
    setModal(true);
    const DialogUnits du(font);
    setFixedSize(du.x(res::kAboutWidth), du.y(res::kAboutHeight));
    // The object name is what the #aboutDialog selector matches. This keeps the border on the
    // dialog itself and off its child widgets, and it replaces the frame that FramelessWindowHint
    // removed.
    setObjectName(QStringLiteral("aboutDialog"));
    setStyleSheet(QStringLiteral("#aboutDialog { border: 2px outset palette(mid); }"));

    auto* picture = new QLabel(this);
    const QRect pr = du.rect(0, 0, 92, 120);
    picture->setGeometry(pr);
    picture->setPixmap(aboutPicture(QSize(pr.width(), height())));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* ok = new QPushButton(uiText("Dialog", kOkText), this);
    ok->setObjectName(QStringLiteral("idok"));
    ok->setGeometry(du.rect(100, 7, 50, 18));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Which release runs, as the command-line programs say with --version.
    auto* version = new QLabel(QStringLiteral("Tovanel %1").arg(QString::fromLatin1(kVersion)), this);
    version->setObjectName(QStringLiteral("version"));
    version->setGeometry(du.rect(100, 34, 160, 12));

    // The terms it comes under, in short; LICENSE holds the whole text.
    auto* licence = new QLabel(
        uiText("About", TOVANEL_TR("About", "Özgür yazılımdır: GNU Genel Kamu Lisansı, sürüm 3 veya sonrası. "
                                            "Hiçbir garanti verilmez.")),
        this);
    licence->setObjectName(QStringLiteral("licence"));
    // PlainText keeps a translated licence text from being read as markup.
    licence->setTextFormat(Qt::PlainText);
    licence->setWordWrap(true);
    licence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    licence->setGeometry(du.rect(100, 46, 166, 24));

    // The guide that comes with the program, in the language shown: no web
    // address that might lead nowhere.
    auto* guide =
        new QLabel(QStringLiteral("<a href=\"#\">%1</a>")
                       .arg(uiText("About", TOVANEL_TR("About", "Kullanım kılavuzu")).toHtmlEscaped()),
                   this);
    guide->setObjectName(QStringLiteral("guideLink"));
    guide->setTextFormat(Qt::RichText);
    guide->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // With external links off, clicking the link never follows the "#" target; it only emits
    // linkActivated, which the lambda below handles.
    guide->setOpenExternalLinks(false);
    guide->setGeometry(du.rect(100, 72, 134, 12));
    // accept() comes before the emit, so the about box is already hidden when listeners open the
    // guide.
    connect(guide, &QLabel::linkActivated, this, [this] {
        accept();
        emit guideRequested();
    });
}

} // namespace tovanel::ui
