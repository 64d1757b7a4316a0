/*
 * Builds the page that shows a run's result as text with a stamp on it. `init` takes the result
 * from the session and writes a default message; after that the caller can replace both and add
 * the stamp with `setUpMedal`. The next button hides the banner and then reports to whoever
 * presented the page.
 */
#include "modes/ResultsLayer.h"

#include "bridge/PaymentManager.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"

namespace tavicard {
namespace {

using namespace actions;
using Grade = GradeSystem::Grade;

std::string stampPicture(ResultsLayer::Medal medal, Grade grade) {
    // `Medal` counts from 0 and `Training::Level` from 1, so `Easy` turns from 0 into 1.
    const auto level = static_cast<Training::Level>(static_cast<int>(medal) + 1);
    std::string name = "stamp_" + GradeSystem::stringFromGrade(grade);
    // The stamp for a failed run carries no level word, so its picture name has none either.
    if (grade != Grade::Failed) name += "_" + Training::stringFromTrainingLevel(level);
    return translated(name + ".png");
}

}  // namespace

std::string ResultsLayer::describe(TrainingResult result) {
    return LanguageManager::format("Result info", result.total,
                                   GradeSystem::getMark(result.correct, result.total),
                                   result.correct);
}

bool ResultsLayer::init() {
    loadSheets(PixelFormat::RGBA4444, {"results_layer", "stamps", "popup"});
    result_ = Session::getInstance().trainingResult;

    addTitle("results_title.png");
    addPanel();
    addButton(
        quietRoundButton("next_button"), [this](Node* item) { onContinueButton(item); },
        kButtonRow);
    message_ = addLabel(describe(result_), {kTextFont, 40, {559, 312}}, {0, 220});
    return true;
}

void ResultsLayer::setUpMedal(Medal medal, Grade grade) {
    const char* sound = grade == Grade::Failed ? "Girl-Voice-uh-oh.mp3" : "combined.mp3";
    Sprite* stamp = addSprite(stampPicture(medal, grade), {0, -100});
    // The stamp starts oversized and invisible. After the delay the sound starts, and then the
    // scaling and the fade run side by side.
    stamp->setScale(7);
    stamp->setOpacity(0);
    stamp->runAction(sequence({
        delay(1),
        call([sound] { AudioManager::getInstance().playEffect(sound); }),
        spawn({easeBackOut(scaleTo(1, 1.5F)), fadeIn(0.5)}),
    }));
}

void ResultsLayer::onContinueButton(Node* item) {
    PaymentManager::getInstance().hideBanner();
    report(item);
}

}  // namespace tavicard
