#pragma once

// The language of the card's own texts: the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
// unless the host chose one (Options > Card language, kept in lexitile-extras.ini). Installing
// it loads the card's translation, the live page window's and Qt's own (the Yes and No of a
// box); a language with no card translation, or a file that cannot be read, leaves the card
// in English.

#include <QList>
#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

class CardLanguage {
public:
    // Where the program keeps its compiled translations (built in).
    static const QString kBuiltIn;

    struct Choice {
        QString code;  // "de"; "en" for English
        QString name;  // in the language itself: "Deutsch"
        bool operator==(const Choice&) const = default;
    };
    // English and every language the card is translated into, in that order.
    static QList<Choice> Choices(const QString& folder = kBuiltIn);

    // Installs the translators for the host's choice: empty is the desktop's language.
    explicit CardLanguage(const QString& chosen, const QString& folder = kBuiltIn);
    ~CardLanguage();
    CardLanguage(const CardLanguage&) = delete;
    CardLanguage& operator=(const CardLanguage&) = delete;

    // The language the card shows ("de"), "en" when English.
    const QString& code() const { return code_; }
    // The language of the card made last, for the windows that show a text of their own per
    // language (the help): "en" before any.
    static QString Shown();

private:
    QString code_ = QStringLiteral("en");
    std::vector<std::unique_ptr<QTranslator>> installed_;
};
