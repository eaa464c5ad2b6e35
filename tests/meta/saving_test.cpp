/*
 * Checks how saved games are turned into text and back. The first tests hold the cipher against
 * known results and feed it texts that it must refuse. The others store two small records, one
 * plain and one enciphered, in a Preferences object and load them again, including absent,
 * incomplete and damaged ones. A damaged record is moved to a numbered key, so that it is reported
 * once and not lost.
 */
#include <gmock/gmock.h>

#include "meta/saving/record_store.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

// The enciphered texts were made with `openssl enc -des-cbc -a`, with this as key and IV.
constexpr StringUtil::Key kKey = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};

// The text is enciphered as UTF-16 and padded to blocks of 8 bytes, with a whole block added when
// it already fits. So "four" takes 8 bytes plus 8 of padding, and the empty text still gives one
// block.
TEST(SaveCipherTest, ItAgreesWithOpenSsl) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "MO34v8aQCy8="},
        {"four", "9PW8h+JzFYMYS1zUR6pFdg=="},
        {R"({"wins":3})", "EsLnlBGDqbwLmEOPPFqkwDgDPkH1VePa"},
        {"Zoë 李 🐉", "53IAsIZxyLoMyRvXq0ms6zJ3Gkb7fML+"},
    };
    for (const auto& [text, stored] : cases) {
        EXPECT_EQ(StringUtil::Crypt(text, kKey), stored);
        EXPECT_EQ(StringUtil::Decrypt(stored, kKey), text);
    }
}

// The cases follow the stages of deciphering: the Base64, the length in whole blocks, the padding
// and then the UTF-16. Twelve Base64 characters without padding are nine bytes, which is no
// multiple of eight.
TEST(SaveCipherTest, ItRefusesWhatItCannotHaveMade) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "no block"},
        {"not*base64", "not Base64"},
        {"AAAAAAAAAAAA", "nine bytes"},
        {"aid9DWYEF9g=", "padding of 0"},
        {"ljOLjKZwK+k=", "padding of 9"},
        {"RaURLKUNgUc=", "uneven padding"},
        {"wbvc5bkgjPU=", "half a code unit"},
        {"mKJgAl55UV8=", "half a surrogate pair"},
    };
    for (const auto& [stored, fault] : cases) {
        EXPECT_THROW(StringUtil::Decrypt(stored, kKey), DamagedRecord) << fault;
    }
}

// Records store the position in this list, so Ill is written as 1. Reordering the names would
// change the meaning of saved records.
TARNWICK_ENUM(Health, Well, Ill)

struct Pet : PlainRecord<Pet> {
    std::string name;
    Health health = Health::Well;

    // The same description serves writing and reading. The order of the calls is the order in the
    // text, and a field absent from the text keeps its default.
    void Describe(RecordFields& fields) {
        fields("name", name);
        fields("health", health);
    }
};

struct Farm : EncipheredRecord<Farm> {
    int sheep = 4;
    float yield = 0;
    bool fenced = false;
    std::vector<int> acres;
    std::vector<Pet> pets;
    std::string guestText;

    void Describe(RecordFields& fields) {
        fields("sheep", sheep);
        fields("yield", yield);
        fields("fenced", fenced);
        fields("acres", acres);
        fields("pets", pets);
        fields("guestText", guestText);
        // Checks a rule that the type alone cannot express. It comes after the fields, when sheep
        // already holds the value read.
        fields.Expect(sheep >= 0, "sheep is negative");
    }
};

TEST(SavedRecordTest, MembersAreWrittenInOrderAndReadBack) {
    const Pet pet{.name = "李", .health = Health::Ill};
    Preferences store;
    // The leading empty braces stand for the base class, which comes first in the initialisation
    // of an aggregate. The guest is a record saved as text inside another, hence the escaped
    // quotes in the expected result.
    StoreRecord(store, "farm", Farm{{}, 7, 0.1f, true, {3, -1}, {pet}, pet.SaveToString()});
    EXPECT_EQ(StringUtil::Decrypt(store.GetString("farm")),
              R"({"sheep":7,"yield":0.1,"fenced":true,"acres":[3,-1],)"
              R"("pets":[{"name":"李","health":1}],"guestText":"{\"name\":\"李\",\"health\":1}"})");

    const Farm farm = LoadRecord<Farm>(store, "farm").record.value();
    // Saving the loaded farm gives the stored text again, so nothing was lost on the way.
    EXPECT_EQ(farm.SaveToString(), store.GetString("farm"));
    EXPECT_EQ(Pet::CreateFromJSONString(farm.guestText).value().health, Health::Ill);
}

TEST(SavedRecordTest, WhatIsMerelyAbsentIsNoDamage) {
    Preferences store;
    const LoadedRecord<Farm> nothing = LoadRecord<Farm>(store, "farm");
    // An absent key gives neither a record nor a damage, which lets callers tell a new game from a
    // broken one.
    EXPECT_FALSE(nothing.record || nothing.damage);

    // The unknown goats are ignored, and the missing sheep keep their default of 4.
    store.SetString("farm", StringUtil::Crypt(R"({"yield":2,"goats":1})"));
    const Farm farm = LoadRecord<Farm>(store, "farm").record.value();
    EXPECT_EQ(farm.sheep, 4);
    EXPECT_EQ(farm.yield, 2);
}

TEST(SavedRecordTest, EachDamagedRecordIsKeptAsideUnderAKeyOfItsOwn) {
    const auto crypt = [](const char* json) { return StringUtil::Crypt(json); };
    const std::pair<std::string, std::string> cases[] = {
        {"???", "it is not Base64"},
        {crypt(""), "it is not JSON"},
        {crypt(R"({"sheep":)"), "it is not JSON"},
        {crypt("[]"), "it is not a record"},
        {crypt(R"({"sheep":1.5})"), "sheep is not a whole number"},
        {crypt(R"({"sheep":4294967297})"), "sheep is not a whole number"},
        {crypt(R"({"acres":3})"), "acres is not a list"},
        {crypt(R"({"pets":[{"health":2}]})"), "health is not from 0 to 1"},
        {crypt(R"({"sheep":-1})"), "sheep is negative"},
        {crypt(R"({"guestText":"{\"name\":1}"})"), "name is not a text"},
    };
    // Reading the nested guest throws when its text is faulty, and that counts as damage to the
    // whole farm.
    const auto checkGuest = [](const Farm& farm) { Pet::CreateFromJSONString(farm.guestText); };
    Preferences store;
    for (const auto& [stored, problem] : cases) {
        store.SetString("farm", stored);
        const LoadedRecord<Farm> loaded = LoadRecord<Farm>(store, "farm", checkGuest);
        EXPECT_FALSE(loaded.record);
        EXPECT_THAT(loaded.damage.value_or(""), HasSubstr(problem));
        // The first load has already moved the text aside, so the second finds nothing under the
        // key.
        EXPECT_FALSE(LoadRecord<Farm>(store, "farm").damage) << "told twice";
    }
    // The copies are numbered from 1 in the order in which they were found, so a later damaged
    // record does not overwrite an earlier one.
    for (int number = 1; const auto& [stored, problem] : cases) {
        EXPECT_EQ(store.GetString("damaged.farm." + std::to_string(number++)), stored);
    }

    // A number where a text belongs is damage too. It is kept as a number, and the count for barn
    // starts at 1 regardless of those for farm.
    store.SetInt("barn", 12);
    EXPECT_TRUE(LoadRecord<Farm>(store, "barn").damage);
    EXPECT_EQ(store.GetInt("damaged.barn.1"), 12);
}

}  // namespace
}  // namespace tarnwick
