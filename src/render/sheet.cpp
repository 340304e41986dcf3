/*
 * Reads one SVG file, indexes its elements and later cuts runs out of it as documents of their
 * own. The constructor parses, then indexes, then looks up the references, which needs the
 * finished index. The index holds views into the text of the parsed document, so it is good for as
 * long as that document lives.
 */
#include "render/sheet.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>

#include "render/attributes.h"
#include "stage/asset_error.h"

namespace thimble::render {
namespace {

using Ids = std::vector<std::string_view>;

void add_urls(std::string_view text, Ids& ids) {
    for (std::string_view id = url_target(text); !id.empty(); id = url_target(text)) {
        ids.push_back(id);
        // The id is a view into `text`, so the pointer difference is its offset. Cutting there
        // drops the start of the reference just found, and the search goes on behind it.
        text.remove_prefix(id.data() - text.data());
    }
}

// Adds the ids in its own sheet that `node`, or anything in it, refers to.
void add_references(pugi::xml_node node, Ids& ids) {
    // Elements have no value in pugixml, but text nodes do, such as the rules inside a <style>.
    add_urls(node.value(), ids);
    if (const auto [file, id] = read_link(node); file.empty() && !id.empty()) ids.push_back(id);
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // Path data is most of a sheet, and never holds a reference.
        if (std::string_view(attribute.name()) != "d") add_urls(attribute.value(), ids);
    }
    for (const pugi::xml_node child : node) add_references(child, ids);
}

// Whether the stage, rather than the painter, acts on this attribute of a structure element.
bool is_for_stage(std::string_view name) {
    constexpr std::array<std::string_view, 4> names{"id", "transform", "clip-path", "display"};
    return name.starts_with("data-") || std::ranges::find(names, name) != names.end();
}

// Rebuilds the groups around a run under `outer`, for the paint that the run inherits from them.
pugi::xml_node copy_groups(pugi::xml_node group, pugi::xml_node outer) {
    // Climbs to the outermost group before copying anything, so the copies nest as the originals
    // do: a run in B, itself in A, gets A around B. The innermost copy is returned, ready to take
    // the run.
    if (std::string_view(group.name()) != "g") return outer;
    pugi::xml_node copy = copy_groups(group.parent(), outer).append_child("g");
    for (const pugi::xml_attribute attribute : group.attributes()) {
        // The stage applies these itself, so a copied transform would take effect twice. A copied
        // id would make markup() take this partial group for the whole element.
        if (!is_for_stage(attribute.name())) copy.append_copy(attribute);
    }
    return copy;
}

}  // namespace

Sheet::Sheet(std::string file) : file_(std::move(file)) {
    const pugi::xml_parse_result result = document_.load_file(file_.c_str());
    // This comes before the general check, which a missing file would also fail, but with a
    // meaningless byte offset.
    if (result.status == pugi::status_file_not_found) fail("the file is missing or unreadable");
    if (!result) {
        fail("malformed at byte " + std::to_string(result.offset) + ": " + result.description());
    }
    const pugi::xml_node svg = document_.child("svg");
    if (!svg) fail("not an SVG file");
    index(svg);

    Ids references;
    add_references(svg, references);
    // The lookup is made for its exception: a dangling reference stops the loading instead of
    // surfacing when the run is painted.
    for (const std::string_view id : references) (void)element(id);
}

// Enters an element and its descendants in the tables, and returns whether it is structure, which
// makes its parent structure too.
bool Sheet::index(pugi::xml_node element) {
    const std::string_view tag = element.name();
    const std::string_view id = element.attribute("id").value();
    if (!id.empty() && !by_id_.emplace(id, element).second) {
        fail("the id '" + std::string(id) + "' is used twice");
    }
    if (tag == "style") styles_.push_back(element);
    if (has(element, "data-class")) classes_.push_back(element);

    bool structure = tag == "use" && (has(element, "width") || !read_link(element).file.empty());
    for (const char* mark : {"data-name", "data-class", "data-tint"})
        structure |= has(element, mark);
    if (structure && tag == "use") linked_files_.insert(read_link(element).file);
    // This must come before the children are visited: an element such as <svg> may become
    // structure through what it holds, but may not carry the marks itself.
    if (structure && tag != "use" && tag != "g") {
        fail("a <" + std::string(tag) + "> cannot be a clip: put it in a <g>");
    }
    // The `|=` does not short-circuit, so children are still indexed once the answer is known.
    for (const pugi::xml_node child : element) structure |= index(child);
    if (structure) structure_.insert(element);
    return structure;
}

std::string Sheet::beside(std::string_view linked_file) const {
    if (linked_file.empty()) return file_;
    // Normalising gives a file one spelling, whichever way it is linked: from a/one.svg, the link
    // ../b/two.svg becomes b/two.svg.
    return std::filesystem::path(file_).replace_filename(linked_file).lexically_normal();
}

pugi::xml_node Sheet::element(std::string_view id) const {
    const auto found = by_id_.find(id);
    if (found == by_id_.end()) fail("nothing has the id '" + std::string(id) + "'");
    return found->second;
}

bool Sheet::is_structure(pugi::xml_node element) const {
    return structure_.contains(element);
}

std::string Sheet::markup(Run run) const {
    pugi::xml_document out;
    pugi::xml_node defs = out.append_child("defs");
    pugi::xml_node paint = copy_groups(run.first.parent(), out);
    for (const pugi::xml_node style : styles_) defs.append_copy(style);
    // If the run ends with its parent's last child, the end is a null node, which stepping past
    // that child also yields.
    for (pugi::xml_node node = run.first; node != run.last.next_sibling();
         node = node.next_sibling()) {
        paint.append_copy(node);
    }

    // The list grows while it is walked, as definitions refer to further ones.
    Ids wanted;
    add_references(out, wanted);
    for (std::size_t next = 0; next < wanted.size(); ++next) {
        const std::string_view id = wanted[next];
        const auto has_id = [id](pugi::xml_node node) {
            return node.attribute("id").value() == id;
        };
        // Skipping ids that are already present keeps definitions from being copied twice, and
        // ends the walk when two of them refer to each other.
        if (!out.find_node(has_id)) add_references(defs.append_copy(element(id)), wanted);
    }

    std::ostringstream text;
    out.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

void Sheet::fail(const std::string& problem) const {
    throw stage::AssetError(file_, problem);
}

}  // namespace thimble::render
