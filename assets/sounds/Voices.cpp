#include "sounds/Voices.h"

#include <array>

namespace sounds {
namespace {

constexpr double kLevel = -17;

constexpr std::array kCalls{"player_win",      "dealer_win",  "push",
                            "player_bust",     "dealer_bust", "player_blackjack",
                            "player_surrender"};

struct Voice {
    std::string prefix;
    std::string language;
    std::array<std::string, kCalls.size()> words;
};

// Words are spelled so that they come out right: in pinyin where eSpeak picks the wrong reading of
// a character. It has no Tagalog or Cebuano, which the Indonesian voice reads well enough.
// clang-format off
const Voice kVoices[] = {
    {"e_", "en-us",
     {"Player wins!", "Dealer wins.", "Push.", "Player busts.",
      "Dealer busts!", "Blackjack!", "Player surrenders."}},
    {"s_", "cmn-latn-pinyin",
     {"玩家赢", "庄家赢", "平局", "玩家爆牌",
      "庄家爆牌", "黑杰克", "wan2 jia1 tou2 xiang2"}},
    {"c_", "yue",
     {"閒家贏", "莊家贏", "打和", "閒家爆牌",
      "莊家爆牌", "廿一點", "閒家認輸"}},
    {"i_", "id",
     {"Pemain menang!", "Bandar menang.", "Seri.", "Pemain hangus.",
      "Bandar hangus!", "Blakjak!", "Pemain menyerah."}},
    {"tl_", "id",
     {"Panalo ka!", "Panalo ang bangka.", "Tabla.", "Sumobra ka.",
      "Sumobra ang bangka!", "Blakjak!", "Sumuko ka."}},
    {"ceb_", "id",
     {"Daog ka!", "Daog ang bangka.", "Tabla.", "Nilapas ka.",
      "Nilapas ang bangka!", "Blakjak!", "Mitahan ka."}},
};
// clang-format on

}  // namespace

std::vector<Sound> makeVoices(Speaker& speaker) {
    std::vector<Sound> sounds;
    for (const Voice& voice : kVoices) {
        for (std::size_t i = 0; i < kCalls.size(); ++i) {
            Clip clip = speaker.say(voice.language, voice.words[i]);
            clip.trim();
            clip.setLevel(kLevel);
            sounds.push_back({voice.prefix + kCalls[i] + ".mp3", std::move(clip)});
        }
    }
    return sounds;
}

}  // namespace sounds
