#pragma once

#include <map>

#include "panel/pages.h"

namespace thimble {

// The board of swatches and item buttons. The page on show lives in the buttons' visible flags.
class OptionPanel {
public:
    // Opens on page `h1`.
    explicit OptionPanel(const stage::Node& clip);

    // The category switches, each named after the tab that runs it.
    void main_hair_1() { bring_up(Page::h1); }
    void main_hair_2() { bring_up(Page::h2); }
    void main_eye_1() { bring_up(Page::eye_1_color); }
    void main_eye_2() { bring_up(Page::eye_2_color); }
    void main_lips() { bring_up(Page::lips); }
    void main_dress_1() { bring_up(Page::dress_1); }
    void main_dress_2() { bring_up(Page::dress_2); }
    void main_dress_3() { bring_up(Page::dress_3); }
    void main_shoes() { bring_up(Page::shoes); }
    void main_socks() { bring_up(Page::socks); }
    void main_accs() { bring_up(Page::accs); }
    void main_skins() { bring_up(Page::skins); }
    void main_backs() { bring_up(Page::backs); }

private:
    // The page operations: `h1_visible` is `visible(Page::h1)`.
    void visible(Page page) { stage::set_visible(buttons_.at(page), true); }
    void invisible(Page page) { stage::set_visible(buttons_.at(page), false); }

    void bring_up(Page wanted);

    std::map<Page, stage::Nodes> buttons_;
};

}  // namespace thimble
