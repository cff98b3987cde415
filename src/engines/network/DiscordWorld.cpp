/*
 * Runs one bot through DiscordGateway and DiscordRest and links it to the card's calls: lines the
 * card says become channel messages, and players' answers become transcript lines. Gateway state
 * changes go through update into the world's own State. Dispatched events keep guilds_, with their
 * roles and channels, current, so channels() can list where the bot may post. DapiCommunicate
 * appends each line to the transcript at once and queues it; flush packs the queue into messages
 * for the chosen channel, only while InChannel and one batch at a time. Answers come as the slash
 * command or as direct messages, are counted once by id, named through nameFor, appended as "ESP
 * from" lines and acknowledged.
 */
#include "engines/network/DiscordWorld.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <algorithm>

#include "core/rules/Languages.h"
#include "core/shell/Speech.h"
#include "core/text/CodePage.h"
#include "core/text/Lines.h"
#include "engines/discord/DiscordPermissions.h"
#include "engines/discord/DiscordText.h"
#include "engines/irc/IrcText.h"

namespace lexitile {

namespace {
const char* const kGateway = "wss://gateway.discord.gg";
const char* const kApi = "https://discord.com/api/v10";

const char* const kGot = SAY_TEXT_N("Channel", "Got %1 words for round %2.");
const char* const kGotOne = SAY_TEXT("Channel", "Got 1 word for round %1.");
const char* const kNoRound = SAY_TEXT("Channel", "No round is running.");
const char* const kCommandHelp = SAY_TEXT("Discord", "Send your words to the host, privately");
const char* const kWordsHelp = SAY_TEXT("Discord", "Your words, with a space between each");
//: The slash command's name: small letters, no blanks, at most 32.
const char* const kAnswerName = SAY_TEXT("Discord", "answer");
//: The slash command's option: small letters, no blanks, at most 32.
const char* const kWordsName = SAY_TEXT("Discord", "words");
const char* const kDiscordContext = "Discord";

// Discord's locales for each of the game's languages (Discord has no European Portuguese).
struct DiscordLocale {
    const char* discord;
    const char* language;
};
// Both Spanish locales map to "es": languageOfLocale takes either one, and registerCommand puts
// the Spanish text under both keys.
constexpr DiscordLocale kLocales[] = {{"de", "de"},       {"fr", "fr"},      {"es-ES", "es"},
                                      {"es-419", "es"},   {"it", "it"},      {"nl", "nl"},
                                      {"pt-BR", "pt"},    {"sv-SE", "sv"},   {"pl", "pl"},
                                      {"en-US", "en_US"}, {"en-GB", "en_GB"}};

// The game's language for a player's Discord locale; empty for one the game does not speak.
std::string_view languageOfLocale(const QString& locale) {
    // An exact match only, so a bare "es" or "pt-PT" gives an empty language.
    for (const DiscordLocale& known : kLocales)
        if (locale == QLatin1String(known.discord))
            return known.language;
    return {};
}

const char* const kNotConnected = "Not connected";
const char* const kConnecting = "Connecting to Discord...";
const char* const kChoose = "Connected as %1: choose a channel";
const char* const kInChannel = "In #%1 on %2 as %3";
const char* const kLost = "Connection lost (%1); trying again soon";
const char* const kNotTaken = "Discord would not take a message: %1";
const char* const kNoCommand = "Could not register /answer: %1";
const char* const kWaitingMark = " (waiting to go out)";

// firstTime keeps at most this many ids; the 5001st id pushes out the oldest.
constexpr std::size_t kRemembered = 5000;  // interaction and message ids kept for dedupe

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Permission sets arrive as decimal strings; a missing or non-numeric value reads as 0.
quint64 bits(const QJsonValue& v) {
    return v.toString().toULongLong();
}

// Nothing the bot says may ping anyone, whatever a player's name holds.
QJsonObject noMentions() {
    return QJsonObject{{"parse", QJsonArray()}};
}

// A variable that is set and non-empty overrides the built-in URL; unset or empty uses the
// fallback.
QUrl fromEnvironment(const char* name, const char* fallback) {
    const QString set = QProcessEnvironment::systemEnvironment().value(name);
    return QUrl(set.isEmpty() ? QString(fallback) : set);
}
}  // namespace

QUrl DiscordWorld::GatewayUrl() {
    return fromEnvironment("LEXITILE_DISCORD_GATEWAY", kGateway);
}

QUrl DiscordWorld::ApiUrl() {
    return fromEnvironment("LEXITILE_DISCORD_API", kApi);
}

DiscordWorld::DiscordWorld() {
    flushTimer_.setSingleShot(true);
    QObject::connect(&flushTimer_, &QTimer::timeout, &context_, [this] { flush(); });
    gateway_.changed = [this] { gatewayChanged(); };
    gateway_.onDispatch = [this](const QString& type, const QJsonObject& data) {
        dispatched(type, data);
    };
}

// The callbacks are cleared first, so nothing calls back into the world while its members are
// destroyed. rest_.clear() aborts replies whose callbacks capture this.
DiscordWorld::~DiscordWorld() {
    changed = nullptr;
    onLine = nullptr;
    gateway_.changed = nullptr;
    gateway_.onDispatch = nullptr;
    rest_.clear();
}

// rest_ is cleared first, so no callback from a request made under the old token runs afterwards.
// That also drops any batch in flight, which is why sending_ goes back to 0. queue_ and lines_ are
// kept, so lines said while offline still go out.
void DiscordWorld::connectTo(const QString& token, const QString& guildId,
                             const QString& channelId) {
    rest_.clear();
    token_ = token;
    guildId_ = guildId;
    channelId_ = channelId;
    guilds_.clear();
    dropped_ = 0;
    problem_.clear();
    sending_ = 0;
    rest_.setBase(ApiUrl());
    rest_.setToken(token);
    gateway_.open(token, GatewayUrl());
}

// gateway_.close() sets Offline and fires gatewayChanged; the update here also reports the state
// after the token is cleared.
void DiscordWorld::disconnectFromServer() {
    gateway_.close();
    token_.clear();
    update();
}

// A new channel can make the world InChannel, so the queue gets a chance to go out. The command is
// registered only once the gateway is ready; until then gatewayChanged does it.
void DiscordWorld::choose(const QString& guildId, const QString& channelId) {
    guildId_ = guildId;
    channelId_ = channelId;
    problem_.clear();
    update();
    if (gateway_.state() == DiscordGateway::State::Ready)
        registerCommand();
    scheduleFlush();
}

void DiscordWorld::clearQueue() {
    queue_.clear();
    update();
}

void DiscordWorld::setProblem(QString problem) {
    problem_ = std::move(problem);
    if (changed)
        changed();
}

// Connecting and Identifying keep a Waiting state as it is, so the lost-connection reason stays
// shown until the gateway is Ready again. The queue is trimmed in every state but InChannel.
void DiscordWorld::update() {
    using G = DiscordGateway::State;
    switch (gateway_.state()) {
        case G::Offline:
            state_ = State::Offline;
            break;
        case G::Connecting:
        case G::Identifying:
            state_ = state_ == State::Waiting ? State::Waiting : State::Connecting;
            break;
        case G::Ready:
            state_ = channelId_.isEmpty() ? State::Choosing : State::InChannel;
            break;
        case G::Waiting:
            state_ = State::Waiting;
            break;
        case G::Failed:
            state_ = State::Failed;
            break;
    }
    if (state_ != State::InChannel)
        trimQueue();
    if (changed)
        changed();
}

// Work is done only on entering InChannel: once after READY or RESUMED, not on every state change.
// The command needs at least one Identify so far and a chosen guild.
void DiscordWorld::gatewayChanged() {
    const State before = state_;
    update();
    if (state_ == State::InChannel && before != State::InChannel) {
        if (gateway_.identifies() > 0 && !guildId_.isEmpty())
            registerCommand();
        scheduleFlush();
    }
}

// The route "commands <guild>" keeps registrations for one guild in order. localized skips English
// locales and locales with no translation, and gives an empty object when no texts are set.
void DiscordWorld::registerCommand() {
    if (guildId_.isEmpty() || gateway_.applicationId().isEmpty())
        return;
    // Registering a command of the same name again replaces it: harmless on every connect.
    // Each language's name and description, shown to a player whose Discord speaks it; the
    // interaction still names the command and its option as registered.
    auto localized = [this](const char* source) {
        QJsonObject each;
        for (const DiscordLocale& locale : kLocales) {
            if (!texts_ || LanguageOf(locale.language).isEnglish())
                continue;
            const std::string translated =
                texts_->translation(locale.language, kDiscordContext, source, -1);
            if (!translated.empty())
                each.insert(locale.discord, QString::fromStdString(translated));
        }
        return each;
    };
    const QJsonObject words{{"type", 3},
                            {"name", kWordsName},
                            {"name_localizations", localized(kWordsName)},
                            {"description", kWordsHelp},
                            {"description_localizations", localized(kWordsHelp)},
                            {"required", true}};
    const QJsonObject command{{"name", kAnswerName},
                              {"name_localizations", localized(kAnswerName)},
                              {"type", 1},
                              {"description", kCommandHelp},
                              {"description_localizations", localized(kCommandHelp)},
                              {"options", QJsonArray{words}}};
    rest_.send("POST",
               "/applications/" + gateway_.applicationId() + "/guilds/" + guildId_ + "/commands",
               "commands " + guildId_, QJsonDocument(command), [this](const DiscordRest::Reply& r) {
                   if (!r.error.isEmpty())
                       setProblem(QString(kNoCommand).arg(r.error));
               });
}

// The guild, role and channel events update the cache and then call changed. Interactions and
// direct messages return early: they report through append and onLine instead.
void DiscordWorld::dispatched(const QString& type, const QJsonObject& d) {
    if (type == "GUILD_CREATE") {
        guildCreated(d);
    } else if (type == "GUILD_UPDATE") {
        // operator[] makes the guild when it is not known yet. The update's roles overwrite roles
        // with the same id; other cached roles stay.
        Guild& guild = guilds_[d.value("id").toString()];
        guild.name = d.value("name").toString();
        guild.ownerId = d.value("owner_id").toString();
        for (const QJsonValue& role : d.value("roles").toArray())
            guild.roles[role.toObject().value("id").toString()] = role.toObject();
    } else if (type == "GUILD_DELETE") {
        guilds_.erase(d.value("id").toString());
    } else if (type == "GUILD_ROLE_CREATE" || type == "GUILD_ROLE_UPDATE") {
        const QJsonObject role = d.value("role").toObject();
        guilds_[d.value("guild_id").toString()].roles[role.value("id").toString()] = role;
    } else if (type == "GUILD_ROLE_DELETE") {
        guilds_[d.value("guild_id").toString()].roles.erase(d.value("role_id").toString());
    } else if (type == "CHANNEL_CREATE" || type == "CHANNEL_UPDATE") {
        // Only channels that carry guild_id are cached; others are not guild channels.
        if (d.contains("guild_id"))
            guilds_[d.value("guild_id").toString()].channels[d.value("id").toString()] = d;
    } else if (type == "CHANNEL_DELETE") {
        guilds_[d.value("guild_id").toString()].channels.erase(d.value("id").toString());
    } else if (type == "INTERACTION_CREATE") {
        interaction(d);
        return;
    } else if (type == "MESSAGE_CREATE") {
        directMessage(d);
        return;
    } else {
        return;
    }
    if (changed)
        changed();
}

// The guild's whole entry is replaced. The bot's roles are taken from the members list when the
// bot is in it; otherwise a GET asks for them. The GET is skipped while the bot's own id is still
// unknown.
void DiscordWorld::guildCreated(const QJsonObject& d) {
    Guild guild;
    guild.name = d.value("name").toString();
    guild.ownerId = d.value("owner_id").toString();
    for (const QJsonValue& role : d.value("roles").toArray())
        guild.roles[role.toObject().value("id").toString()] = role.toObject();
    for (const QJsonValue& channel : d.value("channels").toArray())
        guild.channels[channel.toObject().value("id").toString()] = channel.toObject();
    bool ownFound = false;
    for (const QJsonValue& member : d.value("members").toArray()) {
        const QJsonObject m = member.toObject();
        if (m.value("user").toObject().value("id").toString() == gateway_.userId()) {
            guild.ownRoles = m.value("roles").toArray();
            ownFound = true;
        }
    }
    const QString id = d.value("id").toString();
    guilds_[id] = std::move(guild);
    if (ownFound || gateway_.userId().isEmpty())
        return;
    // The bot's roles decide where it may post; ask for them when the server did not say.
    rest_.send("GET", "/guilds/" + id + "/members/" + gateway_.userId(), "member " + id, {},
               [this, id](const DiscordRest::Reply& r) {
                   // The guild may have been deleted while the request was out; the answer is then
                   // dropped.
                   auto guild = guilds_.find(id);
                   if (r.status != 200 || guild == guilds_.end())
                       return;
                   guild->second.ownRoles = r.body.object().value("roles").toArray();
                   if (changed)
                       changed();
               });
}

// An empty id is never a first time, so events without an id are never handled. Interaction ids
// and message ids share one set. For example, with 5000 ids held, a new id is accepted and the
// oldest one can be accepted again later.
bool DiscordWorld::firstTime(const QString& id) {
    if (id.isEmpty() || !seenInteractions_.insert(id).second)
        return false;
    seenOrder_.push_back(id);
    if (seenOrder_.size() > kRemembered) {
        seenInteractions_.erase(seenOrder_.front());
        seenOrder_.pop_front();
    }
    return true;
}

// The channel as MayPost reads it.
bool DiscordWorld::mayPost(const Guild& guild, const QJsonObject& channel) const {
    // Builds the rights from the cached guild alone: every role's permissions, the bot's roles and
    // the channel's overwrites. A channel with no type gives -1.
    DiscordChannelRights rights;
    rights.botId = gateway_.userId().toStdString();
    rights.ownerId = guild.ownerId.toStdString();
    rights.guildId = channel.value("guild_id").toString().toStdString();
    for (const auto& [id, role] : guild.roles)
        rights.rolePermissions[id.toStdString()] = bits(role.value("permissions"));
    for (const QJsonValue& id : guild.ownRoles)
        rights.botRoles.insert(id.toString().toStdString());
    rights.channelType = channel.value("type").toInt(-1);
    for (const QJsonValue& v : channel.value("permission_overwrites").toArray()) {
        const QJsonObject o = v.toObject();
        rights.overwrites.push_back({o.value("id").toString().toStdString(),
                                     static_cast<DiscordOverwrite::Kind>(o.value("type").toInt()),
                                     bits(o.value("allow")), bits(o.value("deny"))});
    }
    return MayPost(rights);
}

// mayPost reads the guild id from the channel object, so the copy takes it from the map key. The
// list is sorted by guild name, then by channel position; std::sort keeps no order among equal
// pairs.
std::vector<DiscordWorld::Channel> DiscordWorld::channels() const {
    std::vector<std::pair<int, Channel>> found;
    for (const auto& [guildId, guild] : guilds_) {
        for (const auto& [channelId, channel] : guild.channels) {
            QJsonObject c = channel;
            c["guild_id"] = guildId;
            if (mayPost(guild, c)) {
                found.push_back(
                    {channel.value("position").toInt(),
                     {guildId, guild.name, channelId, channel.value("name").toString()}});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.second.guildName != b.second.guildName)
            return a.second.guildName < b.second.guildName;
        return a.first < b.first;
    });
    std::vector<Channel> out;
    for (auto& [position, channel] : found)
        out.push_back(std::move(channel));
    return out;
}

// language_ is the fallback for acknowledgements when a player's locale is unknown; texts_
// supplies the translations for them and for the command.
void DiscordWorld::speakIn(const TextsPort* texts, std::string_view language) {
    texts_ = texts;
    language_ = language;
}

// The player's locale wins when the game speaks it; English uses the plain source text. An answer
// from another guild gets "no round", as if no round were open. For example, "cat dog" in round 3
// gives kGot with "2" and "3".
QString DiscordWorld::acknowledgement(const QString& words, const QString& locale,
                                      bool here) const {
    std::string_view language = languageOfLocale(locale);
    if (language.empty())
        language = language_;
    const Speech speech = LanguageOf(language).isEnglish() ? Speech() : Speech{texts_, language};
    if (openRound_ <= 0 || !here)
        return QString::fromStdString(Said(speech, kNoRound));
    const std::size_t count = CountWords(words.toStdString());
    const std::string round = std::to_string(openRound_);
    return QString::fromStdString(count == 1 ? Said(speech, kGotOne, {round})
                                             : Said(speech, kGot, {std::to_string(count), round},
                                                    PluralCount(static_cast<long long>(count))));
}

// For example, the first user to show "Alice" keeps "Alice". A second user with that name gets
// "Alice#" plus the last four digits of their id, and the full id when that is taken too. emplace
// never replaces a held name, so a user who shows another name later keeps the first one reserved
// as well.
std::string DiscordWorld::nameFor(const QString& userId, const std::string& shown) {
    const std::string base = shown.empty() ? "Player" : shown;
    std::string name = base;
    // The first to show a name keeps it; another with the same name is told apart by the
    // end of their id.
    if (auto held = userOfName_.find(name); held != userOfName_.end() && held->second != userId) {
        name = base + "#" + LastFourDigits(userId.toStdString());
        if (auto again = userOfName_.find(name);
            again != userOfName_.end() && again->second != userId)
            name = base + "#" + userId.toStdString();
    }
    userOfName_.emplace(name, userId);
    nameOfUser_[userId] = name;
    return name;
}

// IncomingText strips controls and colours, so the words cannot break the transcript line.
void DiscordWorld::answer(const QString& userId, const std::string& shown, const QString& words) {
    const std::string name = nameFor(userId, shown);
    append("ESP from " + name + ": " + IncomingText(words.toStdString()));
}

// The id is checked before the type, so an interaction that is ignored is still counted once.
// Inside a guild the user is under member; in a direct message it is top-level.
void DiscordWorld::interaction(const QJsonObject& d) {
    const QString id = d.value("id").toString();
    // An event may come twice (a resumed session replays): each interaction counts once.
    if (!firstTime(id))
        return;
    const QJsonObject data = d.value("data").toObject();
    if (d.value("type").toInt() != 2 || data.value("name").toString() != "answer")
        return;
    const QJsonObject member = d.value("member").toObject();
    const QJsonObject user =
        d.contains("member") ? member.value("user").toObject() : d.value("user").toObject();
    if (user.value("bot").toBool())
        return;
    QString words;
    for (const QJsonValue& option : data.value("options").toArray()) {
        if (option.toObject().value("name").toString() == "words")
            words = option.toObject().value("value").toString();
    }
    const QString userId = user.value("id").toString();
    // A direct-message interaction counts as here; a guild interaction counts only in the chosen
    // guild. Either way it is acknowledged.
    const bool here = !d.contains("guild_id") || d.value("guild_id").toString() == guildId_;
    // The player's own language when Discord tells it and the game speaks it.
    const QString locale = d.value("locale").toString();
    const QString ack = acknowledgement(words, locale, here);
    if (here) {
        std::string shown = DisplayName(member.value("nick").toString().toStdString(),
                                        user.value("global_name").toString().toStdString(),
                                        user.value("username").toString().toStdString());
        // A guild name is stored so that later direct messages, which carry no nick, show the same
        // name.
        if (d.contains("member"))
            memberNames_[userId] = shown;
        else if (auto known = memberNames_.find(userId); known != memberNames_.end())
            shown = known->second;
        answer(userId, shown, words);
    }
    // Type 4 answers with a message; flags 64 shows it to that player only. Each interaction id
    // has its own route and no done callback.
    const QJsonObject reply{
        {"type", 4},
        {"data", QJsonObject{{"content", ack}, {"flags", 64}, {"allowed_mentions", noMentions()}}}};
    rest_.send("POST", "/interactions/" + id + "/" + d.value("token").toString() + "/callback",
               "interaction " + id, QJsonDocument(reply), nullptr);
}

// Messages from the bot itself and from other bots are left out before the id is recorded.
void DiscordWorld::directMessage(const QJsonObject& d) {
    if (d.contains("guild_id"))
        return;  // only direct messages are answers
    const QJsonObject author = d.value("author").toObject();
    const QString userId = author.value("id").toString();
    if (author.value("bot").toBool() || userId == gateway_.userId())
        return;
    if (!firstTime(d.value("id").toString()))
        return;
    const QString words = d.value("content").toString();
    // With no locale and here defaulted, the acknowledgement uses language_.
    const QString ack = acknowledgement(words);
    const QString channel = d.value("channel_id").toString();
    // The reply goes on "dm <channel>", so acknowledgements in one conversation keep their order.
    auto finish = [this, userId, words, ack, channel](const std::string& shown) {
        answer(userId, shown, words);
        rest_.send("POST", "/channels/" + channel + "/messages", "dm " + channel,
                   QJsonDocument(QJsonObject{{"content", ack}, {"allowed_mentions", noMentions()}}),
                   nullptr);
    };
    const std::string global = DisplayName({}, author.value("global_name").toString().toStdString(),
                                           author.value("username").toString().toStdString());
    // A cached name is used at once. With no guild chosen, the global name is used. Otherwise a
    // GET is made, so this answer is appended only when the reply arrives, possibly after later
    // answers from players whose names were already known.
    if (auto known = memberNames_.find(userId); known != memberNames_.end()) {
        finish(known->second);
        return;
    }
    if (guildId_.isEmpty()) {
        finish(global);
        return;
    }
    // A direct message does not say the player's name in the server: ask once.
    rest_.send("GET", "/guilds/" + guildId_ + "/members/" + userId, "member " + guildId_, {},
               [this, userId, global, finish](const DiscordRest::Reply& r) {
                   // A failed lookup falls back to the global name and caches nothing, so the next
                   // message asks again.
                   std::string shown = global;
                   if (r.status == 200) {
                       const QJsonObject m = r.body.object();
                       const QJsonObject u = m.value("user").toObject();
                       shown = DisplayName(m.value("nick").toString().toStdString(),
                                           u.value("global_name").toString().toStdString(),
                                           u.value("username").toString().toStdString());
                       memberNames_[userId] = shown;
                   }
                   finish(shown);
               });
}

// The transcript holds at most kMaxLines; the oldest line goes first.
void DiscordWorld::append(std::string line) {
    lines_.push_back(std::move(line));
    if (lines_.size() > kMaxLines)
        lines_.pop_front();
    if (onLine)
        onLine(lines_.back());
}

std::string DiscordWorld::allText() const {
    return JoinCrLf(lines_);
}

// Keeps the newest kMaxQueued lines and counts the ones dropped for statusText.
void DiscordWorld::trimQueue() {
    while (queue_.size() > kMaxQueued) {
        queue_.pop_front();
        ++dropped_;
    }
}

// A zero-delay timer fires after the current event is done, so every line said in that time joins
// one flush.
void DiscordWorld::scheduleFlush() {
    // Lines said in one go (a handler of the card) leave together, as one message where
    // they fit.
    if (!flushTimer_.isActive())
        flushTimer_.start(0);
}

// Only one batch is out at a time. sending_ holds its line count, so LinesWaiting still counts it
// until the last reply.
void DiscordWorld::flush() {
    if (state_ != State::InChannel || sending_ > 0 || queue_.empty())
        return;
    std::vector<std::string> texts;
    std::vector<std::string> said;
    for (Outgoing& out : queue_) {
        texts.push_back(std::move(out.utf8));
        // said has only the lines queued while not heard: they were appended with the waiting mark
        // and are appended again, without it, once delivered.
        if (!out.said.empty())
            said.push_back(std::move(out.said));
    }
    sending_ = queue_.size();
    queue_.clear();
    const std::vector<std::string> messages = PackMessages(texts);
    // The shared count lets the last reply do the wrap-up, whatever order the replies come in. A
    // failed message sets the problem but still counts as done.
    auto left = std::make_shared<std::size_t>(messages.size());
    // The channel is taken now, so choosing another channel does not move a batch already under
    // way.
    const QString channel = channelId_;
    for (const std::string& message : messages) {
        const QJsonObject body{{"content", fromUtf8(message)}, {"allowed_mentions", noMentions()}};
        rest_.send("POST", "/channels/" + channel + "/messages", "messages " + channel,
                   QJsonDocument(body), [this, left, said](const DiscordRest::Reply& r) {
                       if (!r.error.isEmpty())
                           setProblem(QString(kNotTaken).arg(r.error));
                       if (--*left > 0)
                           return;
                       for (const std::string& line : said)
                           append(IncomingText(gateway_.userName().toStdString()) + ": " + line);
                       sending_ = 0;
                       if (changed)
                           changed();
                       // Sends whatever was queued while this batch was out.
                       flush();
                   });
    }
    // With no messages no callback will reset sending_, so it is reset here.
    if (messages.empty())
        sending_ = 0;
    if (changed)
        changed();
}

// The notice callback is not kept.
void DiscordWorld::InitDDE(const std::string&, ResultCallback result, NoticeCallback,
                           TextCallback text) {
    result_ = std::move(result);
    text_ = std::move(text);
}

void DiscordWorld::DapiRegister(const std::string&) {}

// Only mode 0 with a non-empty line is said. utf8_ decides how the card's bytes are read, and
// OneLine keeps the line a single line. When the line is heard, changed comes later from flush;
// when it is not, the queue is trimmed and changed is called now.
void DiscordWorld::DapiCommunicate(const std::string&, std::int16_t mode, std::string&,
                                   std::string& second) {
    if (mode == 0 && !second.empty()) {
        const std::string line = OneLine(FromLinkText(second, utf8_));
        const bool heard = state_ == State::InChannel;
        append(ownName() + ": " + line + (heard ? "" : kWaitingMark));
        queue_.push_back({line, heard ? std::string() : line});
        if (!heard) {
            trimQueue();
            if (changed)
                changed();
        }
        scheduleFlush();
    }
    // Every line is taken: the card is never told to wait.
    if (result_)
        result_("0");
}

// Events that have already reached the socket are handled first, so answers that have arrived show
// in the text.
void DiscordWorld::DapiGetAllText(const std::string&) {
    gateway_.readWaiting();
    if (text_)
        text_(ToLinkText(allText(), utf8_));
}

void DiscordWorld::DapiUnregister(const std::string&) {}

void DiscordWorld::KillDDE() {
    result_ = nullptr;
    text_ = nullptr;
}

// "Host" stands in until READY gives the bot's name.
std::string DiscordWorld::ownName() const {
    const QString name = gateway_.userName();
    return IncomingText(name.isEmpty() ? std::string("Host") : name.toStdString());
}

std::string DiscordWorld::OwnAvatarName() const {
    return ToLinkText(ownName(), utf8_);
}

// Either setting is accepted.
bool DiscordWorld::CarryUtf8(bool on) {
    utf8_ = on;
    return true;
}

// Lines in a batch still being sent count as waiting too.
std::size_t DiscordWorld::LinesWaiting() const {
    return queue_.size() + sending_;
}

bool DiscordWorld::Connected() const {
    return state_ == State::InChannel;
}

// acknowledgement treats 0 or less as no round open.
void DiscordWorld::RoundOpened(int number) {
    openRound_ = number;
}

void DiscordWorld::RoundClosed() {
    openRound_ = 0;
}

WorldClient::AnswerWay DiscordWorld::HowPlayersAnswer() const {
    return AnswerWay::SlashCommand;
}

std::string DiscordWorld::WorldName() const {
    auto guild = guilds_.find(guildId_);
    if (guild == guilds_.end())
        return "discord://" + guildId_.toStdString() + "/" + channelId_.toStdString();
    auto channel = guild->second.channels.find(channelId_);
    const QString channelName = channel == guild->second.channels.end()
                                    ? channelId_
                                    : channel->second.value("name").toString();
    return "discord://" + guild->second.name.toStdString() + "/#" + channelName.toStdString();
}

// The queue count, the dropped count and the last problem are added after the state's own text,
// each after "; ".
std::string DiscordWorld::statusText() const {
    QString text;
    switch (state_) {
        case State::Offline:
            text = kNotConnected;
            break;
        case State::Connecting:
            text = kConnecting;
            break;
        case State::Choosing:
            text = QString(kChoose).arg(gateway_.userName());
            break;
        case State::InChannel: {
            auto guild = guilds_.find(guildId_);
            QString guildName = guildId_, channelName = channelId_;
            if (guild != guilds_.end()) {
                guildName = guild->second.name;
                if (auto c = guild->second.channels.find(channelId_);
                    c != guild->second.channels.end())
                    channelName = c->second.value("name").toString();
            }
            text = QString(kInChannel).arg(channelName, guildName, gateway_.userName());
            break;
        }
        case State::Waiting:
            text = QString(kLost).arg(gateway_.detail());
            break;
        case State::Failed:
            text = gateway_.detail();
            break;
    }
    if (!queue_.empty())
        text += QString("; %1 lines waiting to go out").arg(queue_.size());
    if (dropped_ > 0)
        text += QString("; %1 older lines were dropped while offline").arg(dropped_);
    if (!problem_.isEmpty())
        text += "; " + problem_;
    return text.toStdString();
}

}  // namespace lexitile
