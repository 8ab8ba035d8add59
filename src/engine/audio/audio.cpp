/*
 * Opens and closes SDL's audio subsystem and the mixer as a pair, with one flag that is true only
 * between a successful Init and the next Quit, so repeated calls do nothing.
 */
#include "engine/audio/audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/assets/log.h"

namespace engine {

namespace {
bool open = false;
}

bool Audio::Init() {
    if (open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning("No sound device ({}); the game runs silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log::Warning("The sound device does not open ({}); the game runs silent", Mix_GetError());
        // Undoes the steps above, so a later Init can try again from the start.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open = true;
    return true;
}

void Audio::Quit() {
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

bool Audio::Available() { return open; }

}  // namespace engine
