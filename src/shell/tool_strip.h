#pragma once

#include "panel/option_panel.h"

namespace thimble {

// Thirteen category tabs and seven tools. All but `for_back` and `photo` are for editing.
class ToolStrip {
public:
    explicit ToolStrip(const stage::Node& clip);

    void bind_tabs(OptionPanel& panel);

    void show_editing_buttons(bool shown) { stage::set_visible(editing_buttons_, shown); }
    void show_preview_buttons(bool shown) { stage::set_visible(preview_buttons_, shown); }

private:
    const stage::Node& clip_;
    stage::Nodes editing_buttons_;
    stage::Nodes preview_buttons_;
};

}  // namespace thimble
