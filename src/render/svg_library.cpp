/*
 * Loads a set of linked sheets and builds trees of stage nodes from the classes in them. Loading
 * fills the tables of sheets and classes; after that, building alternates between build(), which
 * makes a node, and place() or fill(), which give it content and call build() again for nested
 * structure. Plain paint ends as numbered drawings, shared by all nodes that show the same run.
 * Classes, drawings and resolved links point into the sheets, which must therefore stay loaded.
 */
#include "render/svg_library.h"

#include <set>
#include <stdexcept>
#include <utility>

#include "render/attributes.h"
#include "render/parallel.h"
#include "stage/asset_error.h"

namespace thimble::render {
namespace {

// Stands in a link for the folder of the character whose screen is being built.
constexpr std::string_view own_folder = "{own}/";
constexpr int deepest_nesting = 64;

// Picks the first of these attributes that the element has, and falls back on its tag name, so an
// error message has something to point at.
std::string describe(pugi::xml_node element) {
    for (const char* attribute : {"data-name", "id", "href"}) {
        if (has(element, attribute)) return element.attribute(attribute).value();
    }
    return element.name();
}

}  // namespace

SvgLibrary::SvgLibrary(const std::filesystem::path& first_sheet)
    : first_sheet_(first_sheet.lexically_normal()) {
    // In waves, so that the sheets of each wave can be read side by side.
    for (std::vector<std::string> wave{first_sheet_}; !wave.empty();) wave = load(wave);
}

std::unique_ptr<stage::Node> SvgLibrary::instantiate(std::string_view class_name) {
    const auto found = classes_.find(class_name);
    if (found == classes_.end()) {
        throw stage::AssetError(first_sheet_, "no sheet that it leads to has the class '" +
                                                  std::string(class_name) + "'");
    }
    auto clip = build(found->second, {.own = found->second.sheet, .named = true, .depth = 0});
    if (clip->name.empty()) clip->name = class_name;
    return clip;
}

std::vector<std::string> SvgLibrary::load(const std::vector<std::string>& files) {
    std::vector<std::unique_ptr<Sheet>> loaded(files.size());
    // Each call writes just its own slot, so the sheets can be read in parallel. The shared tables
    // are filled afterwards, on the calling thread.
    parallel_for(files.size(),
                 [&](std::size_t i) { loaded[i] = std::make_unique<Sheet>(files[i]); });

    std::set<std::string> linked;
    for (std::unique_ptr<Sheet>& sheet : loaded) {
        for (const pugi::xml_node clip : sheet->classes()) {
            const char* name = clip.attribute("data-class").value();
            if (!classes_.emplace(name, Element{sheet.get(), clip}).second) {
                sheet->fail("the class '" + std::string(name) + "' is already taken");
            }
        }
        for (const std::string_view file : sheet->linked_files()) {
            // A link into the character's own folder means a different file for each character, so
            // it cannot be followed here. Its sheet has to be reached by an ordinary link, or
            // resolve() throws.
            if (!file.starts_with(own_folder)) linked.insert(sheet->beside(file));
        }
        // The sheet itself stays where it is in memory as its owner changes, so the pointers just
        // stored in `classes_` remain good.
        sheets_[sheet->file()].swap(sheet);
    }
    // Done after the whole wave is registered, so that sheets which link to each other, or to
    // themselves, are not loaded again.
    std::erase_if(linked, [this](const std::string& file) { return sheets_.contains(file); });
    return {linked.begin(), linked.end()};
}

SvgLibrary::Element SvgLibrary::resolve(Element use, const Sheet& own) {
    const auto [file, id] = read_link(use.xml);
    const bool is_own = file.starts_with(own_folder);
    const Sheet& from = is_own ? own : *use.sheet;
    // A new slot starts as null and is filled below. The key holds the sheet that the path starts
    // from, as the same link text can mean different files: {own}/parts.svg is a/parts.svg for a
    // class in a/screen.svg, but b/parts.svg for one in b/screen.svg.
    const Sheet*& sheet = resolved_[{&from, file}];
    if (sheet == nullptr) {
        const std::string path = from.beside(is_own ? file.substr(own_folder.size()) : file);
        if (!sheets_.contains(path)) {
            throw stage::AssetError(path, "no link leads to this sheet by name");
        }
        sheet = sheets_.at(path).get();
    }
    return {sheet, sheet->element(id)};
}

std::unique_ptr<stage::Node> SvgLibrary::build(Element element, Context context) {
    const auto [sheet, xml] = element;
    // The context is passed by value, so this counts nesting and not siblings. A chain of
    // placements that leads back to itself is stopped at the 65th level instead of exhausting the
    // stack.
    if (++context.depth > deepest_nesting) sheet->fail("'" + describe(xml) + "' places itself");

    auto node = std::make_unique<stage::Node>();
    if (context.named) {
        node->name = xml.attribute("data-name").value();
        node->is_button = std::string_view(xml.attribute("data-kind").value()) == "button";
    }
    node->sheet = sheet->file();
    node->visible = std::string_view(xml.attribute("display").value()) != "none";
    try {
        node->transform = read_transform(xml);
        node->tint = read_tint(xml);
        if (std::string_view(xml.name()) == "use") {
            place(*node, element, context);
        } else {
            fill(*node, element, context);
        }
    } catch (const std::invalid_argument& problem) {
        // The attribute readers know nothing of the sheet, so their complaint is given its file
        // and element here.
        sheet->fail("'" + describe(xml) + "': " + problem.what());
    }
    return node;
}

// A placement stands in for its target, which it shows even if that is drawn hidden.
void SvgLibrary::place(stage::Node& node, Element use, Context context) {
    const Element target = resolve(use, *context.own);
    node.sheet = target.sheet->file();
    // The node already has the transform of the <use> from build(); the placement is applied
    // inside it.
    node.transform = node.transform * read_placement(use.xml, target.xml);
    // Plain paint needs no child: the node shows the drawing itself.
    if (!target.sheet->is_structure(target.xml)) {
        node.drawing = intern(*target.sheet, {target.xml, target.xml});
        return;
    }

    // Names survive where the placement has a name or class of its own. Once dropped they stay
    // dropped for everything below.
    context.named = context.named && (has(use.xml, "data-name") || has(use.xml, "data-class"));
    auto content = build(target, context);
    content->name.clear();
    content->visible = true;
    // The target's tint moves up to the placement, where a tint on the <use> overrides it. Left on
    // the content as well, it would be there twice.
    const stage::Tint drawn = std::exchange(content->tint, {});
    if (!has(use.xml, "data-tint")) node.tint = drawn;
    node.add_child(std::move(content));
}

void SvgLibrary::fill(stage::Node& node, Element group, Context context) {
    const Sheet& sheet = *group.sheet;
    if (const std::string_view id = url_target(group.xml.attribute("clip-path").value());
        !id.empty()) {
        const pugi::xml_node outline = sheet.element(id);
        node.mask = intern(sheet, {outline.first_child(), outline.last_child()});
    }

    // Neighbouring plain children become one drawing, and the order of painting is kept. Two
    // paths, a clip and another path give three nodes: a drawing of both paths, the clip, and a
    // drawing of the last path.
    for (pugi::xml_node child = group.xml.first_child(); !child.empty();
         child = child.next_sibling()) {
        if (sheet.is_structure(child)) {
            node.add_child(build({&sheet, child}, context));
            continue;
        }
        const pugi::xml_node first = child;
        // Stops on the last plain element, not past it, because the outer loop takes the next
        // step.
        while (!child.next_sibling().empty() && !sheet.is_structure(child.next_sibling())) {
            child = child.next_sibling();
        }
        node.add_child(std::make_unique<stage::Node>()).drawing = intern(sheet, {first, child});
    }
}

// The id is the drawing's index in `drawings_`: with five drawings stored, a new run gets 5. A
// known run gets its old id back, so entries must not be removed or reordered.
stage::DrawingId SvgLibrary::intern(const Sheet& sheet, Run run) {
    const auto [entry, is_new] =
        drawing_ids_.try_emplace(run, static_cast<stage::DrawingId>(drawings_.size()));
    if (is_new) drawings_.push_back({&sheet, run});
    return entry->second;
}

}  // namespace thimble::render
