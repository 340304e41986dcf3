/*
 * Gathers the buttons of each page once, then turns pages by setting visible flags.
 */
#include "panel/option_panel.h"

namespace thimble {

OptionPanel::OptionPanel(const stage::Node& clip) {
    for (const PageContents& contents : pages) {
        stage::Nodes& buttons = buttons_[contents.page];
        const auto add = [&](stage::Node& button, int /*number*/) { buttons.push_back(&button); };
        contents.swatches.for_each(clip, add);
        contents.items.for_each(clip, add);
        for (const std::string_view name : {contents.on, contents.off}) {
            // A page without such a switch leaves its name empty.
            if (!name.empty()) buttons.push_back(&clip.child(name));
        }
    }
    // Has to come last, since it looks up the button lists filled above.
    bring_up(Page::h1);
}

void OptionPanel::bring_up(Page wanted) {
    for (const PageContents& contents : pages) {
        if (contents.page == wanted) {
            visible(contents.page);
        } else {
            invisible(contents.page);
        }
    }
}

}  // namespace thimble
