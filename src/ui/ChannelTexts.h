#pragma once

// What the card says to the players, translated: the core's TextsPort port over Qt Linguist's
// compiled files (lexitile_<language>.qm), one translator per language, so the channel speaks
// the game's language whatever language the card itself shows. A language whose file is
// missing or cannot be read speaks English.

#include <QString>
#include <QTranslator>
#include <map>
#include <memory>
#include <string>

#include "core/shell/TextsPort.h"

class ChannelTexts : public lexitile::TextsPort {
public:
    // Where the program keeps its compiled translations (built in).
    static const QString kBuiltIn;

    // Reads every language's file from the folder (a resource path or a directory).
    explicit ChannelTexts(const QString& folder = kBuiltIn);

    std::string translation(std::string_view language, const char* context, const char* source,
                            int n) const override;

    // Whether the language's file was read.
    bool has(std::string_view language) const;

private:
    std::map<std::string, std::unique_ptr<QTranslator>, std::less<>> translators_;
};
