/*
 * Checks how texts are looked up and formatted in the language of the session. The tests write
 * tables as JSON files into the asset folder, set the language and call refresh, which is what
 * loads the table; a file written after that has no effect until the next refresh. Lookups then go
 * to the loaded table and fall back to the key itself.
 */
#include "engine/io/Files.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "support/EngineTest.h"

namespace tavicard {
namespace {

using enum Settings::Language;

class LanguageManagerTest : public support::EngineTest {
protected:
    LanguageManagerTest() { engine::files().setAssetFolder(folder.path()); }

    void install(const char* file, std::string_view table) {
        ASSERT_TRUE(engine::Files::write(folder / file, table));
    }
    static void choose(Settings::Language language) {
        Session::getInstance().settings.language = language;
        LanguageManager::getInstance().refresh();
    }
    void use(std::string_view table) {
        install("en.json", table);
        choose(English);
    }
};

TEST_F(LanguageManagerTest, LoadsTheTableOfTheSessionsLanguage) {
    install("en.json", R"({"Hit":"Hit me"})");
    install("cn.json", R"({"Hit":"要牌"})");
    install("ct.json", R"({"Hit":"拿牌"})");
    // Languages without a table of their own, and the unknown value 9, use the English one.
    // Neighbouring rows expect different texts, so a refresh that did nothing would show.
    const std::pair<Settings::Language, const char*> cases[]{
        {Unset, "Hit me"},
        {SimplifiedChinese, "要牌"},
        {Indonesian, "Hit me"},
        {TraditionalChinese, "拿牌"},
        {Settings::Language{9}, "Hit me"},
    };
    for (const auto& [language, text] : cases) {
        choose(language);
        EXPECT_EQ(LanguageManager::getString("Hit"), text);
    }
}

TEST_F(LanguageManagerTest, KeepsThePresentTableWhenTheNextIsMissingOrMalformed) {
    choose(English);
    EXPECT_EQ(LanguageManager::getString("Hit"), "Hit");

    use(R"({"Hit":"Hit me"})");
    // This table is cut off inside a string, and ct.json is not there at all; neither failure may
    // clear the English texts.
    install("cn.json", R"({"Hit":"要)");
    for (const auto language : {TraditionalChinese, SimplifiedChinese}) {
        choose(language);
        EXPECT_EQ(LanguageManager::getString("Hit"), "Hit me");
    }
}

TEST_F(LanguageManagerTest, AnswersWithTheFirstExactMatchOrElseTheKey) {
    // The space at the end belongs to the key, an empty text counts as found, and a value that is
    // not a string counts as absent.
    use(R"({"You score ":"first","You score ":"second","Empty":"","Number":5})");
    EXPECT_EQ(LanguageManager::getString("You score "), "first");
    EXPECT_EQ(LanguageManager::getString("You score"), "You score");
    EXPECT_EQ(LanguageManager::getString("Empty"), "");
    EXPECT_EQ(LanguageManager::getString("Number"), "Number");
}

TEST_F(LanguageManagerTest, FormatsTextsStoredWithSingleOrDoubledPercentSigns) {
    // Doubled signs are halved on lookup: "%%s won %%d%%%%" becomes "%s won %d%%", which formats
    // to "Ann won 5%". The pattern with %n is refused and comes back as it stands.
    use(R"({"single":"%s won %d","doubled":"%%s won %%d%%%%","hostile":"%s%n"})");
    EXPECT_EQ(LanguageManager::getString("single"), "%s won %d");
    EXPECT_EQ(LanguageManager::getString("doubled"), "%s won %d%%");
    EXPECT_EQ(LanguageManager::format("single", std::string("Ann"), 5), "Ann won 5");
    EXPECT_EQ(LanguageManager::format("doubled", "Ann", 5), "Ann won 5%");
    EXPECT_EQ(LanguageManager::format("hostile", "Ann", 5), "%s%n");
    EXPECT_EQ(LanguageManager::getInstance().getStringForKey("single", "Ann", 5), "Ann won 5");
}

TEST_F(LanguageManagerTest, NeverCutsInsideACharacter) {
    use(R"({"won":"%s万亿"})");
    // The whole text, 1万亿, takes 1 + 3 + 3 = 7 bytes in UTF-8. A limit of 6 falls inside the last
    // character, so that character goes entirely.
    EXPECT_EQ(LanguageManager::formatCut(6, "won", "1"), "1万");
}

}  // namespace
}  // namespace tavicard
