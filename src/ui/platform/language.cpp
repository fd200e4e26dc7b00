#include "platform/language.h"

#include "listprint.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tovanel::ui {

std::optional<Language> parseLanguage(const QString& code) {
    const QString c = code.trimmed().toLower();
    if (c == QLatin1String("tr"))
        return Language::Turkish;
    if (c == QLatin1String("en"))
        return Language::English;
    if (c == QLatin1String("original"))
        return Language::Original;
    return std::nullopt;
}

QString languageCode(Language language) {
    switch (language) {
    case Language::Turkish:
        return QStringLiteral("tr");
    case Language::English:
        return QStringLiteral("en");
    case Language::Original:
        break;
    }
    return QStringLiteral("original");
}

Language chooseLanguage(const std::optional<QString>& commandLine, const QVariant& remembered,
                        const QLocale& system) {
    if (commandLine)
        if (const auto l = parseLanguage(*commandLine))
            return *l;
    if (remembered.isValid())
        if (const auto l = parseLanguage(remembered.toString()))
            return *l;
    return system.language() == QLocale::Turkish ? Language::Turkish : Language::English;
}

LanguageSwitch& LanguageSwitch::instance() {
    static LanguageSwitch s;
    return s;
}

bool LanguageSwitch::apply(Language language) {
    if (m_appInstalled)
        QCoreApplication::removeTranslator(&m_app);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    m_appInstalled = m_qtInstalled = false;
    m_current = language;
    m_missing.clear();
    bool ok = true;
    if (language != Language::Original) {
        // The tables hold the original's texts; Turkish and English come from
        // their catalogues.
        ok = m_app.load(QString::fromLatin1(language == Language::English ? print::kEnglishCatalogue
                                                                          : print::kTurkishCatalogue));
        if (ok)
            m_appInstalled = QCoreApplication::installTranslator(&m_app);
    }
    // Qt's own texts (standard buttons, the file dialog, the context menu of
    // a text field) come from Qt's catalogue of the interface's language: the
    // Turkish one under the original's texts too, and the English one (its
    // plural forms) for English, whatever the system's language.
    const QLocale qtLocale = language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                           : QLocale(QLocale::Turkish, QLocale::Turkey);
    const bool qtLoaded = m_qt.load(qtLocale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ok = ok && qtLoaded;
    // An empty catalogue (Debian's English one may hold nothing) changes no
    // text; Qt would keep it installed yet say it was not.
    if (qtLoaded && !m_qt.isEmpty())
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
    if (!m_appInstalled && !m_qtInstalled) {
        // No translator came or went, so Qt sends no change event: send one,
        // as the switch back to the tables' texts must still show.
        QEvent change(QEvent::LanguageChange);
        if (QCoreApplication::instance())
            QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    return ok;
}

bool LanguageSwitch::hasEntry(const char* context, std::string_view source, const char* use) const {
    if (!m_appInstalled)
        return false;
    const QByteArray key(source.data(), static_cast<qsizetype>(source.size()));
    return !m_app.translate(context, key.constData(), use).isNull();
}

QString LanguageSwitch::text(const char* context, std::string_view source, const char* use) {
    const QByteArray key(source.data(), static_cast<qsizetype>(source.size()));
    if (m_current != Language::Original) {
        const QString t = m_appInstalled ? m_app.translate(context, key.constData(), use) : QString();
        if (!t.isNull())
            return t;
        QString name = QString::fromUtf8(context) + QLatin1String(": ") + QString::fromUtf8(key);
        if (use)
            name += QLatin1String(" (") + QString::fromUtf8(use) + QLatin1Char(')');
        m_missing.insert(name);
    }
    return QString::fromUtf8(key);
}

QString uiText(const char* context, std::string_view source, const char* use) {
    return LanguageSwitch::instance().text(context, source, use);
}

} // namespace tovanel::ui
