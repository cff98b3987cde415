/*
 * Reads, writes and deletes one keyring entry, named by service and key, through QtKeychain's
 * asynchronous jobs. Each call starts a job and returns at once. The callback runs later, when the
 * job's finished signal arrives on the event loop.
 */
#include "ui/TokenStore.h"
#include "core/text/CardText.h"
#include "ui/CardTexts.h"

#include <qt6keychain/keychain.h>

namespace {
const char* const kNoKeyring =
    CARD_TEXT("Card", "No keyring answers here, so the token is not kept: paste it each time.");
}  // namespace

void TokenStore::load(std::function<void(const QString&, const QString&)> done) const {
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(key_);
    // The job is the connection's context object, so the lambda, and the callback it owns, stays
    // tied to that job.
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
        // A missing entry is not a problem: the callback gets an empty token and an empty problem.
        // Any other error is reported as the keyring not answering.
        if (job->error() == QKeychain::NoError)
            done(job->textData(), {});
        else if (job->error() == QKeychain::EntryNotFound)
            done({}, {});
        else
            done({}, CardText(kNoKeyring));
    });
    job->start();
}

void TokenStore::save(const QString& token, std::function<void(const QString&)> done) const {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(key_);
    job->setTextData(token);
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
        // Any write error gives the same message as a failed read.
        done(job->error() == QKeychain::NoError ? QString() : CardText(kNoKeyring));
    });
    job->start();
}

// No callback is taken, so a failed delete goes unreported.
void TokenStore::forget() const {
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(key_);
    job->start();
}
