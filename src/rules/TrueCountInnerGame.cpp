/*
 * Makes a random question from a type, a deck setting and a count range, drawing the decks first,
 * then the count, then any bet amounts.
 */
#include "rules/TrueCountInnerGame.h"

#include "rules/Chance.h"
#include "rules/Shoe.h"

namespace tavicard {
namespace {

using Decks = TrueCountInnerGame::Decks;

constexpr int kBetUnitStep = 10;
constexpr int kBetUnitSteps = 100;
constexpr int kUnitsInBalance = 1'000;

float randomDecksLeft(Decks decks) {
    const auto whole = static_cast<float>(randomBelow(Shoe::kDecks) + 1);
    // Taking half a deck off at least one whole deck leaves 0.5 or more, never zero.
    const bool half = decks == Decks::Half || (decks == Decks::Mixed && randomBelow(2) == 0);
    return half ? whole - 0.5f : whole;
}

}  // namespace

TrueCountInnerGame TrueCountInnerGame::makeRandom(QuestionType type, Decks decks,
                                                  CountRange counts) {
    TrueCountInnerGame question;
    question.questionType = type;
    question.decksLeft = randomDecksLeft(decks);
    // The added 1 includes `highest`: -10 to 10 spans 21 counts.
    question.runningCount = counts.lowest + randomBelow(counts.highest - counts.lowest + 1);
    if (type != QuestionType::TrueCountQuestion) {
        // Multiples of 10 from 10 to 1000.
        question.betUnit = (randomBelow(kBetUnitSteps) + 1) * kBetUnitStep;
        question.balance = question.betUnit * kUnitsInBalance;
    }
    return question;
}

}  // namespace tavicard
