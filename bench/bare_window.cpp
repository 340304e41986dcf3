// The least that a program can do to show a window: the yardstick for the game's launch.

#include <SDL.h>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1000, 600, SDL_WINDOW_RESIZABLE);
    SDL_Event event{};
    do {
        SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0xff4d2a58);
        SDL_UpdateWindowSurface(window);
    } while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT);
    SDL_Quit();
}
