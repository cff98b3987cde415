#pragma once

// The card's part for the community's server: Options > "Community server...", the server's
// settings (lexitile-community.ini in the settings folder, never the password), the password
// in the desktop's keyring (asked each session where no keyring answers), the status line
// while rounds wait, and the community tab of the results window.

#include <QObject>
#include <QPointer>
#include <QString>

#include "engines/community/CommunityResults.h"

class CommunityPanel;
class Lexitile;
class ResultsWindow;

// The server as the settings folder's lexitile-community.ini names it, without its password.
lexitile::CommunitySettings ReadCommunitySettings(const std::string& settingsDir);
// The server's password from the desktop's keyring, waiting for the keyring's answer (for the
// command line, which has no window); empty when none is kept or no keyring answers.
QString CommunityPasswordNow(const QString& keyringService = "lexitile");

class CommunityView : public QObject {
public:
    static constexpr const char* kSettingsFile = "lexitile-community.ini";

    CommunityView(Lexitile& card, lexitile::CommunityResults& results,
                  QString keyringService = "lexitile");

    // Reads the saved server and its password, then starts taking rounds to it.
    void start();
    // Options > "Community server...".
    void openDialog();
    // Gives a results window just opened its community tab, when a server is set.
    void addTabTo(ResultsWindow* window);

private:
    void apply(const lexitile::CommunitySettings& settings);
    void showStatus(const lexitile::CommunityPushStatus& status);
    lexitile::CommunitySettings readSettings() const;
    void writeSettings(const lexitile::CommunitySettings& settings) const;
    void askPassword(lexitile::CommunitySettings settings, const QString& why);

    Lexitile& card_;
    lexitile::CommunityResults& results_;
    QString keyringService_;
    QPointer<CommunityPanel> panel_;
    QString shownStatus_;  // what this view last put in the status line
};
