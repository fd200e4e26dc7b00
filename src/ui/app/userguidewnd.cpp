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

CUserGuideWnd::CUserGuideWnd(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("userGuide"));
    // Not modal: the guide stays open while the user follows it in the editor.
    setModal(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("guideText"));
    m_browser->setOpenExternalLinks(true);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("idok"));
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    showLanguage();

    // Wide enough for the screenshots, never beyond the screen.
    QSize size(820, 700);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

void CUserGuideWnd::showLanguage() {
    setWindowTitle(uiText("Guide", TOVANEL_TR("Guide", "Kullanım kılavuzu")));
    m_close->setText(uiText("Dialog", kOkText));
    const bool english = LanguageSwitch::instance().current() == Language::English;
    const QUrl guide(QString::fromLatin1(english ? kEnglishGuideUrl : kGuideUrl));
    if (m_browser->source() != guide)
        m_browser->setSource(guide, QTextDocument::MarkdownResource);
}

void CUserGuideWnd::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        showLanguage();
}

} // namespace tovanel::ui
