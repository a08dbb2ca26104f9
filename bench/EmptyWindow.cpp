// What the game is measured against: `empty_window WIDTH HEIGHT`. It links SDL alone, opens the same kind of
// window with the same kind of renderer, presents a white frame, and sleeps until there is an event.

#include <SDL.h>

#include <cstdlib>

namespace {

void draw(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* const window = SDL_CreateWindow(
        "Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::atoi(argv[1]), std::atoi(argv[2]),
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return EXIT_FAILURE;
    SDL_ShowWindow(window);
    draw(renderer);

    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) draw(renderer);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
