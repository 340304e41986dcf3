#pragma once

#include <pugixml.hpp>
#include <string_view>

#include "stage/geometry.h"
#include "stage/tint.h"

// Reads the attributes of a sheet's structure elements. A value that makes no sense throws
// std::invalid_argument.
namespace thimble::render {

inline bool has(pugi::xml_node element, const char* attribute) {
    return !element.attribute(attribute).empty();
}

struct Link {
    std::string_view file;  // Empty for the element's own sheet.
    std::string_view id;
};

// `href`, or `xlink:href` as older editors write it: "file#id".
Link read_link(pugi::xml_node element);

// The id in the first `url(#id)` of `text`; empty if there is none.
std::string_view url_target(std::string_view text);

// `transform`, which on structure may only move and scale evenly.
stage::Transform read_transform(pugi::xml_node element);

// `data-tint`: three offsets from 0 to 255.
stage::Tint read_tint(pugi::xml_node element);

// Where a `<use>` puts `target`: at its `x` and `y`; or, if it has a `width` and `height` too, so
// that the `data-frame` (its own, else the target's) fits in the middle of that box.
stage::Transform read_placement(pugi::xml_node use, pugi::xml_node target);

}  // namespace thimble::render
