/*
 * Sorts the strip's clips into an editing group and a preview group, shown and hidden apart, and
 * routes a tap on a tab to its panel method. The `tabs` table drives both.
 */
#include "shell/tool_strip.h"

#include <array>

namespace thimble {
namespace {

struct Tab {
    std::string_view name;
    void (OptionPanel::*category_switch)();
};

// Sized by `pages`: a row too many fails to compile, but a row too few leaves an empty name and a
// null method.
constexpr std::array<Tab, pages.size()> tabs{{
    {"hair_1", &OptionPanel::main_hair_1},
    {"hair_2", &OptionPanel::main_hair_2},
    {"eye_1", &OptionPanel::main_eye_1},
    {"eye_2", &OptionPanel::main_eye_2},
    {"lips", &OptionPanel::main_lips},
    {"dress_1", &OptionPanel::main_dress_1},
    {"dress_2", &OptionPanel::main_dress_2},
    {"dress_3", &OptionPanel::main_dress_3},
    {"shoes", &OptionPanel::main_shoes},
    {"socks", &OptionPanel::main_socks},
    {"accs", &OptionPanel::main_accs},
    {"skins", &OptionPanel::main_skins},
    {"backs", &OptionPanel::main_backs},
}};

}  // namespace

ToolStrip::ToolStrip(const stage::Node& clip)
    : clip_(clip), preview_buttons_{&clip.child("for_back"), &clip.child("photo")} {
    for (const Tab& tab : tabs) editing_buttons_.push_back(&clip.child(tab.name));
    for (const char* tool : {"minus", "plus", "shuffle", "ok", "del"}) {
        editing_buttons_.push_back(&clip.child(tool));
    }
    show_preview_buttons(false);
}

void ToolStrip::bind_tabs(OptionPanel& panel) {
    for (const Tab& tab : tabs) {
        // The captured row is static, but the panel is held by reference and must outlive the
        // handler.
        clip_.child(tab.name).on_tap = [&panel, &tab] { (panel.*tab.category_switch)(); };
    }
}

}  // namespace thimble
