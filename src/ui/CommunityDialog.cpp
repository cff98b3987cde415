// The community server's settings: see CommunityDialog.h.
#include "ui/CommunityDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <thread>

#include "core/text/CardText.h"
#include "engines/community/CommunityStore.h"
#include "ui/CardTexts.h"

namespace {
// These texts stay in English and are translated by CardText() each time they are shown.
const char* const kTitle = CARD_TEXT("Card", "Community server");
const char* const kIntro = CARD_TEXT(
    "Card",
    "Share one season with your community's other hosts. Every round stays on this computer "
    "too; leave the host empty to keep them here only.");
const char* const kTesting = CARD_TEXT("Card", "Trying the server...");
const char* const kWorks = CARD_TEXT("Card", "Connected: this card can keep its rounds there.");
// PostgreSQL's sslmode names, offered in this order; the chosen one is kept as written.
const char* const kModes[] = {"verify-full", "verify-ca", "require", "prefer", "disable"};
}  // namespace

CommunityDialog::CommunityDialog(const lexitile::CommunitySettings& current, QWidget* parent)
    : QDialog(parent) {
    setObjectName("CommunityDialog");
    setWindowTitle(CardText(kTitle));
    auto* intro = new QLabel(CardText(kIntro));
    intro->setWordWrap(true);
    host_ = new QLineEdit(QString::fromStdString(current.host));
    host_->setObjectName("CommunityHost");
    port_ = new QSpinBox;
    port_->setObjectName("CommunityPort");
    // A port outside 1 to 65535 in the saved settings is clamped by the spin box.
    port_->setRange(1, 65535);
    port_->setValue(current.port);
    database_ = new QLineEdit(QString::fromStdString(current.database));
    database_->setObjectName("CommunityDatabase");
    user_ = new QLineEdit(QString::fromStdString(current.user));
    user_->setObjectName("CommunityUser");
    password_ = new QLineEdit(QString::fromStdString(current.password));
    password_->setObjectName("CommunityPassword");
    password_->setEchoMode(QLineEdit::Password);
    tls_ = new QComboBox;
    tls_->setObjectName("CommunityTls");
    for (const char* mode : kModes)
        tls_->addItem(mode);
    // An empty saved mode means the host never chose one: the combo shows the default for the
    // saved host, and tlsChosen_ stays false so a new host name can still change it.
    tlsChosen_ = !current.tlsMode.empty();
    tls_->setCurrentText(QString::fromStdString(
        tlsChosen_ ? current.tlsMode : lexitile::DefaultTlsMode(current.host)));
    test_ = new QPushButton(CardText(CARD_TEXT("Card", "Test &connection")));
    test_->setObjectName("CommunityTest");
    result_ = new QLabel;
    result_->setObjectName("CommunityTestResult");
    result_->setWordWrap(true);
    // Selectable so that a failure the server gave can be copied.
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* form = new QFormLayout;
    form->addRow(CardText(CARD_TEXT("Card", "&Host:")), host_);
    form->addRow(CardText(CARD_TEXT("Card", "P&ort:")), port_);
    form->addRow(CardText(CARD_TEXT("Card", "&Database:")), database_);
    form->addRow(CardText(CARD_TEXT("Card", "&User:")), user_);
    form->addRow(CardText(CARD_TEXT("Card", "Pass&word:")), password_);
    form->addRow(CardText(CARD_TEXT("Card", "&TLS:")), tls_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(test_);
    layout->addWidget(result_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The same signal is connected on every construction; the lambdas run on this dialog's thread.
    connect(test_, &QPushButton::clicked, this, [this] { testConnection(); });
    connect(host_, &QLineEdit::editingFinished, this, [this] { hostEdited(); });
    // activated fires only on the user's choice, not on setCurrentText(), so the changes made by
    // hostEdited() never mark the mode as chosen.
    connect(tls_, &QComboBox::activated, this, [this] { tlsChosen_ = true; });
    // 440 pixels wide and as tall as the layout asks.
    resize(440, sizeHint().height());
}

// Runs when editing ends, by Enter or by leaving the field.
void CommunityDialog::hostEdited() {
    // Checked certificates unless the server is this machine, until the host chooses.
    if (!tlsChosen_)
        tls_->setCurrentText(QString::fromStdString(
            lexitile::DefaultTlsMode(host_->text().trimmed().toStdString())));
}

// Host, database and user are trimmed; the password is kept exactly, spaces included.
lexitile::CommunitySettings CommunityDialog::settings() const {
    lexitile::CommunitySettings out;
    out.host = host_->text().trimmed().toStdString();
    out.port = port_->value();
    out.database = database_->text().trimmed().toStdString();
    out.user = user_->text().trimmed().toStdString();
    out.password = password_->text().toStdString();
    out.tlsMode = tls_->currentText().toStdString();
    return out;
}

// Tries what the form holds now, not the saved settings.
void CommunityDialog::testConnection() {
    const lexitile::CommunitySettings tried = settings();
    // Settings that isSet() refuses start no thread: only the hint is shown.
    if (!tried.isSet()) {
        result_->setText(
            CardText(CARD_TEXT("Card", "Fill in the host, the database and the user first.")));
        return;
    }
    // The button stays off until the answer arrives, so this dialog runs one test at a time.
    test_->setEnabled(false);
    result_->setText(CardText(kTesting));
    // Off the window's thread: a server that does not answer takes seconds to give up on, and
    // the round goes on meanwhile.
    QPointer<CommunityDialog> dialog(this);
    // The thread gets its own copy of the settings and is detached, so it may outlive the dialog;
    // the QPointer tells whether the dialog still exists.
    std::thread([dialog, tried] {
        lexitile::CommunityStore store(tried);
        // open() gives the reason it failed, shown as it came, or nothing when it connected.
        const std::optional<std::string> why = store.open();
        const QString said = why ? QString::fromStdString(*why) : CardText(kWorks);
        // With qApp as context the lambda runs on the application's thread, the only one that may
        // touch the widgets; a dialog closed and destroyed meanwhile makes it do nothing.
        QMetaObject::invokeMethod(qApp, [dialog, said] {
            if (!dialog)
                return;
            dialog->result_->setText(said);
            dialog->test_->setEnabled(true);
        });
    }).detach();
}
