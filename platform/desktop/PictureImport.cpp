/*
 * Lets the player choose a picture and saves it as a PNG of limited size. A detached worker thread
 * runs the chooser, falls back to the given path when nothing was chosen, converts the file and
 * posts the result to the main thread. The conversion goes through SDL surfaces, each freed on
 * every path, and replaces the target only once a whole picture has been written.
 */
#include "platform/desktop/PictureImport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"

// Handed to the chooser, which needs the display variables to open its window.
extern char** environ;

namespace {

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
}

// zenity's chosen path, or "" when it is missing, cancelled or fails. No shell is involved.
std::string askZenity() {
    if (!hasDisplay()) return "";
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The chooser prints the chosen path on its standard output, which is joined here to the
    // pipe's writing end.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const char* argv[] = {"zenity", "--file-selection", "--title=Choose a profile picture",
                          "--file-filter=Pictures | *.png *.jpg *.jpeg *.bmp *.gif *.webp",
                          nullptr};
    pid_t child = 0;
    // Returns an error number rather than setting errno; 0 means the child was started. The
    // program is looked up in PATH.
    int spawned =
        posix_spawnp(&child, "zenity", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its writing end before reading, or read would never see the end of the
    // output and would wait forever.
    close(pipeEnds[1]);
    std::string chosen;
    if (spawned == 0) {
        char buffer[4096];
        ssize_t got;
        while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
            chosen.append(buffer, got);
        int status = 0;
        waitpid(child, &status, 0);
        // Waiting first collects the child and its exit code; any end but exit code 0, such as a
        // cancel, discards what was printed.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) chosen.clear();
    }
    close(pipeEnds[0]);
    // The printed path ends with a newline, which is not part of the file name.
    while (!chosen.empty() && (chosen.back() == '\n' || chosen.back() == '\r'))
        chosen.pop_back();
    return chosen;
}

}  // namespace

bool importPicture(const std::string& source, const std::string& target) {
    SDL_Surface* loaded = IMG_Load(source.c_str());
    if (!loaded) {
        engine::log("picture import: cannot read %s (%s)", source.c_str(), IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    // The longer side decides and 1.0 is the ceiling, so small pictures are not enlarged: 2048 ×
    // 1024 gives 0.25 and so 512 × 256.
    double scale = std::min(1.0, static_cast<double>(kMaxPictureSide) / std::max(rgba->w, rgba->h));
    // At least one pixel: a 2048 × 1 picture would otherwise round to a height of 0.
    int width = std::max(1, static_cast<int>(rgba->w * scale + 0.5));
    int height = std::max(1, static_cast<int>(rgba->h * scale + 0.5));
    // At an unchanged size both names mean one surface, which is then freed once, after saving.
    SDL_Surface* sized = rgba;
    if (width != rgba->w || height != rgba->h) {
        sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect whole{0, 0, width, height};
        if (!sized || SDL_BlitScaled(rgba, nullptr, sized, &whole) != 0) {
            if (sized) SDL_FreeSurface(sized);
            SDL_FreeSurface(rgba);
            engine::log("picture import: cannot scale %s", source.c_str());
            return false;
        }
        SDL_FreeSurface(rgba);
    }
    // Written beside the target and renamed, so a reader never sees half a picture.
    const std::string temporary = target + ".part";
    bool saved = IMG_SavePNG(sized, temporary.c_str()) == 0 &&
                 std::rename(temporary.c_str(), target.c_str()) == 0;
    SDL_FreeSurface(sized);
    if (!saved) {
        // Clears away the partial file; the old target, if there was one, has not been touched.
        std::remove(temporary.c_str());
        engine::log("picture import: cannot write %s", target.c_str());
    }
    return saved;
}

void importPictureAsync(const std::string& fallbackPath, const std::string& target,
                        std::function<void(bool imported)> done) {
    // Everything is captured by value, since the detached thread outlives this call and its
    // arguments.
    std::thread([fallbackPath, target, done] {
        std::string source = askZenity();
        if (source.empty()) source = fallbackPath;
        bool imported = false;
        if (source.empty())
            engine::log(
                "picture import: no picture chosen (set profilePicturePath without a display)");
        else
            imported = importPicture(source, target);
        // Posted on failure too, so the caller gets an answer either way.
        engine::MainThreadQueue::instance().post([done, imported] { done(imported); });
    }).detach();
}
