// The card's part for the community's server: see CommunityView.h.
#include "ui/CommunityView.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>

#include "core/text/CardText.h"
#include "engines/community/CommunityTexts.h"
#include "ui/CardTexts.h"
#include "ui/CommunityDialog.h"
#include "ui/CommunityPanel.h"
#include "ui/Lexitile.h"
#include "ui/ResultsWindow.h"
#include "ui/TokenStore.h"

namespace {
// The password lives only in the keyring, under this key.
const char* const kPasswordKey = "community-password";
const char* const kTab = CARD_TEXT("Card", "Community");
const char* const kAskTitle = CARD_TEXT("Card", "Community server");
const char* const kAsk = CARD_TEXT("Card", "Password of %1 on the community server %2:");
const char* const kNoKeyring = CARD_TEXT(
    "Card", "No keyring answers here, so the community server's password is asked each session.");

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
}  // namespace

// Parented to the card, so it goes with the window; the menu item is added only where the card has
// a menu named "otheropts".
CommunityView::CommunityView(Lexitile& card, lexitile::CommunityResults& results,
                             QString keyringService)
    : QObject(&card), card_(card), results_(results), keyringService_(std::move(keyringService)) {
    if (auto* options = card_.findChild<QMenu*>("otheropts")) {
        QAction* item = options->addAction(CardText(CARD_TEXT("Card", "Community server...")));
        item->setObjectName("communityserver");
        connect(item, &QAction::triggered, this, [this] { openDialog(); });
    }
}

lexitile::CommunitySettings ReadCommunitySettings(const std::string& settingsDir) {
    QSettings file(qs(settingsDir) + CommunityView::kSettingsFile, QSettings::IniFormat);
    lexitile::CommunitySettings settings;
    settings.host = file.value("server/host").toString().toStdString();
    // An unset port reads as 5432, PostgreSQL's usual port; other unset keys read as empty.
    settings.port = file.value("server/port", 5432).toInt();
    settings.database = file.value("server/database").toString().toStdString();
    settings.user = file.value("server/user").toString().toStdString();
    settings.tlsMode = file.value("server/tls").toString().toStdString();
    // None chosen: the dialog and the connection take the default for the host.
    if (!lexitile::IsTlsMode(settings.tlsMode))
        settings.tlsMode.clear();
    return settings;
}

// Waits until the keyring answers: when load() answers at once, done is set and exec() is skipped,
// since the quit() already made would not end a later exec().
QString CommunityPasswordNow(const QString& keyringService) {
    QString kept;
    QEventLoop answered;
    bool done = false;
    TokenStore(keyringService, kPasswordKey).load([&](const QString& password, const QString&) {
        kept = password;
        done = true;
        answered.quit();
    });
    if (!done)
        answered.exec();
    return kept;
}

lexitile::CommunitySettings CommunityView::readSettings() const {
    return ReadCommunitySettings(card_.card().settingsDir);
}

void CommunityView::writeSettings(const lexitile::CommunitySettings& settings) const {
    // Everything but the password, which only the keyring keeps.
    QSettings file(qs(card_.card().settingsDir) + kSettingsFile, QSettings::IniFormat);
    file.setValue("server/host", qs(settings.host));
    file.setValue("server/port", settings.port);
    file.setValue("server/database", qs(settings.database));
    file.setValue("server/user", qs(settings.user));
    file.setValue("server/tls", qs(settings.tlsMode));
}

void CommunityView::start() {
    lexitile::CommunitySettings settings = readSettings();
    // Without a server nothing is configured and no password is asked.
    if (!settings.isSet())
        return;
    TokenStore(keyringService_, kPasswordKey)
        .load([this, settings](const QString& password, const QString& problem) mutable {
            if (!password.isEmpty()) {
                settings.password = password.toStdString();
                apply(settings);
            } else {
                // The keyring's problem is shown above the question; an empty keyring with no
                // problem asks without it.
                askPassword(settings, problem.isEmpty() ? QString() : CardText(kNoKeyring));
            }
        });
}

// Modal; cancelling keeps the password the settings came with.
void CommunityView::askPassword(lexitile::CommunitySettings settings, const QString& why) {
    bool given = false;
    const QString asked = (why.isEmpty() ? QString() : why + "\n") +
                          CardText(kAsk).arg(qs(settings.user), qs(settings.host));
    const QString password = QInputDialog::getText(&card_, CardText(kAskTitle), asked,
                                                   QLineEdit::Password, QString(), &given);
    if (given)
        settings.password = password.toStdString();
    // Without it the rounds still wait in the outbox, and the status line says so.
    apply(settings);
}

void CommunityView::apply(const lexitile::CommunitySettings& settings) {
    QPointer<CommunityView> view(this);
    // Heard on the pushing thread, shown on the window's; the view may be gone by then (the
    // thread stops after the window, at the end of the run).
    results_.configure(settings, [view](const lexitile::CommunityPushStatus& status) {
        QMetaObject::invokeMethod(qApp, [view, status] {
            if (view)
                view->showStatus(status);
        });
    });
    // With no server nothing will report, so the status line is cleared here by an empty status.
    if (!settings.isSet())
        showStatus({});
}

void CommunityView::showStatus(const lexitile::CommunityPushStatus& status) {
    if (panel_)
        panel_->setPushStatus(status);
    // Empty when nothing waits; an unchanged text does nothing more.
    const QString text =
        status.waiting > 0 ? qs(lexitile::RoundsWaitingText(status.waiting)) : QString();
    if (text == shownStatus_)
        return;
    // When nothing waits any more, the line is cleared only if it still holds what this view last
    // put there.
    card_.run([&] {
        // Only what this view put there is taken away; another message stays.
        if (!text.isEmpty() || qs(card_.card().statusText) == shownStatus_)
            card_.card().statusText = text.toStdString();
    });
    // Remembered even when another message kept the status line, so a later clear still compares
    // against this view's own text.
    shownStatus_ = text;
}

void CommunityView::openDialog() {
    // Prefers the settings in use; the file is read only when none are set.
    lexitile::CommunitySettings current = results_.settings();
    if (!current.isSet())
        current = readSettings();
    CommunityDialog dialog(current, &card_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const lexitile::CommunitySettings chosen = dialog.settings();
    // The file is written first; the keyring then saves a given password, forgets it when the
    // server is removed, and keeps the old one when the server is set with an empty password.
    writeSettings(chosen);
    if (chosen.isSet() && !chosen.password.empty()) {
        QPointer<CommunityView> view(this);
        TokenStore(keyringService_, kPasswordKey)
            .save(qs(chosen.password), [view](const QString& problem) {
                // A keyring that refuses the password is told on the status line.
                if (view && !problem.isEmpty())
                    view->card_.run([&] { view->card_.card().statusText = kNoKeyring; });
            });
    } else if (!chosen.isSet()) {
        TokenStore(keyringService_, kPasswordKey).forget();
    }
    // Applied with the dialog's password whatever the keyring answers.
    apply(chosen);
}

void CommunityView::addTabTo(ResultsWindow* window) {
    const lexitile::CommunitySettings& settings = results_.settings();
    // No tab without a window or a server in use.
    if (!window || !settings.isSet())
        return;
    // Made without a parent: addTab() gives it to the tab widget.
    auto* panel = new CommunityPanel(settings);
    // The panel starts from the current push status; later ones reach it through showStatus() by
    // panel_.
    panel->setPushStatus(results_.pushStatus());
    window->tabs()->addTab(panel, CardText(kTab));
    panel_ = panel;
}
