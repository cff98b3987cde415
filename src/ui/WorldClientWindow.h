#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace lexitile {
class PracticeWorld;
}

// The practice world's window: the chat transcript, the host avatar's name, and a line to
// type as any player, in public or as a private message (ESP) to the host.
class WorldClientWindow : public QWidget {
    Q_OBJECT
public:
    explicit WorldClientWindow(lexitile::PracticeWorld& world, QWidget* parent = nullptr);

    // Places the window just right of the given frame.
    void placeBeside(const QRect& frame);

    QPlainTextEdit* transcript() const { return transcript_; }

private:
    void buildTranscript();
    void buildHostRow();
    void buildPlayerRow();
    void showLine(const std::string& line);
    void send();
    void applyHostName();

    lexitile::PracticeWorld& world_;
    QPlainTextEdit* transcript_ = nullptr;
    QLineEdit* hostName_ = nullptr;
    QLineEdit* playerName_ = nullptr;
    QLineEdit* message_ = nullptr;
    QRadioButton* asEsp_ = nullptr;
    QRadioButton* inPublic_ = nullptr;
    QLabel* problem_ = nullptr;
};
