#pragma once

// The results window's "Community" tab: tonight's rounds across every host (each naming its
// host and world), this season's and all time's leaderboards, a player being a name in a
// world. It follows the server as hosts keep rounds (CommunityWatcher) and says when it is
// not up to date: this card's rounds waiting, or the server out of reach.

#include <QWidget>
#include <memory>

#include "engines/community/CommunityPusher.h"
#include "engines/community/CommunityWatcher.h"

class LeaderboardModel;
class QLabel;
class QTabWidget;
class QTableView;
class QTableWidget;

class CommunityPanel : public QWidget {
public:
    explicit CommunityPanel(const lexitile::CommunitySettings& settings, QWidget* parent = nullptr);
    ~CommunityPanel() override;

    // This card's rounds waiting for the server.
    void setPushStatus(const lexitile::CommunityPushStatus& status);

    QLabel* note() const { return note_; }
    QTableWidget* rounds() const { return rounds_; }
    QTableView* leaders(int which) const { return tables_[which]; }

private:
    void showViews(const lexitile::CommunityViews& views);
    void sayNote();

    QLabel* note_;
    QTabWidget* tabs_;
    QTableWidget* rounds_;
    LeaderboardModel* models_[2]{};
    QTableView* tables_[2]{};
    lexitile::CommunityPushStatus pushStatus_;
    std::string readProblem_;
    bool read_ = false;
    std::unique_ptr<lexitile::CommunityWatcher> watcher_;  // last: stopped first
};
