/*
 * Puts the game together and lets a script drive it by node paths. A tap on a path looks the node
 * up, aims at it on a draw list made at that moment, then presses and releases at the point found.
 * Aiming and the pointer share the canvas's renderer.
 */
#include "scripted/game.h"

#include <stdexcept>

#include "scripted/aim.h"

namespace thimble::scripted {
namespace {

// A nameless node is not visited and adds nothing to the path: `ok` inside a nameless group inside
// `panel` becomes "panel/ok".
void visit_named(const stage::Node& parent, const std::string& prefix,
                 const std::function<void(const std::string&, stage::Node&)>& visit) {
    for (const auto& child : parent.children()) {
        if (child->name.empty()) {
            visit_named(*child, prefix, visit);
        } else {
            visit(prefix + child->name, *child);
            visit_named(*child, prefix + child->name + '/', visit);
        }
    }
}

}  // namespace

const std::filesystem::path& Game::default_sheet() {
    static const std::filesystem::path sheet = THIMBLE_SOURCE_ASSETS "/shell.svg";
    return sheet;
}

// Members are built in the order the header declares them, and later ones use earlier ones: the
// library makes the root, and the shell needs both the root and the platform.
Game::Game(const std::filesystem::path& first_sheet, double scale)
    : library_(first_sheet),
      root_(library_.instantiate(Main_2::clip_class)),
      canvas_(library_, render::View::window(scale)),
      pointer_(canvas_.renderer()),
      platform_(library_, *root_),
      shell_(*root_, platform_.services(), THIMBLE_AD_UNIT) {}

stage::Node& Game::screen() const {
    return *root_->child("host").children().back();
}

stage::Node& Game::node(std::string_view path) const {
    stage::Node* node = path.starts_with("picker_") ? root_.get() : &screen();
    // For "a/b", `from` goes 0, 2, 4 and the loop ends past the size of 3. A name that is not
    // found ends it early with null.
    for (std::size_t from = 0; node != nullptr && from <= path.size();) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        node = node->find(path.substr(from, slash - from));
        from = slash + 1;
    }
    if (node == nullptr) throw std::invalid_argument("no node " + std::string(path));
    return *node;
}

void Game::for_each_node(const std::function<void(const std::string&, stage::Node&)>& visit) const {
    visit_named(screen(), "", visit);
}

// An unknown path throws in node(), so an empty result means that the node exists but aim() found
// no point for it.
std::optional<stage::Point> Game::where(std::string_view path) {
    return aim(stage::draw_list(*root_), node(path), canvas_.renderer());
}

void Game::tap(stage::Point point) {
    pointer_.press(*root_, point);
    pointer_.release(*root_, point);
}

stage::Point Game::reach(std::string_view path) {
    const std::optional<stage::Point> point = where(path);
    if (!point) throw std::invalid_argument("no tap reaches " + std::string(path));
    return *point;
}

const platform::Picture& Game::frame() {
    canvas_.update(stage::draw_list(*root_));
    return canvas_.picture();
}

}  // namespace thimble::scripted
