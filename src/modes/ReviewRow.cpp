/*
 * Lays out one review row, with a right or wrong mark beside the question and the boxed answer.
 */
#include "modes/ReviewRow.h"

namespace tavicard {
namespace {

// Shared by the answer's text and its box, so that they move together.
constexpr Vec2 kAnswerPlace{135, 2};

}  // namespace

ReviewRow::ReviewRow()
    : mark_(addSprite("right.png", {231, 2}, 1)),
      question_(addLabel("", {kTextFont, 28, {360, 100}, Align::Left}, {-93, 2})),
      answer_(addLabel("", {.font = kTextFont, .size = 32, .box = {76, 45}, .color = kPaleYellow},
                       kAnswerPlace)) {
    addSprite("result_box.png", kAnswerPlace, 1);
    addDivider();
}

}  // namespace tavicard
