/*
 * Writes the game's sounds into the folder that is the only argument: calls, then effects, then
 * music. One speaker serves the first two, as its engine is global. An exception ends the run with
 * exit code 1 and leaves the files already written; wrong usage gives 2.
 */
#include <exception>
#include <iostream>

#include "sounds/Effects.h"
#include "sounds/Mp3.h"
#include "sounds/Music.h"
#include "sounds/Voices.h"

namespace {

void makeSounds(const std::filesystem::path& folder) {
    const auto write = [&](const sounds::Sound& sound) {
        writeMp3(sound.clip, folder / sound.file);
    };
    sounds::Speaker speaker;
    for (const sounds::Sound& sound : makeVoices(speaker)) write(sound);
    for (const sounds::Sound& sound : makeEffects(speaker)) write(sound);
    write(sounds::makeMusic());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-sounds FOLDER\n";
        return 2;
    }
    try {
        makeSounds(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "make-sounds: " << error.what() << '\n';
        return 1;
    }
}
