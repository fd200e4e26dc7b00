#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <QVariant>

#include <optional>
#include <set>
#include <string_view>

namespace tovanel::ui {

// The editor's interfaces. Turkish and English show every text from their
// catalogue; Original shows the texts exactly as the tables hold them, the
// original's Turkish with its English messages. Qt's own buttons and dialogs
// are Turkish in Turkish and Original.
enum class Language { Turkish, English, Original };

// "tr", "en" or "original" (any case); nothing for anything else.
std::optional<Language> parseLanguage(const QString& code);
QString languageCode(Language language);

// The language of a run: the command line's choice for this run, else the
// one remembered in the settings, else the system locale (Turkish for a
// Turkish locale, English for any other).
Language chooseLanguage(const std::optional<QString>& commandLine, const QVariant& remembered,
                        const QLocale& system);

// The settings key that remembers the choice made in the menu.
inline constexpr char kLanguageSettingsKey[] = "Language";

// Installs and swaps the translators. Qt sends every widget a LanguageChange
// event when a translator comes or goes, so the switch shows at once.
class LanguageSwitch final {
  public:
    static LanguageSwitch& instance();

    // False when a catalogue could not be loaded; the language is then
    // switched as far as it could be (the texts stay as in the tables).
    // Until the first call the texts are the tables' own (Original).
    bool apply(Language language);
    Language current() const { return m_current; }

    // `source` in the shown language, looked up under `context`. A text
    // without an entry is shown as it is and, unless the language is
    // Original, remembered as missing.
    QString text(const char* context, std::string_view source, const char* use = nullptr);
    // True when the installed catalogue has an entry for it.
    bool hasEntry(const char* context, std::string_view source, const char* use = nullptr) const;
    const std::set<QString>& missing() const { return m_missing; }
    void clearMissing() { m_missing.clear(); }

  private:
    LanguageSwitch() = default;
    Language m_current = Language::Original;
    QTranslator m_app;
    QTranslator m_qt;
    bool m_appInstalled = false;
    bool m_qtInstalled = false;
    std::set<QString> m_missing;
};

// Short form of LanguageSwitch::instance().text().
QString uiText(const char* context, std::string_view source, const char* use = nullptr);

} // namespace tovanel::ui
