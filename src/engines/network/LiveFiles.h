#pragma once

// What the live page's server hands out: the page's files by path, and the card's latest
// state (JSON) that a new stream starts with. Lives on the server's thread.

#include <QByteArray>
#include <QHash>

namespace lexitile {

class LiveFiles {
public:
    struct File {
        QByteArray type;  // the Content-Type
        QByteArray body;
    };

    void put(const QByteArray& path, File file) { files_.insert(path, std::move(file)); }
    // Nothing for a path the server does not hold.
    const File* find(const QByteArray& path) const {
        const auto found = files_.constFind(path);
        return found == files_.constEnd() ? nullptr : &found.value();
    }

    QByteArray state;  // the card's latest, as JSON ("" before the first)

private:
    QHash<QByteArray, File> files_;
};

}  // namespace lexitile
