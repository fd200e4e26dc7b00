/*
 * Builds the guide as a non-modal window: a text browser that loads the Markdown guide from the
 * resource path, with a button below it that closes the window. The window opens at 820 x 700,
 * shrunk to at most nine tenths of the screen's available area.
 */
#include "app/userguidewnd.h"

#include "platform/formdialog.h"
#include "platform/language.h"
#include "resources/translate.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tovanel::ui {

// Qt::Window makes it a top-level window of its own even though it has a parent.
CUserGuideWnd::CUserGuideWnd(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("userGuide"));
    setWindowTitle(uiText("Guide", TOVANEL_TR("Guide", "Kullanım kılavuzu")));
    // Not modal: the guide stays open while the user follows it in the editor.
    setModal(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("guideText"));
    m_browser->setOpenExternalLinks(true);
    // MarkdownResource makes the browser render the source as Markdown rather than HTML.
    m_browser->setSource(QUrl(QString::fromLatin1(kGuideUrl)), QTextDocument::MarkdownResource);

    auto* close = new QPushButton(uiText("Dialog", kOkText), this);
    close->setObjectName(QStringLiteral("idok"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(close, 0, Qt::AlignRight);

    // Wide enough for the screenshots, never beyond the screen.
    QSize size(820, 700);
    // When the available area is 1366 x 768, nine tenths is 1229 x 691, so the size becomes 820 x
    // 691.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

} // namespace tovanel::ui
