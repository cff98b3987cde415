// The card's own language: see CardLanguage.h.
#include "ui/CardLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <string>
#include <string_view>

#include "core/rules/Languages.h"

namespace {
// File name prefixes of the translations; the language code and the .qm suffix follow, as in
// lexitile_card_de.qm.
const char* const kCardFile = "lexitile_card_";
const char* const kLiveWindowFile = "lexitile_";
// The language of the card made last, as read by Shown(). It lives at file level, so every
// CardLanguage shares it, and each one that is destroyed sets it back to "en".
QString shown = QStringLiteral("en");

// The desktop's languages, most wanted first: "de_DE" gives "de".
QStringList desktopLanguages() {
    QStringList codes;
    for (QString language : QLocale::system().uiLanguages()) {
        // Keeps the part before the first hyphen, lowercased: "de-DE" gives "de", and a later
        // "de-AT" adds nothing, since "de" is already in the list.
        language = language.section(QLatin1Char('-'), 0, 0).toLower();
        if (!codes.contains(language))
            codes << language;
    }
    return codes;
}

// As Options > Language names it: "Deutsch", "Español".
QString nameOf(const QString& code) {
    const std::string_view name = lexitile::LanguageOf(code.toStdString()).name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}
}  // namespace

const QString CardLanguage::kBuiltIn = QStringLiteral(":/i18n");

QList<CardLanguage::Choice> CardLanguage::Choices(const QString& folder) {
    QList<Choice> choices = {{QStringLiteral("en"), QStringLiteral("English")}};
    const QStringList files =
        QDir(folder).entryList({QString::fromLatin1(kCardFile) + "*.qm"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // A file named "lexitile_card_de.qm" gives the code "de": the prefix is cut off, and so is
        // everything from the first dot on.
        const QString code = file.mid(qsizetype(qstrlen(kCardFile))).section('.', 0, 0);
        choices.push_back({code, nameOf(code)});
    }
    return choices;
}

CardLanguage::CardLanguage(const QString& chosen, const QString& folder) {
    // Tries each wanted language in order and stops at the first one that is English or whose card
    // translation loads.
    const QStringList wanted = chosen.isEmpty() ? desktopLanguages() : QStringList{chosen};
    for (const QString& code : wanted) {
        if (code == QLatin1String("en"))
            return;  // English is the texts themselves
        auto card = std::make_unique<QTranslator>();
        // A missing or damaged file is refused by load(): the next wish, else English.
        if (!card->load(QString::fromLatin1(kCardFile) + code, folder))
            continue;
        code_ = code;
        shown = code;
        QCoreApplication::installTranslator(card.get());
        installed_.push_back(std::move(card));
        // The live window's translation and Qt's own are each optional: a missing one leaves those
        // texts untranslated, while the card's language still counts as chosen.
        auto window = std::make_unique<QTranslator>();
        if (window->load(QString::fromLatin1(kLiveWindowFile) + code, folder)) {
            QCoreApplication::installTranslator(window.get());
            installed_.push_back(std::move(window));
        }
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            installed_.push_back(std::move(qt));
        }
        return;
    }
}

CardLanguage::~CardLanguage() {
    // Removes only the translators this object installed.
    for (const auto& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
    shown = QStringLiteral("en");
}

QString CardLanguage::Shown() {
    return shown;
}
