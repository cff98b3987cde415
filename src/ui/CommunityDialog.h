#pragma once

// Options > "Community server...": where the community's PostgreSQL server is and how this
// card logs in, with "Test connection", which says plainly what went wrong. An empty host
// means no server: the card keeps its rounds on this computer only.

#include <QDialog>

#include "engines/community/CommunitySettings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CommunityDialog : public QDialog {
public:
    CommunityDialog(const lexitile::CommunitySettings& current, QWidget* parent);

    lexitile::CommunitySettings settings() const;
    // What "Test connection" last said, for the screen test.
    QLabel* testResult() const { return result_; }

private:
    void testConnection();
    void hostEdited();

    QLineEdit* host_;
    QSpinBox* port_;
    QLineEdit* database_;
    QLineEdit* user_;
    QLineEdit* password_;
    QComboBox* tls_;
    QPushButton* test_;
    QLabel* result_;
    bool tlsChosen_ = false;  // the host picked a mode: a new host name no longer changes it
};
