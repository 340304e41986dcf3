#pragma once

#include <functional>
#include <optional>

#include "render/canvas.h"
#include "scripted/scripted_platform.h"
#include "shell/main_2.h"
#include "stage/pointer.h"

namespace thimble::scripted {

// The whole game without a window: the real shell, assets, hit test and renderer on the scripted
// platform. A path is instance names from the screen on show, joined by '/', or a picker button.
class Game {
public:
    // The first sheet of the assets in the source tree.
    static const std::filesystem::path& default_sheet();

    explicit Game(const std::filesystem::path& first_sheet = default_sheet(), double scale = 1);

    ScriptedPlatform& platform() { return platform_; }
    render::SvgLibrary& library() { return library_; }
    [[nodiscard]] const stage::Node& root() const { return *root_; }
    [[nodiscard]] stage::Node& screen() const;

    // Throws std::invalid_argument if there is no such node.
    [[nodiscard]] stage::Node& node(std::string_view path) const;
    // Calls `visit` with the path of every named node of the screen, in drawing order.
    void for_each_node(const std::function<void(const std::string&, stage::Node&)>& visit) const;

    // A stage point well inside the area where a tap reaches the node, if there is any.
    std::optional<stage::Point> where(std::string_view path);
    // The same, but throws std::invalid_argument if there is none.
    stage::Point reach(std::string_view path);

    void tap(stage::Point point);
    void tap(std::string_view path) { tap(reach(path)); }

    // What the window would show now.
    const platform::Picture& frame();

private:
    render::SvgLibrary library_;
    std::unique_ptr<stage::Node> root_;
    render::Canvas canvas_;
    stage::Pointer pointer_;
    ScriptedPlatform platform_;
    Main_2 shell_;
};

}  // namespace thimble::scripted
