/*
 * Fills the player list with built-in players and the user. setUpDefaultPlayers gives a new roster
 * the first three groups and then the user; addMissingFamilies adds the later groups to a roster
 * that lacks them. Every group goes through append, which turns its rows into players and works
 * out their bets. The list's size is the only sign of what was added before, so group size, order
 * and thresholds must change together.
 */
#include <cstdint>

#include "engine/core/Random.h"
#include "state/PlayerManager.h"

namespace tavicard {
namespace {

constexpr std::int64_t kStartingBalance = 10'000;
constexpr int kFreeAvatarCount = 15;

// Ids run from 0 to 69 over all the tables without a repeat, so a new row needs a fresh one.
struct Member {
    int id;  // Also the index of the avatar.
    const char* name;
    const char* occupation;
    // Needs 64 bits: the largest balance is 1.7 quintillion, against a limit of about 9.2. The
    // last two groups together hold 12.5 quintillion, so a sum over the whole roster would
    // overflow.
    std::int64_t balance;
};

// The thresholds in addMissingFamilies rise by this same five, so another size means new
// thresholds there.
constexpr std::size_t kGroupSize = 5;

struct Group {
    std::int64_t minBet;
    Member members[kGroupSize];
};

// The largest bet as a multiple of the group's smallest, by place in the group.
constexpr int kMaxBetFactors[kGroupSize]{10, 10, 20, 20, 20};

// clang-format off
constexpr Group kFirstGroup{50, {
    {1, "Ken", "Teacher", 4'000},
    {2, "Sam", "University student", 4'500},
    {6, "Alex", "Foreman", 5'000},
    {0, "Kate", "Hospital nurse", 8'000},
    {14, "Linda", "Police woman", 15'000},
}};
// The order of the rows counts: Tony, second here, may bet up to 10 x 500 = 5'000, while Jeff,
// third, may bet up to 20 x 500 = 10'000.
constexpr Group kSecondGroup{500, {
    {4, "Mary", "Financial planner", 20'000},
    {3, "Tony", "Hotel chef", 40'000},
    {9, "Jeff", "Baseball player", 60'000},
    {7, "Professor Smith", "University professor", 80'000},
    {11, "Jennifer", "Swimmer", 100'000},
}};
constexpr Group kThirdGroup{5'000, {
    {12, "Lisa", "Tennis player", 250'000},
    {10, "Anthony", "Basketball player", 500'000},
    {13, "Sharon", "Super model", 1'000'000},
    {5, "John", "Super star", 1'500'000},
    {8, "Jade", "Celebrity", 2'000'000},
}};
// This group and those below are not part of setUpDefaultPlayers; each enters through a set-up
// method of its own.
constexpr Group kMorePlayers{50'000, {
    {15, "Amy", "Girl group", 2'500'000},
    {16, "Betty", "Girl group", 5'000'000},
    {17, "Carol", "Girl group", 10'000'000},
    {18, "Maria", "Philanthropist", 15'000'000},
    {19, "Jackson", "Entrepreneur", 20'000'000},
}};
constexpr Group kKingFamily{500'000, {
    {20, "Angela", "Spy", 100'000'000},
    {21, "Edward", "Astronaut", 250'000'000},
    {22, "Christine", "Princess", 500'000'000},
    {23, "Jason", "Wonderkid", 1'000'000'000},
    {24, "Henry", "King", 2'000'000'000},
}};
constexpr Group kPrinceFamily{5'000'000, {
    {25, "Daniel", "Mathematician", 10'000'000'000},
    {26, "Ella", "Volunteer", 25'000'000'000},
    {27, "Ryan", "Marine captain", 50'000'000'000},
    {28, "Victoria", "Beauty queen", 100'000'000'000},
    {29, "Louis", "Prince", 200'000'000'000},
}};
constexpr Group kQueenFamily{50'000'000, {
    {30, "Anna", "Little princess", 1'000'000'000'000},
    {31, "Scott", "Hunter", 2'500'000'000'000},
    {32, "Justin", "Magician", 5'000'000'000'000},
    {33, "Martin", "Super hero", 10'000'000'000'000},
    {34, "Kelly", "Queen", 20'000'000'000'000},
}};
constexpr Group kSuperheroineFamily{500'000'000, {
    {35, "Matthew", "Psychologist", 30'000'000'000'000},
    {36, "Chloe", "Wonderkid", 40'000'000'000'000},
    {37, "Carter", "Boxer", 50'000'000'000'000},
    {38, "Robbie", "Pirate", 100'000'000'000'000},
    {39, "Emma", "Superheroine", 200'000'000'000'000},
}};
constexpr Group kMermaidFamily{5'000'000'000, {
    {40, "Jayden", "Firefighter", 300'000'000'000'000},
    {41, "Adam", "Soccer player", 400'000'000'000'000},
    {42, "Lucas", "Adventurer", 500'000'000'000'000},
    {43, "Sophia", "Psychic", 1'000'000'000'000'000},
    {44, "Olivia", "Mermaid", 2'000'000'000'000'000},
}};
constexpr Group kDetectiveFamily{50'000'000'000, {
    {45, "Dominic", "Lawyer", 3'000'000'000'000'000},
    {46, "Nora", "News presenter", 4'000'000'000'000'000},
    {47, "Logan", "Air force captain", 5'000'000'000'000'000},
    {48, "Thomas", "Detective", 10'000'000'000'000'000},
    {49, "Leah", "Queen", 20'000'000'000'000'000},
}};
constexpr Group kGiantRobotPilotFamily{500'000'000'000, {
    {50, "Sarah", "Writer", 30'000'000'000'000'000},
    {51, "Sammy", "eSports player", 40'000'000'000'000'000},
    {52, "Joyce", "Beauty blogger", 50'000'000'000'000'000},
    {53, "Brian", "Giant robot pilot", 100'000'000'000'000'000},
    {54, "Leon", "King", 200'000'000'000'000'000},
}};
constexpr Group kArtCollectorFamily{5'000'000'000'000, {
    {55, "Isaac", "Architect", 300'000'000'000'000'000},
    {56, "Stella", "Painter", 400'000'000'000'000'000},
    {57, "Benjamin", "Pianist", 500'000'000'000'000'000},
    {58, "Isabella", "Ballet Dancer", 600'000'000'000'000'000},
    {59, "James", "Art Collector", 700'000'000'000'000'000},
}};
// Up to the group above, the smallest bet grew tenfold from group to group; from here it doubles,
// from 5 to 10 trillion and then to 20.
constexpr Group kTombRaiderFamily{10'000'000'000'000, {
    {60, "Brandon", "Sniper", 800'000'000'000'000'000},
    {61, "Patrick", "Dinosaur expert", 900'000'000'000'000'000},
    {62, "Brittany", "Jewelry designer", 1'000'000'000'000'000'000},
    {63, "Austin", "Rocket designer", 1'100'000'000'000'000'000},
    {64, "Jessica", "Tomb raider", 1'200'000'000'000'000'000},
}};
constexpr Group kOperaFamily{20'000'000'000'000, {
    {65, "Lewis", "Diver", 1'300'000'000'000'000'000},
    {66, "Evelyn", "Witch", 1'400'000'000'000'000'000},
    {67, "Joshua", "Zookeeper", 1'500'000'000'000'000'000},
    {68, "Theo", "Opera singer", 1'600'000'000'000'000'000},
    {69, "Alice", "Opera singer", 1'700'000'000'000'000'000},
}};
// clang-format on

void append(const Group& group, std::vector<Player>& players) {
    for (std::size_t place = 0; place < kGroupSize; ++place) {
        const Member& member = group.members[place];
        // The id goes in twice, as the player's id and as the avatar's index. minBet has 64 bits
        // and so has the product, which it needs: 500'000'000 x 10 would already overflow 32.
        players.emplace_back(member.name, member.occupation, member.id, member.id, member.balance,
                             true, "", group.minBet, group.minBet * kMaxBetFactors[place]);
    }
}

}  // namespace

void PlayerManager::setUpDefaultPlayers() {
    // Nothing is cleared first, so this belongs on an empty list, where it leaves 15 built-in
    // players and the user, 16 in all.
    for (const Group& group : {kFirstGroup, kSecondGroup, kThirdGroup}) append(group, players);
    addNewUser();
}

void PlayerManager::addNewUser() {
    // The remainder gives 0 to 14, the avatars that the first three groups use, so the user may
    // look like one of them.
    const auto avatar = static_cast<int>(engine::random() % kFreeAvatarCount);
    players.emplace_back("Player", "", Player::kUserId, avatar, kStartingBalance);
}

// The size of a stored roster tells which families it has; who is in it does not count.
void PlayerManager::addMissingFamilies() {
    struct Family {
        void (PlayerManager::*setUp)();
        std::size_t missingUpToSize;
    };
    // Each threshold lies between the sizes without and with its family. For the first these are
    // 16 and 21, so with 19 as the cut the family still counts as present when one player is gone.
    constexpr Family kFamilies[]{
        {&PlayerManager::setUpMorePlayers, 19},
        {&PlayerManager::setUpKingFamily, 24},
        {&PlayerManager::setUpPrinceFamily, 29},
        {&PlayerManager::setUpQueenFamily, 34},
        {&PlayerManager::setUpSuperheroineFamily, 39},
        {&PlayerManager::setUpMermaidFamily, 44},
        {&PlayerManager::setUpDetectiveFamily, 49},
        {&PlayerManager::setUpGiantRobotPilotFamily, 54},
        {&PlayerManager::setUpArtCollectorFamily, 59},
        {&PlayerManager::setUpTombRaiderFamily, 64},
        {&PlayerManager::setUpOperaFamily, 69},
    };
    // The order matters, because each family added raises the size that the next test sees: a new
    // roster grows from 16 to 21, 26 and so on up to 71. A stored roster of 26 is past the first
    // two thresholds, then 26 <= 29 adds the prince family and the rest follow. With the opera
    // family first, 16 would become 21 and the first family would be skipped.
    for (const Family& family : kFamilies) {
        if (players.size() <= family.missingUpToSize) (this->*family.setUp)();
    }
}

// Like the set-up methods below, this appends without looking for its players in the list; a
// second call would list them twice.
void PlayerManager::setUpMorePlayers() {
    append(kMorePlayers, players);
}

void PlayerManager::setUpKingFamily() {
    append(kKingFamily, players);
}

void PlayerManager::setUpPrinceFamily() {
    append(kPrinceFamily, players);
}

void PlayerManager::setUpQueenFamily() {
    append(kQueenFamily, players);
}

void PlayerManager::setUpSuperheroineFamily() {
    append(kSuperheroineFamily, players);
}

void PlayerManager::setUpMermaidFamily() {
    append(kMermaidFamily, players);
}

void PlayerManager::setUpDetectiveFamily() {
    append(kDetectiveFamily, players);
}

void PlayerManager::setUpGiantRobotPilotFamily() {
    append(kGiantRobotPilotFamily, players);
}

void PlayerManager::setUpArtCollectorFamily() {
    append(kArtCollectorFamily, players);
}

void PlayerManager::setUpTombRaiderFamily() {
    append(kTombRaiderFamily, players);
}

void PlayerManager::setUpOperaFamily() {
    append(kOperaFamily, players);
}

}  // namespace tavicard
