/*
 * Reads, completes and writes three separate documents: the roster, the bought avatars and the
 * grades of the trainers. `load` has to run before `save`, because `save` writes whatever is in
 * memory over the stored texts. `findPlayer` and `replacePlayer` share one lookup and so agree on
 * the entry when an id occurs twice. The rankings work on a sorted copy, which leaves the roster's
 * own order alone.
 */
#include "state/PlayerManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "state/Storage.h"

namespace tavicard {
namespace {

constexpr std::string_view kPlayersKey = "players";
constexpr std::string_view kAvatarsKey = "unlocked_avatar_indices";
constexpr std::string_view kAchievementsKey = "achievements";

// Loading and saving the grades both walk this list, so a trainer that is not in it is neither
// read nor stored.
constexpr std::array kTrainers{Training::Type::BasicStrategy, Training::Type::RunningCount,
                               Training::Type::TrueCount};

// The names are the stored format. After a renaming, old rosters would still count as whole, since
// an absent member is accepted, and the field would silently fall back to its default.
struct PlayerLayout {
    static void fields(auto& player, auto visit) {
        visit("name", player.name);
        visit("occupation", player.occupation);
        visit("player_id", player.player_id);
        visit("balance", player.balance);
        visit("avatar_index", player.avatar_index);
        visit("can_translate", player.can_translate);
        visit("picture_url", player.picture_url);
        visit("min_bet", player.min_bet);
        visit("max_bet", player.max_bet);
        visit("avatar_mode", player.avatar_mode);
        visit("facebook_id", player.facebook_id);
    }
};

// Empty when the stored roster is unusable. A text that is not a roster read whole is kept aside.
std::vector<Player> storedPlayers() {
    const json::Document document = loadDocument(kPlayersKey);
    const json::Value stored = document[kPlayersKey];
    const std::vector<json::Value> entries = stored.elements();
    // An empty array passes this test, so it is not kept aside although `load` then builds the
    // default roster.
    const bool whole = stored.isArray() && std::ranges::all_of(entries, [](json::Value entry) {
                           return holdsWhole<PlayerLayout>(entry, Player());
                       });
    if (!whole) keepDamaged(kPlayersKey);

    std::vector<Player> players;
    for (const json::Value entry : entries) {
        // One element that is not an object rejects the roster altogether, while an object that
        // lacks members is accepted and filled up from a default `Player`.
        if (!entry.isObject()) return {};
        players.push_back(readRecord<PlayerLayout>(entry, Player()));
    }
    return players;
}

// Skips the elements that are not integers, and answers whether there were none.
template <class T>
bool readIntegers(json::Value array, std::vector<T>& list) {
    // Clearing first makes a repeated load replace the list instead of appending to it.
    list.clear();
    const std::vector<json::Value> elements = array.elements();
    for (const json::Value element : elements) {
        if (element.isInt()) list.push_back(static_cast<T>(element.asInt()));
    }
    // For [1, "x", 3] the list becomes {1, 3}, and 2 against 3 elements gives false.
    return list.size() == elements.size();
}

// Searches from the back, so the latest of several entries with the same id wins. The pointer
// leads into `players` and is valid only until the roster grows or shrinks; it is null for an
// unknown id.
auto* lastWithId(auto& players, int playerId) {
    const auto found =
        std::ranges::find(players.rbegin(), players.rend(), playerId, &Player::player_id);
    return found == players.rend() ? nullptr : &*found;
}

}  // namespace

void PlayerManager::load() {
    players = storedPlayers();
    // Must be asked before the roster is filled up, because afterwards the user is there in any
    // case and the decision to save at the end would be lost.
    const bool hadUser = lastWithId(players, Player::kUserId) != nullptr;
    if (players.empty()) setUpDefaultPlayers();
    addMissingFamilies();
    // Without an entry of their own, the user's progress would never be saved.
    if (!lastWithId(players, Player::kUserId)) addNewUser();

    const json::Document avatars = loadDocument(kAvatarsKey);
    // A value that is not an array leaves the present list untouched. An array with foreign
    // elements still delivers its integers, and its text is kept aside.
    if (!avatars[kAvatarsKey].isArray() ||
        !readIntegers(avatars[kAvatarsKey], unlockedAvatarIndices))
        keepDamaged(kAvatarsKey);
    loadAchievements();
    // A newly added user is stored at once. This has to follow the reading of the avatars and the
    // grades, since `save` writes these documents too and would replace them with what memory held
    // before.
    if (!hadUser) save();
}

void PlayerManager::loadAchievements() {
    const json::Document document = loadDocument(kAchievementsKey);
    const json::Value stored = document[kAchievementsKey];
    bool whole = stored.isObject();
    for (const Training::Type type : kTrainers) {
        const auto grades = stored[Training::stringFromTrainingType(type)];
        if (grades.isArray()) {
            // The call stands on the left of `&&` so that this trainer's grades are read even when
            // an earlier one has already made `whole` false.
            whole = readIntegers(grades, achievements[type].grades) && whole;
        } else {
            // A trainer without a member is normal, but a member that is not an array marks the
            // document as damaged.
            whole = whole && !grades.isPresent();
        }
    }
    if (!whole) keepDamaged(kAchievementsKey);
}

void PlayerManager::save() {
    saveDocument(kPlayersKey, [this](json::Writer& writer) {
        writer.beginArray();
        for (std::size_t i = 0; i < players.size(); ++i) writer.object(storedForm(i));
        writer.endArray();
    });
    saveUnlockedAvatarIndices();
    saveAchievements();
}

// Gives the JSON text of one player and rewrites it only if the player differs from the copy made
// at the last save. The cache goes by position, so inserting a player at the front makes the
// following ones differ as well. The reference is good until the next call that changes the cache.
const std::string& PlayerManager::storedForm(std::size_t index) {
    written_.resize(players.size());
    Written& last = written_[index];
    // An empty text marks a slot that `resize` has just added and that has not been written yet.
    if (last.text.empty() || last.player != players[index]) {
        json::Writer writer;
        writeFields<PlayerLayout>(writer, players[index]);
        last = {players[index], writer.finish()};
    }
    return last.text;
}

void PlayerManager::saveUnlockedAvatarIndices() const {
    saveDocument(kAvatarsKey,
                 [this](json::Writer& writer) { writer.value(unlockedAvatarIndices); });
}

void PlayerManager::saveAchievements() {
    saveDocument(kAchievementsKey, [this](json::Writer& writer) {
        writer.beginObject();
        for (const Training::Type type : kTrainers) {
            // The `[]` adds an entry for a trainer that has none, which is why this method cannot
            // be const.
            writer.member(Training::stringFromTrainingType(type), achievements[type].grades);
        }
        writer.endObject();
    });
}

Player PlayerManager::findPlayer(int playerId) const {
    const Player* found = lastWithId(players, playerId);
    return found ? *found : Player();
}

// The id inside `player` is stored as it comes, so a differing one changes the id under which the
// entry is found.
void PlayerManager::replacePlayer(int playerId, Player player) {
    if (Player* found = lastWithId(players, playerId)) *found = std::move(player);
}

std::vector<Player> PlayerManager::sortedPlayers() const {
    std::vector<Player> sorted = players;
    // Sorting the reversed range in ascending order puts the richest first when read forwards, and
    // players with equal balances keep their roster order.
    std::stable_sort(sorted.rbegin(), sorted.rend(), Player::before);
    return sorted;
}

// With balances 900, 700, 500, 300 and the player at 500, a count of 3 gives 700, 900, 300. Richer
// players go first, so a count of 2 leaves no room for a poorer one. An unknown id gives an empty
// list.
std::vector<Player> PlayerManager::getNearestPlayers(int playerId, int count) const {
    std::vector<Player> nearest;
    const auto takeThoseBeyond = [&](auto begin, auto end) {
        auto next = std::ranges::find(begin, end, playerId, &Player::player_id);
        for (; next != end && std::ssize(nearest) < count; ++next) {
            if (next->player_id != playerId) nearest.push_back(*next);
        }
    };
    const std::vector<Player> richestFirst = sortedPlayers();
    takeThoseBeyond(richestFirst.rbegin(), richestFirst.rend());
    takeThoseBeyond(richestFirst.begin(), richestFirst.end());
    return nearest;
}

void PlayerManager::updateAchievementIfNeeded(Training::Type type, int levelIndex,
                                              GradeSystem::Grade grade) {
    if (levelIndex < 0) return;
    auto& grades = achievements[type].grades;
    // Recording level 4 in a list of two grades extends it to five, with levels 2 and 3
    // unfinished.
    if (levelIndex >= std::ssize(grades)) {
        grades.resize(levelIndex + 1, GradeSystem::Grade::Unfinished);
    }
    // This relies on the order of the enumerators: a better grade must have the greater value.
    grades[levelIndex] = std::max(grades[levelIndex], grade);
}

GradeSystem::Grade PlayerManager::getGrade(Training::Type type, int levelIndex) const {
    // Looks up with `find` because `[]` would add an entry, which a const method may not do.
    const auto entry = achievements.find(type);
    if (entry == achievements.end()) return GradeSystem::Grade::Unfinished;
    return entry->second.gradeAt(levelIndex);
}

}  // namespace tavicard
