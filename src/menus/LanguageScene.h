#pragma once

#include "widgets/Screen.h"

namespace tavicard {

/// The first run: language, year of birth, then the main menu. A child gets no further.
class LanguageScene : public Screen {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<LanguageScene>(); }
    static std::shared_ptr<LanguageScene> create() { return make<LanguageScene>(); }

    bool init() override;

private:
    void popLanguage();
    void popAgeScreen();
    void onYearChosen(int year);
    void popNotAllowToPlay();
};

}  // namespace tavicard
