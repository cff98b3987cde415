#include "ui/WorldClientWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "engines/PracticeWorld.h"
#include "ui/CardIcon.h"

namespace {
const char* const kTitle = "Practice world";

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

WorldClientWindow::WorldClientWindow(lexitile::PracticeWorld& world, QWidget* parent)
    : QWidget(parent, Qt::Window), world_(world) {
    setObjectName("WorldClientWindow");
    setWindowTitle(kTitle);
    setWindowIcon(CardIcon());
    new QVBoxLayout(this);
    buildTranscript();
    buildHostRow();
    buildPlayerRow();
    resize(520, 420);

    for (const auto& line : world_.lines())
        showLine(line);
    world_.onLine = [this](const std::string& line) { showLine(line); };
}

void WorldClientWindow::buildTranscript() {
    transcript_ = new QPlainTextEdit(this);
    transcript_->setObjectName("Transcript");
    transcript_->setAccessibleName("Chat");
    transcript_->setReadOnly(true);
    transcript_->setMaximumBlockCount(static_cast<int>(lexitile::PracticeWorld::kMaxLines));
    layout()->addWidget(transcript_);
}

void WorldClientWindow::buildHostRow() {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel("Host avatar:", this);
    hostName_ = new QLineEdit(fromUtf8(world_.hostName()), this);
    hostName_->setObjectName("HostName");
    hostName_->setAccessibleName("Host avatar name");
    label->setBuddy(hostName_);
    row->addWidget(label);
    row->addWidget(hostName_, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(hostName_, &QLineEdit::editingFinished, this, &WorldClientWindow::applyHostName);
}

void WorldClientWindow::buildPlayerRow() {
    auto* grid = new QGridLayout;
    playerName_ = new QLineEdit(this);
    playerName_->setObjectName("PlayerName");
    playerName_->setAccessibleName("Player name");
    playerName_->setPlaceholderText("Player");
    message_ = new QLineEdit(this);
    message_->setObjectName("Message");
    message_->setAccessibleName("Message");
    message_->setPlaceholderText("words to send");
    asEsp_ = new QRadioButton("ESP to host", this);
    asEsp_->setObjectName("AsEsp");
    asEsp_->setChecked(true);
    inPublic_ = new QRadioButton("Say in public", this);
    inPublic_->setObjectName("InPublic");
    auto* sendButton = new QPushButton("Send", this);
    sendButton->setObjectName("Send");
    problem_ = new QLabel(this);
    problem_->setObjectName("Problem");

    grid->addWidget(playerName_, 0, 0);
    grid->addWidget(message_, 0, 1);
    grid->addWidget(sendButton, 0, 2);
    grid->addWidget(asEsp_, 1, 0);
    grid->addWidget(inPublic_, 1, 1);
    grid->addWidget(problem_, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);

    connect(sendButton, &QPushButton::clicked, this, &WorldClientWindow::send);
    connect(message_, &QLineEdit::returnPressed, this, &WorldClientWindow::send);
}

void WorldClientWindow::placeBeside(const QRect& frame) {
    move(frame.right() + 8, frame.top());
}

void WorldClientWindow::showLine(const std::string& line) {
    QScrollBar* bar = transcript_->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    transcript_->appendPlainText(fromUtf8(line));
    if (atEnd)
        bar->setValue(bar->maximum());
}

void WorldClientWindow::send() {
    const std::string name = playerName_->text().toStdString();
    const std::string text = message_->text().toStdString();
    const std::string problem =
        asEsp_->isChecked() ? world_.esp(name, text) : world_.speak(name, text);
    problem_->setText(QString::fromStdString(problem));
    if (problem.empty())
        message_->clear();
}

void WorldClientWindow::applyHostName() {
    if (world_.setHostName(hostName_->text().toStdString())) {
        problem_->clear();
    } else {
        problem_->setText("The host avatar's name cannot be empty or hold a colon.");
    }
    hostName_->setText(fromUtf8(world_.hostName()));
}
