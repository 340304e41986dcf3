#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace thimble::render {

// Neighbouring elements of a sheet, both ends included, that together are one drawing.
struct Run {
    pugi::xml_node first;
    pugi::xml_node last;

    bool operator<(const Run& other) const {
        return std::pair(first, last) < std::pair(other.first, other.last);
    }
};

// One SVG file. Its elements are either structure, which becomes nodes, or plain paint.
class Sheet {
public:
    // Throws AssetError unless the file is well-formed SVG whose own references all resolve.
    explicit Sheet(std::string file);

    [[nodiscard]] const std::string& file() const { return file_; }
    // The file that a link's file part means here; this sheet's own if it is empty.
    [[nodiscard]] std::string beside(std::string_view linked_file) const;
    [[nodiscard]] const std::set<std::string_view>& linked_files() const { return linked_files_; }
    // Every element that has a class name.
    [[nodiscard]] const std::vector<pugi::xml_node>& classes() const { return classes_; }

    // Throws AssetError if there is none.
    [[nodiscard]] pugi::xml_node element(std::string_view id) const;
    // True for a clip, a button, a tinted group or a placement, and for all that hold one.
    [[nodiscard]] bool is_structure(pugi::xml_node element) const;

    // The run as SVG that stands alone: with its styles, what it inherits and what it refers to.
    [[nodiscard]] std::string markup(Run run) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    bool index(pugi::xml_node element);

    std::string file_;
    pugi::xml_document document_;
    std::map<std::string_view, pugi::xml_node> by_id_;
    std::set<pugi::xml_node> structure_;
    std::vector<pugi::xml_node> styles_;
    std::vector<pugi::xml_node> classes_;
    std::set<std::string_view> linked_files_;
};

}  // namespace thimble::render
