/*
 * Builds a note that removes itself after 2.5 seconds of reading and 0.4 of fading.
 */
#include "desktop/Toast.h"

namespace tavicard {
namespace {

using namespace actions;

constexpr int kToastTag = 1;
constexpr double kReadingSeconds = 2.5;
constexpr double kFadeSeconds = 0.4;

}  // namespace

Toast::Toast(const HostText& text) {
    // Looked up before this note is tagged or added, so that it can find only an earlier one.
    if (Node* earlier = layer().childByTag(kToastTag)) earlier->removeFromParent();
    setTag(kToastTag);

    const Vec2 belowHeader{0, visibleArea().top() - 200};
    addSprite("host_toast.png", belowHeader);
    addLabel(text.str(), {.font = kTextFont, .size = 28, .box = {520, 56}}, belowHeader);
    runAction(sequence(
        {delay(kReadingSeconds), fadeOut(kFadeSeconds), call([this] { removeFromParent(); })}));
}

}  // namespace tavicard
