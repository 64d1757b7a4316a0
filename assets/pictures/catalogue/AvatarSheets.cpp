#include <algorithm>

#include "catalogue/Catalogue.h"
#include "painters/Portraits.h"

namespace pictures {
namespace {

constexpr Colour kTeal = rgb(0x2FA5A8);
constexpr Colour kAmber = rgb(0xE3A23B);
constexpr Colour kSky = rgb(0x4E9BDB);
constexpr Colour kCoral = rgb(0xE2705C);
constexpr Colour kMint = rgb(0x5DBB8A);
constexpr Colour kViolet = rgb(0x8E68CF);
constexpr Colour kSteel = rgb(0x7789A8);
constexpr Colour kMoss = rgb(0x6E9B4E);
constexpr Colour kRose = rgb(0xDD6E9F);
constexpr Colour kIndigo = rgb(0x4A56B0);
constexpr Colour kWine = rgb(0xA23450);

// By avatar index, which is also the id of the roster's player.
constexpr std::array<Portrait, 70> kPortraits{{
    {"👩🏻‍⚕️", kTeal},                      // Kate, nurse
    {"👨🏼‍🏫", kAmber},                       // Ken, teacher
    {"👨🏽‍🎓", kSky},                         // Sam, student
    {"👨🏻‍🍳", kCoral},                       // Tony, chef
    {"👩🏾‍💼", kMint, "📈"},                   // Mary, financial planner
    {"👨🏽‍🎤", kViolet, "⭐"},                 // John, star
    {"👷🏼‍♂️", kSteel},                     // Alex, foreman
    {head("👴🏻"), kMoss, "📚"},                    // Professor Smith
    {head("👩🏽"), kRose, "🕶️"},              // Jade, celebrity
    {"👱🏼‍♂️", kMoss, "⚾"},                 // Jeff, baseball player
    {"👨🏿‍🦱", kAmber, "🏀"},                  // Anthony, basketball player
    {"👩🏼‍🦰", kSky, "🏊"},                    // Jennifer, swimmer
    {"👱🏻‍♀️", kMint, "🎾"},                 // Lisa, tennis player
    {"👩🏾‍🦱", kViolet, "👠"},                 // Sharon, model
    {"👮🏽‍♀️", kCoral},                     // Linda, police officer
    {"👩🏻‍🎤", kRose},                        // Amy, singer
    {"👩🏽‍🎤", kTeal, "🎸"},                   // Betty, singer
    {"👩🏿‍🎤", kAmber, "🎧"},                  // Carol, singer
    {"👩🏼‍🦳", kSky, "💝"},                    // Maria, philanthropist
    {"👨🏾‍💼", kMint, "💡"},                   // Jackson, entrepreneur
    {"🕵🏻‍♀️", kCoral},                     // Angela, spy
    {"👨🏼‍🚀", kIndigo},                      // Edward, astronaut
    {head("👸🏼"), kRose},                         // Christine, princess
    {head("👦🏻"), kTeal, "🧩"},                 // Jason, wonderkid
    {head("🧔🏼‍♂️"), kWine, nullptr, "👑"},  // Henry, king
    {"👨🏽‍🏫", kSteel, "🧮"},               // Daniel, mathematician
    {"🙋🏼‍♀️", kMint, "🤝"},              // Ella, volunteer
    {"👨🏻‍✈️", kTeal, "⚓"},                 // Ryan, marine captain
    {head("👸🏾"), kViolet, "💐"},                  // Victoria, beauty queen
    {head("🤴🏻"), kSky},                          // Louis, prince
    {head("👧🏼"), kRose, nullptr, "👑"},           // Anna, little princess
    {head("🧔🏽‍♂️"), kMoss, "🏹"},        // Scott, hunter
    {"🤵🏻‍♂️", kViolet, "🪄", "🎩"},       // Justin, magician
    {"🦸🏼‍♂️", kAmber},                     // Martin, superhero
    {"👩🏻‍🦳", kWine, nullptr, "👑"},          // Kelly, queen
    {"👨🏼‍🦳", kTeal, "🧠"},                // Matthew, psychologist
    {head("👧🏾"), kAmber, "🔭"},                   // Chloe, wonderkid
    {"👨🏾‍🦲", kSteel, "🥊"},               // Carter, boxer
    {"👨🏼‍🦰", kSky, "🏴‍☠️"},        // Robbie, pirate
    {"🦸🏽‍♀️", kIndigo},                    // Emma, superheroine
    {"👨🏽‍🚒", kSteel},                       // Jayden, firefighter
    {"👨🏼‍🦱", kMoss, "⚽"},                   // Adam, soccer player
    {head("🧔🏻"), kSky, "🧭"},                  // Lucas, adventurer
    {"🧕🏽", kViolet, "🔮"},                        // Sophia, psychic
    {"🧜🏻‍♀️", kIndigo},                    // Olivia, mermaid
    {"👨🏾‍⚖️", kAmber},                     // Dominic, lawyer
    {"👩🏼‍💼", kCoral, "🎙️"},            // Nora, news presenter
    {"👨🏾‍✈️", kSky, "🛩️"},            // Logan, air force captain
    {"🕵🏼‍♂️", kMoss},                      // Thomas, detective
    {head("👩🏿"), kRose, nullptr, "👑"},           // Leah, queen
    {"👩🏻‍🦰", kMint, "🖋️"},             // Sarah, writer
    {"🧑🏼‍💻", kViolet, "🎮"},                 // Sammy, esports player
    {"💁🏽‍♀️", kRose, "💄"},                 // Joyce, beauty blogger
    {"👨🏾‍🚀", kCoral, "🤖"},               // Brian, robot pilot
    {head("🧔🏿‍♂️"), kAmber, "🦁", "👑"},  // Leon, king
    {"👷🏾‍♂️", kSky, "📐"},                  // Isaac, architect
    {"👩🏼‍🎨", kTeal},                        // Stella, painter
    {"🤵🏾‍♂️", kCoral, "🎹"},                // Benjamin, pianist
    {"🙆🏻‍♀️", kViolet, "🩰"},            // Isabella, ballet dancer
    {head("👴🏽"), kWine, "🖼️"},              // James, art collector
    {"🥷🏼", kMoss, "🎯"},                          // Brandon, sniper
    {"👨🏻‍🔬", kAmber, "🦖"},               // Patrick, dinosaur expert
    {"👱🏽‍♀️", kIndigo, "💍"},               // Brittany, jewelry designer
    {"👨🏽‍🔧", kTeal, "🚀"},                   // Austin, rocket designer
    {"👩🏽‍🌾", kCoral, "🏺"},               // Jessica, tomb explorer
    {head("👨🏽"), kSky, "🤿"},                  // Lewis, diver
    {"🧙🏽‍♀️", kMoss},                      // Evelyn, witch
    {"👨🏼‍🌾", kMint, "🦒"},                // Joshua, zookeeper
    {"🤵🏽‍♂️", kWine, "🎭"},                 // Theo, opera singer
    {"👩🏼‍🦱", kIndigo, "🎭"},                 // Alice, opera singer
}};

}  // namespace

// The header shows one avatar and the catalogue one page, so each page has its own pair of sheets.
std::vector<Sheet> avatarSheets() {
    constexpr Size kAvatar{140, 140};
    constexpr std::size_t kPerPage = 15;
    std::vector<Sheet> sheets;
    for (std::size_t first = 0; first < kPortraits.size(); first += kPerPage) {
        const std::string page = first == 0 ? "" : "_from_" + std::to_string(first);
        Sheet plain("avatars" + page);
        Sheet chosen("avatars_on" + page);
        for (std::size_t i = first; i < std::min(first + kPerPage, kPortraits.size()); ++i) {
            const std::string name = "avatar" + std::to_string(i);
            plain.add({name, kAvatar, Copies::Single, avatar(kPortraits[i], false)});
            chosen.add({name + "_on", kAvatar, Copies::Single, avatar(kPortraits[i], true)});
        }
        sheets.insert(sheets.end(), {plain, chosen});
    }
    sheets.front().add({"avatar_empty", kAvatar, Copies::Single, emptyAvatar()});
    return sheets;
}

}  // namespace pictures
